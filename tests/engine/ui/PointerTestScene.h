#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "testkit/TestEngine.h"

namespace pointertest {

// Lines "<object>.<event>" in the order handlers ran.
using Journal = std::vector<std::string>;

// Base of the listeners below: each handles exactly one kind of event, so a test can give
// an object only the handlers it needs and see where events bubble to.
class Listener : public engine::MonoBehaviour {
public:
    explicit Listener(Journal& journal) : journal_(journal) {}
    engine::PointerEventData last;  // the data of the latest event received

protected:
    void Note(const char* kind, const engine::PointerEventData& data) {
        last = data;
        journal_.push_back(GetGameObject()->Name() + "." + kind);
    }

private:
    Journal& journal_;
};

#define POINTERTEST_LISTENER(Name, Interface, Method, kind)                        \
    class Name : public Listener, public engine::Interface {                       \
    public:                                                                        \
        using Listener::Listener;                                                  \
        void Method(engine::PointerEventData& data) override { Note(kind, data); } \
    };
POINTERTEST_LISTENER(DownListener, IPointerDownHandler, OnPointerDown, "down")
POINTERTEST_LISTENER(UpListener, IPointerUpHandler, OnPointerUp, "up")
POINTERTEST_LISTENER(ClickListener, IPointerClickHandler, OnPointerClick, "click")
POINTERTEST_LISTENER(EnterListener, IPointerEnterHandler, OnPointerEnter, "enter")
POINTERTEST_LISTENER(ExitListener, IPointerExitHandler, OnPointerExit, "exit")
POINTERTEST_LISTENER(BeginDragListener, IBeginDragHandler, OnBeginDrag, "begindrag")
POINTERTEST_LISTENER(DragListener, IDragHandler, OnDrag, "drag")
POINTERTEST_LISTENER(EndDragListener, IEndDragHandler, OnEndDrag, "enddrag")
#undef POINTERTEST_LISTENER

// A headless engine with one overlay canvas filling the 1920×1080 screen, and pointer input
// queued the way the window would queue it.
class PointerTestScene {
public:
    PointerTestScene();

    testkit::TestEngine testEngine;
    engine::GameObject* canvas = nullptr;
    Journal journal;

    // A UI object whose rectangle is centred on `center` (screen pixels, relative to the
    // parent's lower-left corner), with an Image unless `withImage` is false.
    engine::GameObject* Box(const std::string& name, engine::GameObject* parent,
                            const glm::vec2& center, const glm::vec2& size, bool withImage = true);
    // Adds listeners named in `kinds`, e.g. "down up click" (or "all").
    void Listen(engine::GameObject* object, const std::string& kinds);

    // One pointer change, then one frame.
    void Press(const glm::vec2& at, int pointer = -1);
    void Move(const glm::vec2& to, int pointer = -1);
    void Release(const glm::vec2& at, int pointer = -1);
    void Tap(const glm::vec2& at, int pointer = -1);
    // Press at `from`, move in `steps` even steps to `to`, release there; a frame for each.
    void Drag(const glm::vec2& from, const glm::vec2& to, int steps = 4, int pointer = -1);

    // Journal lines, joined by spaces, and the journal emptied.
    std::string TakeJournal();

private:
    void Queue(engine::PointerEvent::Phase phase, const glm::vec2& at, int pointer);
};

}  // namespace pointertest
