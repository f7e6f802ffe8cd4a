#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/RaycastInteractableController.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace library {
class SoundEffect;
}

namespace game {

class AnimationPlayer;
class CatController;
class SausageController;

// Activity 17: the child drags one sausage at a time to the cat. Let go on the cat, the
// sausage is eaten and counts one while the cat shuts its eyes and chews; let go anywhere else,
// it glides back. The win animation is the chewing of the last sausage.
class SausagesInteractableController : public RaycastInteractableController {
public:
    static constexpr int CHEWING_COUNT = 3;        // mouth open-and-shut cycles per sausage
    static constexpr double CHEWING_DELAY = 0.25;  // seconds per mouth state

    // The cat's open mouth and closed eyes, shown while it chews.
    engine::Ref<engine::Image> mouth;
    engine::Ref<engine::Image> eyelids;
    // Optional: the chewing sound.
    engine::Ref<library::SoundEffect> catEat;
    // Optional: the layer a sausage goes back to when let go, and the one it is dragged in.
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> newParent;
    // Optional: the hints, whose hand hides when a sausage is picked up.
    engine::Ref<game::AnimationPlayer> AnimationPlayer;

    engine::Event<>& WinAnimationFinished() override { return winAnimationFinished; }
    // The sausages not yet eaten.
    const std::vector<engine::Ref<SausageController>>& Sausages() const {
        return sausageControllers;
    }
    bool IsChewing() const { return chewing_; }

    void OnSausageStartDrag(SausageController* sausage);
    void OnSausageDragging(SausageController* sausage, glm::vec3 position);
    void OnSausageEndDrag(SausageController* sausage, glm::vec3 position);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnStartGame() override;
    // The music comes back; the win itself is announced when the last chewing ends.
    void OnPlayFinishAnimation() override;

private:
    engine::Routine Chewing();
    // Only one sausage is dragged at a time: between a pick-up and its end no other listens.
    void ListenForDragStart(bool listen);
    CatController* CatAt(const glm::vec3& position);
    static void Show(const engine::Ref<engine::Image>& image, bool shown);

    engine::Event<> winAnimationFinished;
    std::vector<engine::Ref<SausageController>> sausageControllers;
    engine::RoutineHandle chewingRoutine_{};
    bool chewing_ = false;
};

}  // namespace game
