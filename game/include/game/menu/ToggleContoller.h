#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/sound/IMusicToggle.h"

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
