#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace framework {

// A button picture that changes while pressed. It is made to look released again when it is
// switched off and when the application comes back from a pause, so that no button is left
// pictured as pressed.
class UIImageButtonSimpleBase : public engine::MonoBehaviour {
public:
    // Give the image the picture's natural size at every change.
    bool SetSourceSize = false;
    // Names kept with the scene for people; the code does not read them.
    std::string PressedSpriteName;
    std::string NormalSpriteName;

    virtual void OnPress(bool /*pressed*/) {}

protected:
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace framework
