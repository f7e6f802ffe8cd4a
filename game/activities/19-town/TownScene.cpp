#include "TownScene.h"

#include <memory>
#include <string>
#include <vector>

#include "TownInteractableController.h"
#include "WindowController.h"
#include "WindowViewer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/sound/VolumeChanger.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/19-town/";
// Houses and windows stand on the bottom edge of the houses' row, which grows from there.
constexpr glm::vec2 kBottomCentre{0.5f, 0.0f};
const glm::vec2 kWindowSize{126, 140};
// The lowest row of windows and the step between rows and between the two columns.
constexpr float kFirstRowY = 80.0f;
constexpr float kRowStep = 170.0f;
constexpr float kColumnOffset = 78.0f;
constexpr float kPavementHeight = 40.0f;
// A house's wall rises 40 units above its top row of windows; its roof sits on the wall.
constexpr float kWallAboveWindows = 40.0f;
constexpr float kRoofHeight = 100.0f;

struct House {
    float x;
    float width;
    int columns;
    int rows;
};
// Nineteen windows in five houses across the centre that a 4:3 screen shows.
const House kHouses[] = {
    {-560, 320, 2, 2}, {-285, 200, 1, 3}, {0, 320, 2, 3}, {285, 200, 1, 2}, {560, 320, 2, 2}};

// The moon waits below the street and rises behind the houses into the sky right of the
// tallest one, clear of the home button even on 4:3.
constexpr float kMoonSize = 180.0f;
const glm::vec2 kMoonStart{300, -660};
const glm::vec2 kMoonTarget{360, 350};

struct Star {
    glm::vec2 place;
    float size;
};
// High in the sky, where the houses hide them on wide screens rather than cut them.
const Star kStars[] = {{{-610, 200}, 46}, {{-420, 360}, 40}, {{-160, 470}, 54}, {{90, 500}, 42},
                       {{200, 400}, 36},  {{560, 250}, 44},  {{-860, 210}, 50}, {{880, 300}, 46},
                       {{1120, 260}, 40}, {{-1100, 200}, 44}};

float HouseHeight(const House& house) {
    return (house.rows - 1) * kRowStep + kWindowSize.y + (kFirstRowY - kPavementHeight) +
           kWallAboveWindows + kRoofHeight;
}

std::string Numbered(const std::string& name, int number) {
    std::string numbered = name;
    numbered += std::to_string(number);
    return numbered;
}

// A sound on an object of its own, so that one sound never cuts another short.
library::SoundEffect* CreateSound(const std::string& name, engine::Transform* parent,
                                  std::shared_ptr<engine::AudioClip> clip, bool loop) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->mySource = source;
    sound->clip = std::move(clip);
    return sound;
}

// A window's picture on the houses' row; `foot` is the middle of its bottom edge. Its pivot
// is its centre, where the tutorial hand points.
engine::Image* CreateWindowPicture(const std::string& name, const std::string& picture,
                                   const glm::vec2& foot, engine::Transform* houses) {
    engine::Image* image =
        SceneKit::CreateImage(name, houses,
                              {.picture = kFolder + picture,
                               .anchor = kBottomCentre,
                               .position = foot + glm::vec2(0.0f, kWindowSize.y / 2),
                               .size = kWindowSize});
    image->GetRectTransform()->pivot = Anchor::Centre;
    return image;
}

engine::GameObject* CreateWindow(int number, const glm::vec2& foot, engine::Transform* houses) {
    CreateWindowPicture(Numbered("WindowDark_", number), "window_dark", foot, houses)
        ->raycastTarget = false;
    engine::GameObject* window =
        CreateWindowPicture(Numbered("Window_", number), "window_lit", foot, houses)
            ->GetGameObject();
    window->AddComponent<WindowController>();
    window->AddComponent<WindowViewer>();
    return window;
}

