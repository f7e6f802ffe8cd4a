#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace engine {
class Image;
}

namespace game {

// One hungry animal: it eats the food it wants, counts one as soon as it is full, and shuts
// its eyes and chews for a while.
class AnimalController : public engine::MonoBehaviour, public IInteractable {
public:
    static constexpr int CHEWING_COUNT = 5;        // chewing movements per food
    static constexpr double CHEWING_DELAY = 0.25;  // each mouth-open and mouth-shut phase

    // The base id of the food this animal eats.
    int foodId = 0;
    // How many foods make the animal full.
    int foodCount = 1;
    // The chewing mouth and the closed eyes, shown only while chewing.
    engine::Ref<engine::Image> mouth;
    engine::Ref<engine::Image> eyelids;
    // Raised once, when the animal is full.
    engine::Event<> FeedCompleted;

    int FoodId() const { return foodId; }
    int FoodsEaten() const { return currentFoodEated; }
    bool IsFull() const { return full_; }
    bool IsChewing() const { return chewing_; }

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // An animal completes when it is full, not by this call.
    void Complete() override {}

    // Eats one food (whichever it is: the caller checks it is this animal's).
    void Feed(int food);

private:
    engine::Routine Chewing();
    static void Show(const engine::Ref<engine::Image>& image, bool shown);

    engine::Event<> completed_;
    int currentFoodEated = 0;
    bool full_ = false;
    bool chewing_ = false;
    engine::RoutineHandle chewingRoutine_{};
};

}  // namespace game
