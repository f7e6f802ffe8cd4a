#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace framework {

// Makes an entry of a vertical list exactly as wide as the list's inner width.
class ForceUpdateChildWidth : public engine::MonoBehaviour {
public:
    void UpdateWidth();

protected:
    void OnEnable() override;
    // Stands in for a notice of changed dimensions: the width is redone when either
    // rectangle's size has changed since the last time.
    void LateUpdate() override;

private:
    bool FindList();
    glm::vec2 WatchedSizes() const;

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::RectTransform> _parentRect;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    glm::vec2 _lastSizes{-1.0f};
};

}  // namespace framework
