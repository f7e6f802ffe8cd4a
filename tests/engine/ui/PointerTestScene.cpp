/*
 * Builds the scene the pointer tests share and turns simple gestures into queued input. Every
 * gesture goes through Queue, which runs one frame per pointer change, so handlers have run by the
 * time a gesture returns. Listeners added by Listen write to the scene's single journal, which
 * keeps the order of events across objects until TakeJournal empties it.
 */
#include "engine/ui/PointerTestScene.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace pointertest {

PointerTestScene::PointerTestScene() {
    testEngine.MakeScene();
    canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
}

// Both anchors sit on the parent's lower-left corner and the pivot is the middle, so the anchored
// position is the centre and sizeDelta the full size. Centre (300, 300) with size (200, 200)
// covers 200 to 400 on both axes. The parent must not be null.
GameObject* PointerTestScene::Box(const std::string& name, GameObject* parent,
                                  const glm::vec2& center, const glm::vec2& size, bool withImage) {
    GameObject* object = GameObject::CreateUI(name, parent->GetTransform());
    auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = center;
    rect->sizeDelta = size;
    if (withImage) object->AddComponent<Image>();
    return object;
}

// Splits the kinds at whitespace and adds one listener for each word; an empty string adds none.
// An unknown word fails the test without stopping it, and the remaining words are still handled.
void PointerTestScene::Listen(GameObject* object, const std::string& kinds) {
    std::istringstream words(kinds == "all" ? "down up click enter exit begindrag drag enddrag"
                                            : kinds);
    std::string kind;
    while (words >> kind) {
        if (kind == "down") object->AddComponent<DownListener>(journal);
        else if (kind == "up") object->AddComponent<UpListener>(journal);
        else if (kind == "click") object->AddComponent<ClickListener>(journal);
        else if (kind == "enter") object->AddComponent<EnterListener>(journal);
        else if (kind == "exit") object->AddComponent<ExitListener>(journal);
        else if (kind == "begindrag") object->AddComponent<BeginDragListener>(journal);
        else if (kind == "drag") object->AddComponent<DragListener>(journal);
        else if (kind == "enddrag") object->AddComponent<EndDragListener>(journal);
        else ADD_FAILURE() << "no listener for '" << kind << "'";
    }
}

void PointerTestScene::Queue(PointerEvent::Phase phase, const glm::vec2& at, int pointer) {
    Input::QueuePointer({pointer, phase, at});
    testEngine.Frames(1);
}

void PointerTestScene::Press(const glm::vec2& at, int pointer) {
    Queue(PointerEvent::Phase::Began, at, pointer);
}
void PointerTestScene::Move(const glm::vec2& to, int pointer) {
    Queue(PointerEvent::Phase::Moved, to, pointer);
}
void PointerTestScene::Release(const glm::vec2& at, int pointer) {
    Queue(PointerEvent::Phase::Ended, at, pointer);
}

void PointerTestScene::Tap(const glm::vec2& at, int pointer) {
    Press(at, pointer);
    Release(at, pointer);
}

// Each position is computed from the start point instead of adding up steps, so rounding does not
// accumulate. From x = 600 to 400 in 4 steps the moves go to 550, 500, 450 and 400. The whole drag
// takes steps + 2 frames; with 0 steps it is only a press and a release.
void PointerTestScene::Drag(const glm::vec2& from, const glm::vec2& to, int steps, int pointer) {
    Press(from, pointer);
    for (int step = 1; step <= steps; ++step) {
        Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)), pointer);
    }
    Release(to, pointer);
}

std::string PointerTestScene::TakeJournal() {
    std::string joined;
    for (const std::string& line : journal) joined += (joined.empty() ? "" : " ") + line;
    // Clearing in place keeps the vector that the listeners refer to, so they go on writing to the
    // same journal.
    journal.clear();
    return joined;
}

}  // namespace pointertest
