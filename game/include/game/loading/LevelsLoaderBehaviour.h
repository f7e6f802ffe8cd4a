#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

// Runs scene loads; lives on an object kept across loads, so leaving a page
// does not stop the load that replaces it.
class LevelsLoaderBehaviour : public engine::MonoBehaviour {
public:
    engine::Event<float> ProgressChanged;
    engine::Event<> onLoadComplete;

    // "MainMenu" for 0, the number in decimal otherwise.
    static std::string SceneNameOf(int index);
    // Starts a load; false (logged, onError sent) when it is refused.
    bool Load(int index, std::function<void()> onComplete, std::function<void()> onError);
    bool IsBusy() const { return static_cast<bool>(loadingProcess); }
    // Whether Load would accept this index now (idle, and the scene exists).
    bool CanLoad(int index) const;

private:
    engine::Routine LoadingRoutine(int index);

    std::function<void()> onComplete = [] {};
    engine::RoutineHandle loadingProcess;
};

}  // namespace game
