#include "game/menu/MainMenuScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "framework/EntryPointBase.h"
#include "framework/LocalizationManager.h"
#include "framework/NavigationControllerBase.h"
#include "game/GameScenes.h"
#include "game/SceneKit.h"
#include "game/menu/CustomUIGrid.h"
#include "game/menu/ExtraButtonViewers.h"
#include "game/menu/LanguageMenu.h"
#include "game/menu/LanguagesViewer.h"
#include "game/menu/LevelSelectionPopUp.h"
#include "game/menu/LoadActivityViewer.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/MenuPageController.h"
#include "game/menu/NextStepPopUp.h"
#include "game/ChildLockButtonViewer.h"
#include "game/ClickSound.h"
#include "game/menu/ToggleContoller.h"
#include "game/OptionsProvider.h"

namespace game {
namespace {
const std::string kMenu = "Graphics/Menu/";
const std::string kDigits = "Graphics/Common/Digits/";
const glm::vec2 kCentre{0.5f, 0.5f};
const glm::vec2 kTopLeft{0.0f, 1.0f};
const glm::vec2 kTopRight{1.0f, 1.0f};
const glm::vec4 kVeil{0.12f, 0.16f, 0.34f, 0.55f};
constexpr int kFlagCount = 9;

std::string LocalizedPicture(const std::string& key) {
    return "Graphics/LocalizedTextures/" + framework::LocalizationManager::GetCurrentLanguageExtension() +
           "/" + key;
}

// Back closes the topmost pop-up; a finger needs a button for it too.
void AddCloseButton(engine::Transform* panel, const glm::vec2& position) {
    SceneKit::CreateButton("CloseButton", panel, kMenu + "close_button", kCentre, position, {150, 150}, [] {
        if (auto* navigation = framework::EntryPointBase::NavigationController()) navigation->GoBack();
    });
}

// A grown-up button: it acts only after a press and hold (the parental gate).
ChildLockButtonViewer* CreateGatedButton(const std::string& name, engine::Transform* parent,
                                         const std::string& picture, const glm::vec2& position,
                                         const glm::vec2& size) {
    engine::Image* image = SceneKit::CreateImage(name, parent, picture, kCentre, position, size);
    image->GetGameObject()->AddComponent<ClickSound>();
    auto* button = image->GetGameObject()->AddComponent<ChildLockButtonViewer>();
    button->UseChildLock = true;
    return button;
}

std::shared_ptr<engine::Sprite> Flag(int index) {
    return engine::Resources::LoadSprite("Graphics/Flags/flag_" + std::to_string(index));
}

// A picture scaled to fit a box while keeping its shape.
engine::Image* FittedPicture(const std::string& name, engine::Transform* parent,
                             const std::string& picture, const glm::vec2& position,
                             const glm::vec2& box) {
    engine::Image* image = SceneKit::CreateImage(name, parent, picture, kCentre, position, box);
    image->preserveAspect = true;
    return image;
}

void AddTitleAndPlay(MenuPageController* page, engine::Transform* content) {
    FittedPicture("Title", content, LocalizedPicture("title"), {0, 330}, {840, 240});
    engine::Image* play = SceneKit::CreateImage("PlayButton", content, kMenu + "play_button", kCentre,
                                                {0, -30}, {360, 360});
    play->GetGameObject()->AddComponent<ClickSound>();
    page->PlayButton = play->GetGameObject()->AddComponent<PlayButton>();
}

void AddLanguageButton(MenuPageController* page, engine::Transform* root) {
    engine::Image* frame = SceneKit::CreateImage("LanguageButton", root, kMenu + "language_button",
                                                 kTopLeft, {40, -30}, {240, 210});
    frame->GetGameObject()->AddComponent<ClickSound>();
    page->LanguagesButton = frame->GetGameObject()->AddComponent<LanguagesButton>();
    auto* viewer = frame->GetGameObject()->AddComponent<LanguagesViewer>();
    viewer->LanguageImage = SceneKit::CreateImage("Flag", frame->GetTransform(), "", kTopLeft,
                                                  {40, -32}, {160, 110});
    for (int i = 0; i < kFlagCount; ++i) viewer->LanguageImageList.push_back(Flag(i));
}

void AddMusicButton(engine::Transform* root) {
    engine::Button* button = SceneKit::CreateButton("MusicButton", root, kMenu + "music", kTopRight,
                                                    {-40, -30}, {180, 180}, nullptr);
    auto* toggle = button->GetGameObject()->AddComponent<ToggleContoller>();
    toggle->SoundButton = button;
    toggle->SoundButtonImage = button->GetComponent<engine::Image>();
    for (const char* name : {"music", "music_pressed", "music_no", "music_no_pressed"}) {
        toggle->ToggleSprites[name] = engine::Resources::LoadSprite(kMenu + name);
    }
}

void AddGrownUpRow(MenuPageController* page, engine::Transform* content) {
    auto* row = SceneKit::CreateRect("GrownUpRow", content, kCentre, {0, -420}, {700, 200});
    auto* grid = row->GetGameObject()->AddComponent<CustomUIGrid>();
    grid->cellWidth = 230;
    grid->hideInactive = true;  // a button removed from the row leaves no gap

    ChildLockButtonViewer* more =
        CreateGatedButton("MoreGamesButton", row, kMenu + "more_games_button", {0, 0}, {180, 180});
    auto* moreGames = more->GetGameObject()->AddComponent<MoreGamesViewer>();
    moreGames->UIGridContainer = grid;
    more->DelayedClick.Subscribe([viewer = engine::Ref<MoreGamesViewer>(moreGames)] {
        if (viewer) viewer->OnMoreGamesClicked();
    });

    engine::Button* next = SceneKit::CreateButton("NextStepButton", row, kMenu + "next_step_button",
                                                  kCentre, {0, 0}, {180, 180}, nullptr);
    auto* nextStep = next->GetGameObject()->AddComponent<NextStepButton>();
    next->GetGameObject()->AddComponent<NextStepViewer>()->UIGridContainer = grid;
    next->onClick.Subscribe([relay = engine::Ref<NextStepButton>(nextStep)] {
        if (relay) relay->ShowPopUp();
    });
    page->NextStepButton = nextStep;

    ChildLockButtonViewer* rate = CreateGatedButton("RateButton", row, kMenu + "rate_button", {0, 0}, {180, 180});
    auto* rateUs = rate->GetGameObject()->AddComponent<RateUsViewer>();
    rateUs->hideOnAwake = false;
    rateUs->UIGridContainer = grid;
    rate->DelayedClick.Subscribe([viewer = engine::Ref<RateUsViewer>(rateUs)] {
        if (viewer) viewer->Show();
    });
}

LoadActivityViewer* AddActivityButton(int number, engine::Transform* parent, const glm::vec2& position) {
    engine::Button* button = SceneKit::CreateButton("Level_" + std::to_string(number), parent,
                                                    kMenu + "level_button", kCentre, position,
                                                    {200, 200}, nullptr);
    auto* viewer = button->GetGameObject()->AddComponent<LoadActivityViewer>();
    viewer->hideOnAwake = false;
    viewer->Button = button;
    viewer->Background = button->GetComponent<engine::Image>();
    viewer->BackgroundOpen = engine::Resources::LoadSprite(kMenu + "level_button");
    const glm::vec2 digit{96, 128};
    if (number < 10) {
        viewer->Number = SceneKit::CreateImage("Number", button->GetTransform(), "", kCentre, {0, 0}, digit);
        viewer->NumberOpen = engine::Resources::LoadSprite(kDigits + std::to_string(number));
    } else {
        const glm::vec2 small{84, 112};
        viewer->Number = SceneKit::CreateImage("Number", button->GetTransform(), "", kCentre, {-30, 0}, small);
        viewer->SecondNumber =
            SceneKit::CreateImage("SecondNumber", button->GetTransform(), "", kCentre, {30, 0}, small);
        viewer->NumberOpen = engine::Resources::LoadSprite(kDigits + std::to_string(number / 10));
        viewer->SecondNumberOpen = engine::Resources::LoadSprite(kDigits + std::to_string(number % 10));
    }
    return viewer;
}

engine::GameObject* AddLevelSelection(engine::Transform* root) {
    auto* rect = SceneKit::CreateRect("LevelSelection", root, kCentre, {0, 0}, {1920, 1080});
    auto* popUp = rect->GetGameObject()->AddComponent<LevelSelectionPopUp>();
    SceneKit::CreateVeil(rect, kVeil);
    engine::Image* panel = SceneKit::CreateImage("LevelPanel", rect, kMenu + "level_panel", kCentre,
                                                 {0, -20}, {1400, 1000});
    panel->GetTransform()->SetLocalScale({0.92f, 0.92f, 1.0f});  // clear of the corner buttons
    AddCloseButton(panel->GetTransform(), {660, 460});
    constexpr int kColumns = 5;
    for (int number = 1; number <= 20; ++number) {
        int column = (number - 1) % kColumns, row = (number - 1) / kColumns;
        glm::vec2 position{(column - 2) * 240.0f, 300.0f - row * 200.0f};
        popUp->ActivityButtons.emplace_back(AddActivityButton(number, panel->GetTransform(), position));
    }
    return rect->GetGameObject();
}

engine::Prefab LanguageMenuPrefab() {
    return engine::Prefab("LanguageMenu", [] {
        engine::GameObject* object = engine::GameObject::CreateUI("LanguageMenu");
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->sizeDelta = {1920, 1080};
        auto* menu = object->AddComponent<LanguageMenu>();
        SceneKit::CreateVeil(rect, kVeil);
        engine::Image* panel = SceneKit::CreateImage("LanguagePanel", rect, kMenu + "popup_panel", kCentre,
                                                     {0, 0}, {1200, 800});
        FittedPicture("LanguageTitle", panel->GetTransform(), LocalizedPicture("language_title"), {0, 290},
                      {800, 120});
        AddCloseButton(panel->GetTransform(), {560, 360});
        for (int i = 0; i < kFlagCount; ++i) {
            int column = i % 3, row = i / 3;
            glm::vec2 position{(column - 1) * 300.0f, 120.0f - row * 185.0f};
            engine::Image* light = SceneKit::CreateImage("Light_" + std::to_string(i), panel->GetTransform(),
                                                         kMenu + "language_light", kCentre, position,
                                                         {260, 210});
            engine::Button* slot = SceneKit::CreateButton("Language_" + std::to_string(i), panel->GetTransform(),
                                                          kMenu + "language_slot", kCentre, position,
                                                          {220, 170}, nullptr);
            engine::Image* flag = SceneKit::CreateImage("Flag", slot->GetTransform(), "", kCentre, {0, 0},
                                                        {160, 110});
            flag->sprite = Flag(i);
            flag->raycastTarget = false;
            menu->Buttons.emplace_back(slot);
            menu->LightImages.emplace_back(light);
        }
        return object;
    });
}

engine::Prefab NextStepPrefab() {
    return engine::Prefab("NextStepPopUp", [] {
        engine::GameObject* object = engine::GameObject::CreateUI("NextStepPopUp");
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->sizeDelta = {1920, 1080};
        auto* popUp = object->AddComponent<NextStepPopUp>();
        SceneKit::CreateVeil(rect, kVeil);
        engine::Image* panel = SceneKit::CreateImage("NextStepPanel", rect, kMenu + "popup_panel", kCentre,
                                                     {0, 0}, {1200, 800});
        FittedPicture("NextStepTitle", panel->GetTransform(), LocalizedPicture("next_step"), {0, 270}, {900, 130});
        FittedPicture("NextStepMessage", panel->GetTransform(), LocalizedPicture("next_step_message"), {0, 60},
                      {1000, 220});
        SceneKit::CreateImage("NextStepIcon", panel->GetTransform(), kMenu + "next_step_button", kCentre,
                              {-420, 60}, {160, 160});
        popUp->GetItNowButton =
            CreateGatedButton("GetItNowButton", panel->GetTransform(), kMenu + "button_pill_green", {-250, -260},
                              {460, 150});
        FittedPicture("GetItNowLabel", popUp->GetItNowButton->GetTransform(), LocalizedPicture("get_it_now"),
                      {0, 0}, {400, 100})->raycastTarget = false;
        popUp->NoThanksButton = SceneKit::CreateButton("NoThanksButton", panel->GetTransform(),
                                                       kMenu + "button_pill_pink", kCentre, {250, -260},
                                                       {460, 150}, nullptr);
        FittedPicture("NoThanksLabel", popUp->NoThanksButton->GetTransform(), LocalizedPicture("no_thanks"),
                      {0, 0}, {400, 100})->raycastTarget = false;
        return object;
    });
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    engine::GameObject* root = SceneKit::CreateCanvas("MainMenu");
    auto* page = root->AddComponent<MenuPageController>();
    page->PageBaseLink = PageLinkOf("MainMenu");
    SceneKit::CreateImage("Background", root->GetTransform(), kMenu + "background", kCentre, {0, 0},
                          {2560, 1080});
    auto* content = SceneKit::CreateRect("Content", root->GetTransform(), kCentre, {0, 0}, {1920, 1080});
    AddTitleAndPlay(page, content);
    AddLanguageButton(page, root->GetTransform());
    AddMusicButton(root->GetTransform());
    AddGrownUpRow(page, content);
    page->LevelSelectionPopUp = AddLevelSelection(root->GetTransform());
    page->LanguagesPopUp = LanguageMenuPrefab();
    page->NextStepPopUp = NextStepPrefab();
}

}  // namespace game
