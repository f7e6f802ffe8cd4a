/*
 * Turns a frame's pointer input into enter, exit, down, up, click and drag calls on UI objects.
 * PointerPhase hands events to Process, which keeps one PointerState per pressed pointer id until
 * it lifts and routes it through Press, Move, Release or Cancel; targets come from a hit test and
 * the nearest ancestor with a fitting handler. Handlers can switch the system off in mid-event:
 * SetEnabled then only sets cancelPending_, the steps return early when they see it, and
 * PointerPhase does the cancelling once no PointerState is in use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GraphicHitTester.h"

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (Handler* handler : object.GetComponents<Handler>()) {
        // Handlers are found by interface type, so a cast across to Component is needed to ask
        // whether one is active.
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object, from `start` up through its parents, with a live handler of that kind.
template <class... Handlers>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object; object = ParentOf(*object)) {
        if ((HasHandler<Handlers>(*object) || ...)) return object;
    }
    return nullptr;
}

// Calls the handler on every live component of the target that implements it. The
// receivers are collected first because a handler may add, remove or destroy components.
template <class Handler>
void Deliver(const Ref<GameObject>& target, void (Handler::*method)(PointerEventData&),
             PointerEventData& data) {
    GameObject* object = target.Get();
    if (!object || !object->ActiveInHierarchy()) return;
    std::vector<Ref<Component>> receivers;
    for (Handler* handler : object->GetComponents<Handler>()) {
        if (auto* component = dynamic_cast<Component*>(handler)) receivers.emplace_back(component);
    }
    for (const Ref<Component>& receiver : receivers) {
        // Looked up anew for each receiver, since an earlier handler may have destroyed or
        // disabled this one.
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        // An exception is logged and the remaining receivers still get the event.
        try {
            (dynamic_cast<Handler*>(component)->*method)(data);
        } catch (const std::exception& error) {
            Log::Error("A pointer handler on '{0}' failed: {1}", object->Name(), error.what());
        } catch (...) {
            Log::Error("A pointer handler on '{0}' failed", object->Name());
        }
    }
}

// Outermost first, ending with `target` itself.
std::vector<Ref<GameObject>> ChainTo(GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* object = target; object; object = ParentOf(*object)) {
        chain.emplace_back(object);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& objects, const GameObject* object) {
    return std::any_of(objects.begin(), objects.end(),
                       [&](const Ref<GameObject>& entry) { return entry.Get() == object; });
}

void ForgetIfInactive(Ref<GameObject>& target) {
    if (GameObject* object = target.Get(); !object || !object->ActiveInHierarchy()) target = {};
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem* EventSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool enabled) {
    EventSystem* system = Current();
    if (!system) {
        Log::Warning("EventSystem::SetEnabled({0}) without a running engine: ignored", enabled);
        return;
    }
    // Only a real switch from on to off asks for cancellation. Switching on again before it runs
    // doesn't withdraw the request, so presses under way still end.
    if (!enabled && system->enabled_) system->cancelPending_ = true;
    system->enabled_ = enabled;
}

bool EventSystem::IsEnabled() {
    EventSystem* system = Current();
    return system && system->enabled_;
}

float EventSystem::DragThreshold() {
    EventSystem* system = Current();
    return system ? system->dragThreshold_ : 0.0f;
}

void EventSystem::SetDragThreshold(float pixels) {
    EventSystem* system = Current();
    if (!system) {
        Log::Warning("EventSystem::SetDragThreshold({0}) without a running engine: ignored",
                     pixels);
        return;
    }
    // Written as a negated >= so that NaN is caught as well as negative values.
    if (!(pixels >= 0.0f)) {
        Log::Warning("Drag threshold {0} is not a distance; using 0", pixels);
        pixels = 0.0f;
    }
    system->dragThreshold_ = pixels;
}

void EventSystem::PointerPhase() {
    // Checked once a frame, before anything is delivered, so an object hidden for a while
    // during a press does not pick the press up again when it comes back.
    for (auto& [id, state] : pointers_) ForgetInactiveTargets(state);
    // Comes after the forgetting, so hidden objects aren't told of the cancellation either.
    if (cancelPending_) CancelAll();
    if (!enabled_) return;
    // A copy: handlers may queue input, which must wait for the next frame.
    std::vector<PointerEvent> events = Input::PointerEvents();
    for (const PointerEvent& event : events) {
        Process(event);
        // Runs between events, when no reference into pointers_ is held. If a handler has switched
        // the system back on meanwhile, the remaining events go on.
        if (cancelPending_) CancelAll();
        if (!enabled_) return;
    }
}

void EventSystem::Process(const PointerEvent& event) {
    auto found = pointers_.find(event.pointerId);
    if (event.phase == PointerEvent::Phase::Began) {
        // A second press without a release in between (a lost release): close the old one.
        if (found != pointers_.end()) {
            Cancel(found->second);
            pointers_.erase(found);
            if (cancelPending_) return;
        }
        PointerState& state = pointers_[event.pointerId];
        state.data.pointerId = event.pointerId;
        Press(state, event.position);
        return;
    }
    // Pointers whose press this system did not see (pressed while switched off, or
    // cancelled) are ignored until they lift.
    if (found == pointers_.end()) return;
    PointerState& state = found->second;
    if (event.phase == PointerEvent::Phase::Moved) {
        Move(state, event.position);
        return;
    }
    // A lift can arrive at a new position; moving there first brings enter, exit and drag up to
    // date before the release.
    if (event.position != state.data.position) {
        Move(state, event.position);
        // The state stays in pointers_ for CancelAll to finish.
        if (cancelPending_) return;
    }
    if (event.phase == PointerEvent::Phase::Ended) {
        Release(state);
    } else {
        Cancel(state);
    }
    pointers_.erase(event.pointerId);
}

void EventSystem::Press(PointerState& state, const glm::vec2& position) {
    PointerEventData& data = state.data;
    data.position = position;
    data.pressPosition = position;
    data.delta = glm::vec2(0.0f);
    Raycast(state);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    UpdateEntered(state, hit);
    if (cancelPending_) return;

    // Every target is chosen before any handler runs, so a down handler that switches the
    // system off still gets its up from the cancellation.
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Read again because enter handlers may have destroyed the object that was hit; the Ref then
    // gives null and no targets are found.
    hit = data.pointerPressRaycast.gameObject.Get();
    // The targets can be different objects: pressing a label in a button inside a scrolling list
    // can give the button down, up and click, and the list the drag.
    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    state.clickTarget = FindHandler<IPointerClickHandler>(hit);
    state.upTarget = FindHandler<IPointerUpHandler>(hit);
    state.eligibleForClick = true;
    data.pointerPress = downTarget ? Ref<GameObject>(downTarget) : state.clickTarget;
    data.pointerDrag = FindHandler<IBeginDragHandler, IDragHandler>(hit);
    data.dragging = false;
    data.clickCount = 0;

    Deliver(Ref<GameObject>(downTarget), &IPointerDownHandler::OnPointerDown, data);
    if (cancelPending_) return;
    Deliver(data.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void EventSystem::Move(PointerState& state, const glm::vec2& position) {
    state.data.delta = position - state.data.position;
    state.data.position = position;
    Raycast(state);
    UpdateEntered(state, state.data.pointerCurrentRaycast.gameObject.Get());
    if (cancelPending_) return;
    ProcessDrag(state);
}

void EventSystem::ProcessDrag(PointerState& state) {
    PointerEventData& data = state.data;
    GameObject* dragTarget = data.pointerDrag.Get();
    if (!dragTarget) return;
    if (!data.dragging) {
        // Measured from the press position, so small steps add up. With a threshold of 10, a
        // distance of exactly 10 can still become a click, while 10.5 starts the drag.
        if (glm::distance(data.position, data.pressPosition) <= dragThreshold_) return;
        state.eligibleForClick = false;
        data.dragging = true;
        Deliver(data.pointerDrag, &IBeginDragHandler::OnBeginDrag, data);
        if (cancelPending_) return;
        // Another object that holds the press gets its up now, as the gesture has become a drag.
        // If it is the drag target itself, the up waits for the release.
        if (state.upTarget && state.upTarget.Get() != dragTarget) SendUp(state);
        if (cancelPending_) return;
    }
    // The move that starts a drag delivers both OnBeginDrag and OnDrag.
    Deliver(data.pointerDrag, &IDragHandler::OnDrag, data);
}

void EventSystem::Release(PointerState& state) {
    // Tested again even if the pointer didn't move, as the objects under it may have changed since
    // its last event.
    Raycast(state);
    SendUp(state);
    if (!cancelPending_) Click(state);
    // Does the common ending: the up is already spent, so what is left is the end of a drag and
    // the exits. The full order is up, click, end drag, exit.
    Cancel(state);
}

void EventSystem::Click(PointerState& state) {
    if (!state.eligibleForClick) return;
    state.eligibleForClick = false;
    GameObject* clickTarget = state.clickTarget.Get();
    if (!clickTarget) return;
    GameObject* releasedOver =
        FindHandler<IPointerClickHandler>(state.data.pointerCurrentRaycast.gameObject.Get());
    // Compares the click handlers' objects, not the objects hit, so pressing a button's icon and
    // releasing on its label still clicks.
    if (releasedOver != clickTarget) return;

    double now = engine_.GetState().unscaledTime;
    // Clicks on one target at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, since the gap is measured
    // from the click before; one at 1.8 starts again at 1. The last click is shared between
    // pointers.
    bool quickRepeat =
        lastClickTarget_ == clickTarget && now - lastClickTime_ < kDoubleClickSeconds;
    lastClickCount_ = quickRepeat ? lastClickCount_ + 1 : 1;
    lastClickTarget_ = clickTarget;
    lastClickTime_ = now;
    state.data.clickCount = lastClickCount_;
    Deliver(state.clickTarget, &IPointerClickHandler::OnPointerClick, state.data);
}

void EventSystem::SendUp(PointerState& state) {
    // Cleared before delivery, so a press gives at most one up, whether from a drag start, a
    // release or a cancellation.
    Ref<GameObject> target = std::exchange(state.upTarget, {});
    Deliver(target, &IPointerUpHandler::OnPointerUp, state.data);
}

// Runs to its end without looking at cancelPending_, because it is itself the cleanup that the
// flag asks for.
void EventSystem::Cancel(PointerState& state) {
    state.eligibleForClick = false;
    SendUp(state);
    // The flag is reset first, so OnEndDrag sees dragging as false and isn't sent twice.
    if (std::exchange(state.data.dragging, false)) {
        Deliver(state.data.pointerDrag, &IEndDragHandler::OnEndDrag, state.data);
    }
    UpdateEntered(state, nullptr);
}

void EventSystem::CancelAll() {
    // Cleared before any handler runs, so a new request made during the cancellation isn't lost.
    cancelPending_ = false;
    std::map<int, PointerState> cancelled;
    // With the states moved out, these pointers count as unpressed at once, and Process ignores
    // them until their next press.
    cancelled.swap(pointers_);
    for (auto& [id, state] : cancelled) Cancel(state);
}

void EventSystem::UpdateEntered(PointerState& state, GameObject* target) {
    // Going from Panel > A > Label to Panel > B, Label and then A are left, B is entered and Panel
    // hears nothing. A null target gives an empty chain, so everything is left.
    std::vector<Ref<GameObject>> before = state.entered;
    std::vector<Ref<GameObject>> chain = ChainTo(target);
    state.entered = chain;
    state.data.pointerEnter = target;

    // Nested like a stack: the innermost object is left first and entered last.
    for (auto object = before.rbegin(); object != before.rend(); ++object) {
        if (!Contains(chain, object->Get())) {
            Deliver(*object, &IPointerExitHandler::OnPointerExit, state.data);
        }
    }
    for (const Ref<GameObject>& object : chain) {
        if (!Contains(before, object.Get())) {
            Deliver(object, &IPointerEnterHandler::OnPointerEnter, state.data);
        }
    }
}

void EventSystem::Raycast(PointerState& state) {
    state.data.pointerCurrentRaycast = GraphicHitTester::HitFirst(state.data.position);
}

// Objects that went inactive get nothing more from this press, not even an exit.
void EventSystem::ForgetInactiveTargets(PointerState& state) {
    ForgetIfInactive(state.upTarget);
    ForgetIfInactive(state.clickTarget);
    ForgetIfInactive(state.data.pointerPress);
    // The dragging flag may stay true, but with pointerDrag empty ProcessDrag returns at once and
    // OnEndDrag reaches nobody.
    ForgetIfInactive(state.data.pointerDrag);
    std::erase_if(state.entered, [](const Ref<GameObject>& object) {
        return !object || !object->ActiveInHierarchy();
    });
}

}  // namespace engine
