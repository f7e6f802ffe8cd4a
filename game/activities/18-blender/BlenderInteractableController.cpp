/*
 * Turns taps on the fruit strip into half fruits flying to the blender, then plays the win show.
 * The start subscribes to the inventory, collects the half fruits waiting in the scene and loads
 * their pictures. Each completed item uses up one half fruit, which is given the fruit's id and
 * picture and completes itself on arrival. The finish hands over to the Filling routine, which
 * runs Shake and SlideGlassIn one after the other and raises the win event last.
 */
#include "BlenderInteractableController.h"

#include <algorithm>
#include <cmath>

#include "IngredientController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/activity/CounterController.h"
#include "game/inventory/IItem.h"
#include "game/inventory/InventoryViewer.h"
#include "game/sound/VolumeChanger.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/utility/CollectionExtensions.h"
#include "library/views/Displayer.h"

namespace game {
namespace {
// The running blender shakes by this many local units, this many times a second.
constexpr float kShakeReach = 5.0f;
constexpr float kShakeRate = 18.0f;
}  // namespace

void BlenderInteractableController::Awake() {
    InteractableController::Awake();
    library::BehaviourExtensions::Check(this, "BlenderPoint", static_cast<bool>(blenderPoint),
                                        engine::LogLevel::Error);
    if (glass) {
        glm::vec3 place = glass->LocalPosition();
        // With the default 1300 the glass waits at local x 1950. Its y and z stay as the scene set
        // them, since SlideGlassIn later moves only x.
        glass->SetLocalPosition({static_cast<float>(GlassOffsetX) * 1.5f, place.y, place.z});
    }
}

void BlenderInteractableController::OnDestroy() {
    // Unsubscribes before the Reset, so no handler here can be called by it; does nothing if the
    // game was already stopped.
    OnStopGame();
    inventoryController->Reset();
}

void BlenderInteractableController::OnStartGame() {
    library::Displayer::Instance().DisplayViewerWithTarget(inventoryController.get());
    inventoryController->Init();
    // A second start without a stop must not subscribe twice: one tap would then use up two half
    // fruits.
    if (!listening_) {
        inventoryController->ItemSelected().Subscribe(
            this, &BlenderInteractableController::OnItemSelected);
        inventoryController->ItemCompleted().Subscribe(
            this, &BlenderInteractableController::OnItemCompleted);
        if (InventoryViewer)
            InventoryViewer->OnItemCompletedAction.Subscribe(
                this, &BlenderInteractableController::OnItemCompletedAction);
        listening_ = true;
    }
    ingredientControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* ingredient = dynamic_cast<IngredientController*>(interactable))
            ingredientControllers.emplace_back(ingredient);
    }
    FillIngridientControllers();
}

void BlenderInteractableController::OnStopGame() {
    if (!listening_) return;
    inventoryController->ItemSelected().Unsubscribe(this,
                                                    &BlenderInteractableController::OnItemSelected);
    inventoryController->ItemCompleted().Unsubscribe(
        this, &BlenderInteractableController::OnItemCompleted);
    if (InventoryViewer)
        InventoryViewer->OnItemCompletedAction.Unsubscribe(
            this, &BlenderInteractableController::OnItemCompletedAction);
    listening_ = false;
}

// Without a loader the four pictures stay null and the game still starts.
void BlenderInteractableController::FillIngridientControllers() {
    framework::ResourcesLoaderBase* loader = framework::EntryPointBase::ResourcesLoader();
    if (!loader) {
        engine::Log::Error(
            "BlenderInteractableController: no resources loader for the half fruits");
        return;
    }
    _realApple = loader->LoadSprite(_realApplePath);
    _realBanana = loader->LoadSprite(_realBananaPath);
    _realCherry = loader->LoadSprite(_realCherryPath);
    _realOrange = loader->LoadSprite(_realOrangePath);
}

void BlenderInteractableController::OnItemSelected(IItem*) {
    if (grab) grab->Play();
}

