#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "game/IMusicToggle.h"

namespace game {

// The music button of the main menu.
class ToggleContoller : public engine::MonoBehaviour, public IMusicToggle {
public:
    engine::Ref<engine::Button> SoundButton;
    engine::Ref<engine::Image> SoundButtonImage;
    // By name: "music", "music_pressed", "music_no", "music_no_pressed".
    std::map<std::string, std::shared_ptr<engine::Sprite>> ToggleSprites;

    void UpdateValue() override;
    void OnSoundButtonClick();

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Sprite> Picture(const std::string& name) const;
};

}  // namespace game
