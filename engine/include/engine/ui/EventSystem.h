#pragma once

#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;

// Turns this frame's pointer input (the mouse and every finger, each on its own) into
// down, up, click, enter, exit and drag events on canvas objects.
//
// The rules, per pointer:
// - Press: enter reaches the objects now under the pointer; then down goes to the nearest
//   down handler above the front-most hit. Up, click and drag targets are fixed at the
//   same moment, each the nearest handler of its own kind.
// - Move: enter/exit follow the pointer. Once it is more than DragThreshold() pixels from
//   where it was pressed, the drag target gets begin-drag and then drag on every move.
//   If the up target is not the drag target (a button inside a scroll view), it gets its
//   up at that moment, so it stops looking pressed while the view scrolls.
// - Release: up, then click, then end-drag, then exit. A click needs the pointer to come
//   up over the same click handler it went down on, and no drag to have begun: small
//   wobbles under the threshold still click, a begun drag never does.
// - An object destroyed during a press, or found inactive at a pointer phase during it,
//   gets nothing more from that press (even if it is active again later; only enter and
//   exit pick up again, as they follow where the pointer is).
// - Switched off, nothing reaches any handler. Presses in progress are cancelled at the
//   next pointer phase (at once when switched off from inside a handler): they get
//   their up, end-drag and exit but never a click, and nothing more until the pointer
//   lifts and presses again.
class EventSystem : public EngineSystem {
public:
    explicit EventSystem(Engine& engine);

    // Per engine: a new engine starts switched on with the default threshold.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static float DragThreshold();  // pixels, 10 by default
    static void SetDragThreshold(float pixels);
    // The system of the current engine, or nullptr.
    static EventSystem* Current();

    void PointerPhase() override;

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> upTarget;
        Ref<GameObject> clickTarget;
        bool eligibleForClick = false;
        std::vector<Ref<GameObject>> entered;  // outermost first
    };

    void Process(const PointerEvent& event);
    void Press(PointerState& state, const glm::vec2& position);
    void Move(PointerState& state, const glm::vec2& position);
    void Release(PointerState& state);
    void ProcessDrag(PointerState& state);
    void Click(PointerState& state);
    void SendUp(PointerState& state);
    // Ends a press without a click: up, end-drag and exit.
    void Cancel(PointerState& state);
    void CancelAll();
    void UpdateEntered(PointerState& state, GameObject* target);
    void Raycast(PointerState& state);
    void ForgetInactiveTargets(PointerState& state);

    Engine& engine_;
    bool enabled_ = true;
    bool cancelPending_ = false;
    float dragThreshold_ = 10.0f;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> lastClickTarget_;
    double lastClickTime_ = -1.0;
    int lastClickCount_ = 0;
};

}  // namespace engine
