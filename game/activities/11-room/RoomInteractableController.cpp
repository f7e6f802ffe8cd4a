/*
 * Runs the dark room from start to win. OnStartGame gathers the objects and starts MoveLight,
 * which places the light every frame until _gameCompleted is set. Each find starts a timed preview
 * that hides the unfound objects and fades them back through one shared storyboard reference. The
 * win stops the light, widens the mask for a fixed time and then reports the end through
 * FinishGame.
 */
#include "RoomInteractableController.h"

#include <algorithm>
#include <memory>

#include "ObjectRoomController.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "framework/easing/Linear.h"
#include "game/sound/VolumeChanger.h"

namespace game {
namespace {
constexpr float kMaxOffset = 160.0f;
constexpr float kSquareRatio = 1.3333334f;
// The inverse of the ratios between 4:3 and 2.05 over which the shift grows.
constexpr float kOffsetGrowth = 1.3953488f;

glm::vec4 White(float opacity) { return {1.0f, 1.0f, 1.0f, opacity}; }
}  // namespace

glm::vec2 RoomInteractableController::ScreenOffsetFor(float width, float height) {
    if (height <= 0.0f) return glm::vec2(0.0f);
    // A 1920 by 1080 screen has ratio 1.778, which is 0.444 above 4:3; times the growth that gives
    // about 0.62, so a shift of about 99 pixels. Narrower screens clamp to no shift.
    const float t = std::clamp((width / height - kSquareRatio) * kOffsetGrowth, 0.0f, 1.0f);
    return {0.0f, kMaxOffset * t};
}

void RoomInteractableController::CalcScreenOffset() {
    screenOffset = ScreenOffsetFor(static_cast<float>(engine::Screen::Width()),
                                   static_cast<float>(engine::Screen::Height()));
}

void RoomInteractableController::OnStartGame() {
    CalcScreenOffset();
    centerPosition =
        glm::vec2(engine::Screen::Width(), engine::Screen::Height()) * 0.5f + screenOffset;
    _fingerSeen = false;
    StartRoutine(MoveLight());
    // Must come before the lists are cleared, because they are what tells which objects hold a
    // subscription; otherwise a second start would handle each find twice.
    UnsubscribeObjects();
    _roomControllers.clear();
    _roomImages.clear();
    for (const auto& object : interactablesObjects) {
        if (!object) continue;
        auto* room = object->GetComponent<ObjectRoomController>();
        if (!room) continue;
        _roomControllers.emplace_back(room);
        // Added even when the object has no image, so both lists keep the same indices;
        // ObjectSwitcher skips the empty entry.
        _roomImages.emplace_back(object->GetComponent<engine::Image>());
        room->ObjectFound.Subscribe(this, &RoomInteractableController::OnObjectFound);
    }
    // Lit pictures pair with objects by index, and the shorter list sets the end. World positions
    // are copied because the two sets have different parents.
    for (size_t i = 0; i < interactableObjectsLight.size() && i < interactablesObjects.size();
         ++i) {
        if (!interactableObjectsLight[i] || !interactablesObjects[i]) continue;
        interactableObjectsLight[i]->GetTransform()->SetPosition(
            interactablesObjects[i]->GetTransform()->Position());
    }
    _gameCompleted = false;
}

glm::vec2 RoomInteractableController::LightPosition() {
    // One pointer event is enough: from then on the light keeps to the last pointer position, even
    // after the finger lifts.
    if (!engine::Input::PointerEvents().empty()) _fingerSeen = true;
    if (_fingerSeen) return engine::Input::LastPointerPosition();
    return glm::vec2(engine::Screen::Width(), engine::Screen::Height()) * 0.5f;
}

engine::Routine RoomInteractableController::MoveLight() {
    while (!_gameCompleted) {
        if (maskImage) maskImage->GetTransform()->SetPosition(glm::vec3(LightPosition(), 0.0f));
        // The scene makes the lit room a child of the mask, so moving the mask carries the room
        // along. Setting the room second puts it back in its fixed place.
        if (backImage) backImage->GetTransform()->SetPosition(glm::vec3(centerPosition, 0.0f));
        co_await engine::NextFrame();
    }
}

void RoomInteractableController::OnObjectFound() { StartRoutine(PreviewFindedObject()); }

engine::Routine RoomInteractableController::PreviewFindedObject() {
    // For a find at 0 seconds, the others vanish at 0.1, begin to fade in at 0.6 and are fully
    // back at about 1.1.
    co_await engine::Seconds(PREVIEW_START);
    ObjectSwitcher(false);
    co_await engine::Seconds(DELAY_OBJECT_PREVIEW);
    ObjectSwitcher(true);
}

void RoomInteractableController::ObjectSwitcher(bool show) {
    // A fade still under way is abandoned; the new one starts from the opacities it reached.
    if (framework::Storyboard* running = _roomObjectsStoryboard.Get()) running->Stop();
    auto* storyboard = GetGameObject()->AddComponent<framework::Storyboard>();
    _roomObjectsStoryboard = storyboard;
    for (size_t i = 0; i < _roomControllers.size(); ++i) {
        engine::Image* image = _roomImages[i].Get();
        if (!_roomControllers[i] || !image) continue;
        if (_roomControllers[i]->Found) {
            // An object found during a fade may have been left half transparent when that fade was
            // stopped, so full opacity is restored here.
            image->color = White(1.0f);
            image->GetGameObject()->SetActive(true);
        } else {
            // Hiding is forced and takes effect at once; only showing goes through the storyboard.
            TransperancyAnimation(image, show, !show);
        }
    }
    storyboard->Begin();
}

void RoomInteractableController::TransperancyAnimation(engine::Image* image, bool show,
                                                       bool force) {
    if (!image) return;
    if (force) {
        image->GetGameObject()->SetActive(show);
        image->color = White(show ? 1.0f : 0.0f);
        return;
    }
    framework::Storyboard* storyboard = _roomObjectsStoryboard.Get();
    if (!storyboard) return;
    engine::Ref<engine::Image> target(image);
    auto fade = std::make_shared<framework::DoubleAnimation>();
    // Two finds 0.05 seconds apart make the second fade take over at an opacity of about 0.1,
    // without a jump back to zero.
    fade->From = image->color.a;
    fade->To = show ? 1.0f : 0.0f;
    fade->Duration = framework::TimeSpan(FADE_SECONDS);
    fade->SetEasingFunction(std::make_shared<framework::Linear>());
    fade->Tick.Subscribe([target](float opacity) {
        if (target) target->color = White(opacity);
    });
    storyboard->Children.push_back(fade);
    storyboard->Completed.Subscribe([target, show](framework::Storyboard*) {
        if (target) target->GetGameObject()->SetActive(show);
    });
    // The forced hide made the object inactive, so it must be active before the fade begins, not
    // only when it completes.
    if (show) image->GetGameObject()->SetActive(true);
}

void RoomInteractableController::OnPlayFinishAnimation() {
    _gameCompleted = true;
    StartRoutine(WaitForShowingAllObjects());
}

engine::Routine RoomInteractableController::WaitForShowingAllObjects() {
    StartRoutine(ExpandMask());
    // Waits by the clock, not for ExpandMask, which is still growing the mask until FinishGame
    // stops it.
    co_await engine::Seconds(EXPAND_SECONDS);
    FinishGame();
}

engine::Routine RoomInteractableController::ExpandMask() {
    if (!maskImage) co_return;
    auto* mask = static_cast<engine::RectTransform*>(maskImage->GetTransform());
    const glm::vec2 startSize = mask->Size();
    for (int frame = 0; frame < EXPAND_MAX_FRAMES && maskImage; ++frame) {
        // Growth is linear because it is based on the starting size: a 460 wide spot gains 4600 a
        // second and is about 9660 wide after two seconds.
        mask->SetSize(mask->Size() + startSize * EXPAND_RATE * engine::Time::DeltaTime());
        co_await engine::NextFrame();
    }
}

void RoomInteractableController::FinishGame() {
    if (auto* volume = GetComponent<VolumeChanger>()) volume->ReturnMusicVolume();
    WinAnimationFinished().Raise();
    // Comes last because FinishGame is itself called from one of these routines; it also ends the
    // widening and any preview still waiting.
    StopAllRoutines();
}

void RoomInteractableController::UnsubscribeObjects() {
    for (const auto& room : _roomControllers) {
        if (room) room->ObjectFound.Unsubscribe(this, &RoomInteractableController::OnObjectFound);
    }
}

void RoomInteractableController::OnDestroy() { UnsubscribeObjects(); }

}  // namespace game
