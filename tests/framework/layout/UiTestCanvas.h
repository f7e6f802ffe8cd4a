/*
 * Gives UI tests a running engine, a canvas to build on and simulated pointer input. The
 * constructor makes the scene and then the canvas; Box adds widgets under that canvas. Each
 * pointer call queues one event and runs one frame, so a test can check the result as soon as the
 * call returns.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "testkit/TestEngine.h"

namespace uitest {

// A headless engine with one screen-sized overlay canvas (scale 1, so canvas units are pixels)
// and a finger to press with.
struct UiTestCanvas {
    // Config is static, so it can be called here while the engine member is still being
    // constructed.
    explicit UiTestCanvas(int width = 1920, int height = 1080) : engine({}, Config(width, height)) {
        engine.MakeScene();
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    static engine::EngineConfig Config(int width, int height) {
        engine::EngineConfig config;
        config.width = width;
        config.height = height;
        return config;
    }

    // The cast is unchecked: pass only objects whose transform is a RectTransform, such as those
    // from CreateUI.
    static engine::RectTransform* RectOf(engine::GameObject* object) {
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }

    // A hit-testable box whose centre is at `centre` in screen pixels.
    engine::GameObject* Box(const std::string& name, const glm::vec2& centre,
                            const glm::vec2& size) {
        engine::GameObject* object = engine::GameObject::CreateUI(name, canvas->GetTransform());
        engine::RectTransform* rect = RectOf(object);
        // Both anchors on the canvas's lower-left corner make anchoredPosition count from there
        // and sizeDelta the full size: centre (960, 540) with size (600, 120) spans x 660 to 1260.
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
        object->AddComponent<engine::Image>();
        return object;
    }

    void Press(const glm::vec2& at) { Queue(engine::PointerEvent::Phase::Began, at); }
    void Move(const glm::vec2& to) { Queue(engine::PointerEvent::Phase::Moved, to); }
    void Release(const glm::vec2& at) { Queue(engine::PointerEvent::Phase::Ended, at); }
    void Tap(const glm::vec2& at) {
        // Press and release fall in separate frames, so a tap takes two.
        Press(at);
        Release(at);
    }

    testkit::TestEngine engine;
    engine::GameObject* canvas = nullptr;

private:
    void Queue(engine::PointerEvent::Phase phase, const glm::vec2& at) {
        engine::Input::QueuePointer({0, phase, at});
        engine.Frames(1);
    }
};

}  // namespace uitest
