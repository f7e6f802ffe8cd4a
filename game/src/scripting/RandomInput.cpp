/*
 * Plays the game with made-up touches and back presses drawn from one seeded generator.
 * BeginFrame, meant for one call per frame, sends at most one step from the queue steps_; when the
 * queue is empty, PlanNextAction rolls an action and fills it through the other Plan methods.
 * Targets depend on the scene and the screen size at planning time, so a seed repeats a run only
 * while those come out the same too.
 */
#include "game/scripting/RandomInput.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "game/scripting/ScriptedSession.h"

namespace game {
namespace {
// One pointer id serves all gestures. Their steps leave in queue order, so one press ends before
// the next begins.
constexpr int kFinger = 0;

bool Touchable(const engine::GameObject& object) {
    return object.GetComponent<engine::IPointerClickHandler>() ||
           object.GetComponent<engine::IPointerDownHandler>() ||
           object.GetComponent<engine::IBeginDragHandler>();
}

void CollectTouchable(engine::GameObject* object, std::vector<engine::GameObject*>& found) {
    // What lies under an inactive object is inactive in the hierarchy as well, so the whole branch
    // is dropped.
    if (!object->ActiveInHierarchy()) return;
    if (Touchable(*object)) found.push_back(object);
    for (const auto& child : object->Children()) CollectTouchable(child.get(), found);
}

// The raw pointers are for immediate use: ChooseTarget reads one and lets the list go, as objects
// may be destroyed in a later frame.
std::vector<engine::GameObject*> TouchableObjects() {
    std::vector<engine::GameObject*> found;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return found;
    for (size_t i = 0; i < engine->Scenes().SceneCount(); ++i) {
        for (engine::GameObject* root : engine->Scenes().GetSceneAt(i)->RootObjects()) {
            CollectTouchable(root, found);
        }
    }
    return found;
}

std::string Describe(const glm::vec2& point) {
    return std::to_string(static_cast<int>(point.x)) + " " +
           std::to_string(static_cast<int>(point.y));
}
}  // namespace

RandomInput::RandomInput(unsigned seed) : random_(seed) {
    engine::Log::Info("Random input with seed {0}", seed);
}

// Both ends are included, and low must not exceed high.
int RandomInput::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

glm::vec2 RandomInput::RandomPoint() {
    // Pixels count from 0, so a width of 800 gives 0 to 799. The max keeps the range valid when
    // the screen reports a size of 0.
    return {static_cast<float>(Between(0, std::max(0, engine::Screen::Width() - 1))),
            static_cast<float>(Between(0, std::max(0, engine::Screen::Height() - 1)))};
}

glm::vec2 RandomInput::ChooseTarget() {
    // Half of the draws ignore the objects, so empty places get touched too. The other half still
    // ends in a random point when nothing touchable is found or the pick has no screen rectangle.
    if (Between(0, 1) == 0) return RandomPoint();
    std::vector<engine::GameObject*> objects = TouchableObjects();
    if (objects.empty()) return RandomPoint();
    engine::GameObject* object =
        objects[static_cast<size_t>(Between(0, static_cast<int>(objects.size()) - 1))];
    glm::vec4 rect;
    if (!ScriptedSession::ScreenRect(object, rect)) return RandomPoint();
    // Keeps away from the edges: for an object at x 100 with width 50 the point falls between 110
    // and 140.
    std::uniform_real_distribution<float> across(0.2f, 0.8f);
    return {rect.x + rect.z * across(random_), rect.y + rect.w * across(random_)};
}

void RandomInput::PlanPress(const glm::vec2& at, int holdFrames) {
    using Phase = engine::PointerEvent::Phase;
    steps_.push_back({Between(0, 2), Step::Kind::Pointer, Phase::Began, at});
    steps_.push_back({holdFrames, Step::Kind::Pointer, Phase::Ended, at});
}

void RandomInput::PlanDrag(const glm::vec2& from, const glm::vec2& to, int frames) {
    using Phase = engine::PointerEvent::Phase;
    steps_.push_back({Between(0, 2), Step::Kind::Pointer, Phase::Began, from});
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames from 0 to 100 the moves go to 25, 50, 75 and 100, so the finger has
        // arrived before the release is sent.
        glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        steps_.push_back({1, Step::Kind::Pointer, Phase::Moved, at});
    }
    steps_.push_back({1, Step::Kind::Pointer, Phase::Ended, to});
}

void RandomInput::PlanBack() {
    steps_.push_back({0, Step::Kind::BackDown});
    steps_.push_back({1, Step::Kind::BackUp});
}

void RandomInput::PlanPause(int frames) { steps_.push_back({frames, Step::Kind::Pause}); }

void RandomInput::PlanNextAction() {
    // The roll is cut into shares of a hundred: 40 tap, 15 double tap, 20 drag, 7 hold, 2 back and
    // 16 pause.
    int roll = Between(0, 99);
    if (roll < 40) {
        glm::vec2 at = ChooseTarget();
        engine::Log::Info("Random input: tap at {0}", Describe(at));
        PlanPress(at, Between(1, 6));
    } else if (roll < 55) {
        glm::vec2 at = ChooseTarget();
        engine::Log::Info("Random input: double tap at {0}", Describe(at));
        PlanPress(at, 2);
        PlanPress(at, 2);
    } else if (roll < 75) {
        glm::vec2 from = ChooseTarget(), to = ChooseTarget();
        engine::Log::Info("Random input: drag from {0} to {1}", Describe(from), Describe(to));
        PlanDrag(from, to, Between(3, 40));
    } else if (roll < 82) {
        glm::vec2 at = ChooseTarget();
        engine::Log::Info("Random input: hold at {0}", Describe(at));
        PlanPress(at, Between(30, 180));
    } else if (roll < 84) {
        // Rare: on the main menu it ends the game.
        engine::Log::Info("Random input: back");
        PlanBack();
    } else {
        PlanPause(Between(5, 90));
    }
}

void RandomInput::BeginFrame() {
    if (engine::Application::IsQuitRequested()) return;
    if (steps_.empty()) PlanNextAction();
    const Step& next = steps_.front();
    // A step with a wait of n lets n calls pass and goes out on the one after. Drag moves, planned
    // with 1, therefore go out on every second call.
    if (waited_ < next.framesAfterPrevious) {
        ++waited_;
        return;
    }
    waited_ = 0;
    switch (next.kind) {
        case Step::Kind::Pointer:
            engine::Input::QueuePointer({kFinger, next.phase, next.position});
            break;
        case Step::Kind::BackDown: engine::Input::QueueKey(engine::KeyCode::Escape, true); break;
        case Step::Kind::BackUp: engine::Input::QueueKey(engine::KeyCode::Escape, false); break;
        case Step::Kind::Pause: break;
    }
    // Has to come after the switch, because next refers to the front element.
    steps_.pop_front();
}

}  // namespace game