void BlenderInteractableController::OnItemCompleted(IItem* item, glm::vec3 position) {
    // Counts taps, not arrivals. If ten were needed, an eleventh tap would be ignored even while
    // some of the ten are still flying.
    if (_scoreCounter >= CounterController::GetCountToWin()) return;
    std::erase_if(ingredientControllers, [](const auto& ingredient) { return !ingredient; });
    // Without a half fruit to send nothing happens, so the fruit stays and nothing is used up.
    if (ingredientControllers.empty()) {
        engine::Log::Warning("BlenderInteractableController: no half fruit left for fruit {0}",
                             item->BaseId());
        return;
    }
    ++_scoreCounter;
    if (fruitDrop) fruitDrop->Play();
    // Which one is picked does not matter, as a half fruit gets its kind only in Init below.
    engine::Ref<IngredientController> ingredient =
        library::CollectionExtensions::Random(ingredientControllers);
    std::erase(ingredientControllers, ingredient);
    // The id and the picture are read before RemoveItem, and item is not touched after it.
    const int id = item->BaseId();
    std::shared_ptr<engine::Sprite> halfFruit = HalfFruitOf(*item);
    inventoryController->RemoveItem(item);
    ingredient->Init(id, halfFruit);
    // The half fruit sets off from where the fruit was tapped.
    ingredient->GetTransform()->SetPosition(position);
    engine::Ref<IngredientController> flying = ingredient;
    // Without a blenderPoint the target is the starting place, so the half fruit still completes
    // and counts. The callback holds a Ref because the object may be gone before the flight ends.
    ingredient->MoveToPosition(blenderPoint ? blenderPoint->Position() : position, [flying] {
        if (IngredientController* arrived = flying.Get()) arrived->Complete();
    });
}

// Compares sprite objects, not their contents: the strip's items must hold the very objects set in
// AppleSprite, BananaSprite and CherrySprite. Whatever matches none of them is taken for an
// orange.
std::shared_ptr<engine::Sprite> BlenderInteractableController::HalfFruitOf(
    const IItem& item) const {
    const std::shared_ptr<engine::Sprite> fruit = item.Sprite();
    if (fruit == AppleSprite) return _realApple;
    if (fruit == BananaSprite) return _realBanana;
    if (fruit == CherrySprite) return _realCherry;
    return _realOrange;
}

void BlenderInteractableController::OnItemCompletedAction(glm::vec4 color) {
    // Adds all four channels, alpha included, with no clamp: two tints of alpha 1 on a start of 0
    // give 2.
    if (JuiceImage) JuiceImage->color += color;
}

void BlenderInteractableController::OnPlayFinishAnimation() {
    // The empty strip steps aside for the blender's show; the music comes back for it.
    library::Displayer::Instance().Hide(typeid(IInventory));
    if (auto* volume = GetComponent<VolumeChanger>()) volume->ReturnMusicVolume();
    StartRoutine(Filling());
}

engine::Routine BlenderInteractableController::Filling() {
    if (blenderSwitch) blenderSwitch->Play();
    co_await engine::NextFrame();
    if (blenderRun) blenderRun->Play();
    co_await Shake(RunSeconds);
    if (blenderSwitch) blenderSwitch->Play();
    co_await engine::NextFrame();
    if (blenderRun) blenderRun->Stop();
    // Without a glass the win follows as soon as the motor stops.
    if (glass) co_await SlideGlassIn();
    WinAnimationFinished().Raise();
}

// The time runs even without a blenderBody, so the motor sound keeps its full length.
engine::Routine BlenderInteractableController::Shake(double seconds) {
    const glm::vec3 rest = blenderBody ? blenderBody->LocalPosition() : glm::vec3(0.0f);
    double elapsed = 0.0;
    while (elapsed < seconds) {
        if (blenderBody) {
            // The phase is in radians. After 1/72 s it is a quarter turn, so x is 5 units off
            // rest; y runs 1.3 times as fast, which keeps the path from being a plain circle.
            const float phase = static_cast<float>(elapsed) * kShakeRate * 6.2831853f;
            blenderBody->SetLocalPosition(
                rest + glm::vec3(std::sin(phase), std::cos(phase * 1.3f), 0.0f) * kShakeReach);
        }
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    // The last offset can be anywhere in the shake's reach, so the body is put back exactly.
    if (blenderBody) blenderBody->SetLocalPosition(rest);
}

engine::Routine BlenderInteractableController::SlideGlassIn() {
    // The scene creates the glass juice fully transparent; the copied colour, with its alpha,
    // makes it show.
    if (GlassJuiceImage && JuiceImage) GlassJuiceImage->color = JuiceImage->color;
    float t = 0.0f;
    // Here t is the seconds elapsed, and the shares compound. In steps of 0.1 s, 1000 units to go
    // become 900, then 720, then 504. The slide ends at the first frame with t at 1 or more, where
    // the clamp prevents an overshoot.
    while (glass) {
        const float targetX = BlenderTargetPoint ? BlenderTargetPoint->Position().x : 0.0f;
        glm::vec3 place = glass->Position();
        // Each frame covers the fraction t of the way left; at t = 1 the glass is in place.
        place.x += (targetX - place.x) * std::min(t, 1.0f);
        glass->SetPosition(place);
        if (t >= 1.0f) break;
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace game
