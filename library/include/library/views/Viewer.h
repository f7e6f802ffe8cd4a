#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace library {

// Base of every view: showing activates `objectToHide`, hiding deactivates it.
class Viewer : public engine::MonoBehaviour {
public:
    // Empty: the viewer's own object.
    engine::Ref<engine::GameObject> objectToHide;
    bool hideOnAwake = true;

protected:
    void Awake() override { CheckObjectToHide(); }
    void CheckObjectToHide() {
        if (!objectToHide) objectToHide = GetGameObject();
    }
    void SetShown(bool shown) {
        CheckObjectToHide();
        if (objectToHide) objectToHide->SetActive(shown);
    }
};

}  // namespace library
