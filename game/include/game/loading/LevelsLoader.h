#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/loading/LevelsLoaderBehaviour.h"
#include "library/scene/Singletone.h"

namespace game {

// Loads activity scenes through one long-lived loader component, one at a time.
class LevelsLoader : public library::Singletone<LevelsLoader> {
public:
    engine::Event<float> ProgressChanged;
    // Belongs to the sound controller, which alone reads and writes it.
    bool isGameStarted = false;
    bool IsLoading = false;

    // False when the loader component refused the load.
    bool Load(int index, std::function<void()> onPreLoad, std::function<void()> onComplete,
              std::function<void()> onError);
    LevelsLoaderBehaviour* LoaderComponent();

private:
    engine::Ref<LevelsLoaderBehaviour> loaderComponent;
    // The component outlives a loader that is replaced: these end with the loader.
    engine::ScopedConnection<float> progressConnection_;
    engine::ScopedConnection<> completeConnection_;
};

}  // namespace game
