#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/activity/CounterController.h"
#include "library/views/BaseTargetViewer.h"

namespace engine {
class AudioClip;
}

namespace game {

// Shows the count as text and says each new number in the numbers language.
class TextCounterViewer : public library::BaseTargetViewer<CounterController> {
public:
    static constexpr const char* SoundPrefix = "en_";

    engine::Ref<engine::Text> countText;
    engine::Ref<engine::RectTransform> _backgroundForViewer;

    using BaseTargetViewer::Show;
    void Show(CounterController* counter) override;
    void Hide() override;
    // Mirrors the plate into the top-right corner (the label is turned back to read right).
    void PlaceCounterInRightCorner();
    void PlaceCounterInLeftCorner() {}

protected:
    void Awake() override;

private:
    void OnCounterChanged(int count);
    void PlaySound(const std::string& name);

    engine::Ref<engine::AudioSource> _source;
    // Clips already loaded, by their resource path.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _nameSoundMap;
};

}  // namespace game
