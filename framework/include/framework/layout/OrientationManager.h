#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/layout/ScreenOrientation.h"

namespace framework {

// Watches the screen's orientation and tells the subscribers when it changes.
class OrientationManager : public engine::MonoBehaviour {
public:
    // Subscribers outlive any one manager, so they unsubscribe with their token.
    static engine::Event<ScreenOrientation>::Token Subscribe(
        engine::Event<ScreenOrientation>::Function handler);
    static void Unsubscribe(engine::Event<ScreenOrientation>::Token token);
    static void OnOrientationChanged(ScreenOrientation orientation);
    // Landscape when the screen is wider than high (a square screen counts as landscape).
    static ScreenOrientation CurrentOrientation();

    // Logs the orientation every frame.
    bool _debugMode = false;

protected:
    void Start() override;
    void Update() override;

private:
    static engine::Event<ScreenOrientation>& orientationChangedEvent();

    ScreenOrientation _orientation = ScreenOrientation::Landscape;
};

}  // namespace framework