// The houses with their dark panes behind the lit windows, which are returned in order.
std::vector<engine::GameObject*> CreateHouses(engine::Transform* houses) {
    SceneKit::CreateImage(
        "Pavement", houses,
        {.picture = kFolder + "pavement", .anchor = kBottomCentre, .size = {3000, kPavementHeight}})
        ->raycastTarget = false;
    int number = 0;
    for (const House& house : kHouses) {
        ++number;
        SceneKit::CreateImage(Numbered("House_", number), houses,
                              {.picture = Numbered(kFolder + "house_", number),
                               .anchor = kBottomCentre,
                               .position = {house.x, kPavementHeight},
                               .size = {house.width, HouseHeight(house)}})
            ->raycastTarget = false;
    }
    std::vector<engine::GameObject*> windows;
    for (const House& house : kHouses) {
        for (int row = 0; row < house.rows; ++row) {
            for (int column = 0; column < house.columns; ++column) {
                const float x = house.columns == 1
                                    ? house.x
                                    : house.x + (column == 0 ? -1.0f : 1.0f) * kColumnOffset;
                const int windowNumber = static_cast<int>(windows.size()) + 1;
                windows.push_back(
                    CreateWindow(windowNumber, {x, kFirstRowY + row * kRowStep}, houses));
            }
        }
    }
    return windows;
}
}  // namespace

void BuildTownScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(19, kFolder + "sky");
    auto* controller = scene.root->AddComponent<TownInteractableController>();
    // The town has tunes of its own: the game's music makes way for them.
    scene.root->AddComponent<VolumeChanger>()->InGameMusicVolume = 0.0f;

    // Back to front: the moon rises behind the houses and under the night, which darkens the
    // sky; the stars come out over the night but behind the houses.
    engine::Image* moon = SceneKit::CreateImage(
        "Moon", scene.content,
        {.picture = kFolder + "moon", .position = kMoonStart, .size = {kMoonSize, kMoonSize}});
    moon->raycastTarget = false;
    controller->Moon = moon->GetRectTransform();
    controller->MoonTargetPositionTransform = SceneKit::CreateRect(
        "MoonTarget", scene.content, {.position = kMoonTarget, .size = {kMoonSize, kMoonSize}});
    engine::Image* veil = SceneKit::CreateImage(
        "NightVeil", scene.content, {.picture = kFolder + "night_veil", .size = {2600, 1080}});
    veil->raycastTarget = false;
    controller->alphaMask = veil;
    int starNumber = 0;
    for (const Star& star : kStars) {
        ++starNumber;
        engine::Image* image = SceneKit::CreateImage(
            Numbered("Star_", starNumber), scene.content,
            {.picture = kFolder + "star", .position = star.place, .size = {star.size, star.size}});
        image->raycastTarget = false;
        image->color = {1.0f, 1.0f, 1.0f, 0.0f};
        controller->Stars.emplace_back(image);
    }

    engine::RectTransform* houses = SceneKit::CreateRect(
        "Houses", scene.content, {.anchor = kBottomCentre, .size = {SceneKit::SafeWidth, 700}});
    controller->HousesTransform = houses;
    // At their size from the first frame, so the pictures made ahead of it fit.
    controller->InitHousesScale();
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    for (engine::GameObject* window : CreateHouses(houses)) {
        controller->interactablesObjects.emplace_back(window);
        tutorial->TutorialTargets.emplace_back(window->AddComponent<TutorialTarget>());
    }

    controller->ligtOff =
        CreateSound("LightSwitch", scene.content,
                    engine::AudioClip::Load("Sounds/Effects/light_switch"), false);
    // Half a minute each: decoded while the page waits behind the loading view.
    controller->musicNight =
        CreateSound("NightMusic", scene.content,
                    engine::AudioClip::LoadInBackground("Sounds/Music/town_night"), true);
    controller->musicDay =
        CreateSound("DayMusic", scene.content,
                    engine::AudioClip::LoadInBackground("Sounds/Music/town_day"), true);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
