#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/layout/UiTestCanvas.h"

namespace widgettest {

// A screen-sized canvas on a sky-blue backdrop, with one area per demonstration: an upper
// band and a lower band, as the widget gallery gives each of its widgets a rectangle.
struct WidgetTestScene {
    explicit WidgetTestScene(int width = 1920, int height = 1080) : ui(width, height) {
        backdrop = ui.canvas->GetTransform();
        auto* sky = ui.canvas->AddComponent<engine::Image>();
        sky->color = {0.56f, 0.83f, 1.0f, 1.0f};
        sky->raycastTarget = false;
        upper = Area("Upper", 0.55f, 1.0f);
        lower = Area("Lower", 0.0f, 0.55f);
    }

    engine::RectTransform* Area(const std::string& name, float fromY, float toY) {
        engine::GameObject* object = engine::GameObject::CreateUI(name, backdrop);
        auto* rect = uitest::UiTestCanvas::RectOf(object);
        rect->anchorMin = {0.0f, fromY};
        rect->anchorMax = {1.0f, toY};
        rect->sizeDelta = {0.0f, 0.0f};
        return rect;
    }

    // Renders a frame and writes it as a PNG under /tmp.
    bool Screenshot(const std::string& name) {
        ui.engine.Frames(1);
        std::filesystem::path png = std::filesystem::temp_directory_path() / name;
        return engine::Renderer::Current()->SaveScreenshot(png);
    }

    uitest::UiTestCanvas ui;
    engine::Transform* backdrop = nullptr;
    engine::RectTransform* upper = nullptr;
    engine::RectTransform* lower = nullptr;
};

}  // namespace widgettest
