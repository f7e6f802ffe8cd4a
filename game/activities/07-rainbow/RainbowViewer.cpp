/*
 * Turns a colour number into a band that fills in over time. ColorChanged from the controller on
 * the same object leads to OnColorChanged, which sets up the picture and starts a routine; the
 * routine advances the fill frame by frame and finally calls Complete() on that controller, which
 * makes the band count.
 */
#include "RainbowViewer.h"

#include "RainbowColorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace game {

// Ordered by colour number, with colour 1 at index 0; LoadSprite relies on this order.
const std::array<std::string, 7> RainbowViewer::_spawnedColorsSpritePathes = {
    "Graphics/7_Rainbow/red",   "Graphics/7_Rainbow/orange", "Graphics/7_Rainbow/yellow",
    "Graphics/7_Rainbow/green", "Graphics/7_Rainbow/azur",   "Graphics/7_Rainbow/blue",
    "Graphics/7_Rainbow/purple"};

void RainbowViewer::Awake() {
    rainbowImage = GetComponent<engine::Image>();
    rainbowColorController = GetComponent<RainbowColorController>();
    if (!rainbowColorController) {
        engine::Log::Warning("RainbowViewer: band '{0}' has no colour controller",
                             GetGameObject()->Name());
        return;
    }
    rainbowColorController->ColorChanged.Subscribe(this, &RainbowViewer::OnColorChanged);
}

// Clears the picture as well as hiding it, so a colour must arrive after Start or its sprite would
// be wiped.
void RainbowViewer::Start() {
    if (!rainbowImage) return;
    rainbowImage->sprite = nullptr;
    rainbowImage->color = glm::vec4(0.0f);
}

void RainbowViewer::OnDestroy() {
    if (rainbowColorController)
        rainbowColorController->ColorChanged.Unsubscribe(this, &RainbowViewer::OnColorChanged);
}

// Valid colours are 1 to 7. Another number, or a missing loader, gives nullptr, which
// OnColorChanged turns into an unseen band.
std::shared_ptr<engine::Sprite> RainbowViewer::LoadSprite(int index) {
    if (index < 1 || index > static_cast<int>(_spawnedColorsSpritePathes.size())) {
        engine::Log::Warning("RainbowViewer: there is no band picture for colour {0}", index);
        return nullptr;
    }
    framework::ResourcesLoaderBase* loader = framework::EntryPointBase::ResourcesLoader();
    return loader ? loader->LoadSprite(_spawnedColorsSpritePathes[static_cast<size_t>(index - 1)])
                  : nullptr;
}

void RainbowViewer::OnColorChanged(int id) {
    // Ignores a colour only while a fill is running. After that a new one would fill and count the
    // band again; RainbowInteractableController prevents this with IsColored.
    if (filling_) return;
    if (rainbowImage) {
        rainbowImage->sprite = LoadSprite(id);
        // Without its picture the band would be a white box over the rainbow: it stays
        // unseen, and still fills and counts.
        rainbowImage->color = rainbowImage->sprite ? glm::vec4(1.0f) : glm::vec4(0.0f);
        rainbowImage->type = engine::Image::Type::Filled;
        rainbowImage->fillMethod = engine::Image::FillMethod::Horizontal;
        rainbowImage->fillOrigin = engine::Image::Left;
        rainbowImage->fillAmount = 0.0f;
    }
    // Started even without an image, since the routine is what reaches Complete().
    StartRoutine(StartFilling());
}

engine::Routine RainbowViewer::StartFilling() {
    filling_ = true;
    if (speed <= 0.0f) {
        // A band that never fills would never count, and the rainbow could not be finished.
        engine::Log::Warning("'{0}' has invalid '{1}' value", GetGameObject()->Name(), "speed");
        speed = DefaultSpeed;
    }
    float time = 0.0f;
    // Progress follows elapsed time, not frames: at speed 0.8 and 60 frames a second each step
    // adds about 0.0133, so the fill takes about 75 frames, or 1.25 seconds.
    while (time < 1.0f) {
        if (rainbowImage) rainbowImage->fillAmount = time;
        time += engine::Time::DeltaTime() * speed;
        co_await engine::NextFrame();
    }
    // The band ends wholly painted, not one frame short of its end.
    if (rainbowImage) rainbowImage->fillAmount = 1.0f;
    // Cleared before Complete(), so whoever reacts to the completion already sees IsFilling() as
    // false.
    filling_ = false;
    if (rainbowColorController) rainbowColorController->Complete();
}

}  // namespace game
