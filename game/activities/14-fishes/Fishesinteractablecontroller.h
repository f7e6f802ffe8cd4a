#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/activity/InteractableController.h"

namespace engine {
class Image;
}

namespace game {

class AnimationPlayer;
class FishController;
class RodController;

// Activity 14: fish swim in the water under the cat's boat. A tapped fish is caught with the
// rod and dropped into the boat, where it counts one; while one fish is on its way no other
// can be chosen.
class Fishesinteractablecontroller : public InteractableController {
public:
    engine::Ref<game::RodController> rodController;
    // Shown while a fish is being caught; optional.
    engine::Ref<engine::Image> catMouth;
    engine::Ref<engine::Image> catEyelids;
    engine::Ref<game::AnimationPlayer> AnimationPlayer;

    void OnFishChosen(FishController* fish);
    // The fish not yet caught.
    const std::vector<engine::Ref<FishController>>& Fishes() const { return fishControllers; }

protected:
    void OnStartGame() override;
    void OnDestroy() override;

private:
    // The caught fish is in the boat: the others may be chosen again.
    void OnFishCatched();
    void ShowCatFace(bool catching);
    void ListenToTheFish();
    void StopListeningToTheFish();

    std::vector<engine::Ref<FishController>> fishControllers;
};

}  // namespace game
