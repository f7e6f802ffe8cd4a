#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/activity/CounterController.h"
#include "library/views/BaseTargetViewer.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace game {

// Shows the count with digit pictures: one image for 0 to 9, two for larger
// numbers (the second stands to the right of the first). Like the text counter
// it says each new number in the numbers language.
class CounterViewer : public library::BaseTargetViewer<CounterController> {
public:
    // Entry d is the picture of digit d.
    std::vector<std::shared_ptr<engine::Sprite>> numbers;
    engine::Ref<engine::Image> unitsImage;
    engine::Ref<engine::Image> dozensImage;

    using BaseTargetViewer::Show;
    void Show(CounterController* counter) override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void OnCounterChanged(int count);
    std::shared_ptr<engine::Sprite> DigitSprite(int digit) const;
    void SetShown(engine::Image* image, bool shown);
    void Speak(int count);

    engine::Ref<engine::AudioSource> _source;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _nameSoundMap;
};

}  // namespace game
