/*
 * Polls the screen size on Update and raises a shared event when the orientation differs from the
 * one last recorded. Start records the first orientation without raising anything, so subscribers
 * hear of changes and must ask CurrentOrientation for the starting state.
 */
#include "framework/layout/OrientationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"

namespace framework {

namespace {
// Kept in the current Services, so the static methods share one event there rather than one per
// manager.
struct OrientationEvents {
    engine::Event<ScreenOrientation> changed;
};
}  // namespace

engine::Event<ScreenOrientation>& OrientationManager::orientationChangedEvent() {
    return engine::Services::Current().Get<OrientationEvents>().changed;
}

engine::Event<ScreenOrientation>::Token OrientationManager::Subscribe(
    engine::Event<ScreenOrientation>::Function handler) {
    return orientationChangedEvent().Subscribe(std::move(handler));
}

void OrientationManager::Unsubscribe(engine::Event<ScreenOrientation>::Token token) {
    orientationChangedEvent().Unsubscribe(token);
}

void OrientationManager::OnOrientationChanged(ScreenOrientation orientation) {
    if (!orientationChangedEvent().Empty()) orientationChangedEvent().Raise(orientation);
}

ScreenOrientation OrientationManager::CurrentOrientation() {
    // A square screen, such as 1000 x 1000, counts as landscape.
    return engine::Screen::Width() >= engine::Screen::Height() ? ScreenOrientation::Landscape
                                                               : ScreenOrientation::Portrait;
}

void OrientationManager::Start() { _orientation = CurrentOrientation(); }

void OrientationManager::Update() {
    ScreenOrientation current = CurrentOrientation();
    if (_debugMode) {
        engine::Log::Info("Orientation: {0}",
                          current == ScreenOrientation::Landscape ? "Landscape" : "Portrait");
    }
    if (current == _orientation) return;
    // Stored before raising, so an Update reached from a handler does not announce the same change
    // again.
    _orientation = current;
    OnOrientationChanged(current);
}

}  // namespace framework
