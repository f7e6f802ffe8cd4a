/*
 * Turns queued key, pointer and text events into input that holds still for a whole frame. Events
 * gather in queues until Engine::Frame() calls BeginFrame(), which moves them into the sets and
 * lists behind the static getters. An event queued after that call shows up in the next frame.
 */
#include "engine/platform/Input.h"

#include "core/EngineInternal.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
InputState* CurrentInput() {
    Engine* engine = Engine::Current();
    return engine ? &EngineInternal::InputQueue(*engine) : nullptr;
}
// Returned by reference when no engine is current, so they have to outlive the call.
const std::vector<PointerEvent> kNoPointers;
const std::string kNoText;
}  // namespace

void InputState::BeginFrame() {
    down_.clear();
    up_.clear();
    pointers_.clear();
    for (const auto& change : queuedKeys_) {
        if (change.down) {
            // The insert succeeds only for a key not yet held, so a repeated down is no second
            // press. A key pressed and released within one frame lands in both down_ and up_,
            // though it is no longer held.
            if (held_.insert(change.key).second) down_.insert(change.key);
        } else if (held_.erase(change.key)) {
            up_.insert(change.key);
        }
    }
    queuedKeys_.clear();
    for (const auto& event : queuedPointers_) {
        if (event.phase == PointerEvent::Phase::Began) heldPointers_.insert(event.pointerId);
        if (event.phase == PointerEvent::Phase::Ended ||
            event.phase == PointerEvent::Phase::Canceled)
            heldPointers_.erase(event.pointerId);
        // Every event is kept in order, so a tap that begins and ends within one frame is still
        // seen, even though no pointer remains held.
        pointers_.push_back(event);
        lastPointerPosition_ = event.position;
    }
    queuedPointers_.clear();
    // After the swap queuedText_ holds the previous frame's text, which must be cleared or it
    // would come back.
    text_.swap(queuedText_);
    queuedText_.clear();
}

bool Input::GetKeyDown(KeyCode key) {
    auto* input = CurrentInput();
    return input && input->KeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    auto* input = CurrentInput();
    return input && input->KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
    auto* input = CurrentInput();
    return input && input->KeyUp(key);
}
const std::vector<PointerEvent>& Input::PointerEvents() {
    auto* input = CurrentInput();
    return input ? input->Pointers() : kNoPointers;
}
bool Input::AnyPointerDown() {
    auto* input = CurrentInput();
    return input && input->AnyPointerHeld();
}
glm::vec2 Input::LastPointerPosition() {
    auto* input = CurrentInput();
    return input ? input->LastPointerPosition() : glm::vec2(0.0f);
}
const std::string& Input::InputString() {
    auto* input = CurrentInput();
    return input ? input->Text() : kNoText;
}
void Input::QueueText(const std::string& text) {
    if (auto* input = CurrentInput()) input->QueueText(text);
}
void Input::QueueKey(KeyCode key, bool down) {
    if (auto* input = CurrentInput()) input->QueueKey(key, down);
}
void Input::QueuePointer(const PointerEvent& event) {
    if (auto* input = CurrentInput()) input->QueuePointer(event);
}

}  // namespace engine
