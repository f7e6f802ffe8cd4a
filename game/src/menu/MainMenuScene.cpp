/*
 * Builds the main menu in code: title, play button, language and music buttons, the grown-up row
 * and three pop-ups. BuildMainMenuScene makes the canvas and its MenuPageController first; the
 * helpers then add objects and hand the controller what it needs. The level selection is built at
 * once, while the language menu and the next-step pop-up are handed over as prefabs with builder
 * lambdas. Several lists rely on index order: activity buttons, flags, language buttons and their
 * lights.
 */
#include "game/menu/MainMenuScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/GameScenes.h"
#include "game/application/OptionsProvider.h"
#include "game/application/SceneKit.h"
#include "game/menu/CustomUIGrid.h"
#include "game/menu/ExtraButtonViewers.h"
#include "game/menu/LanguageMenu.h"
#include "game/menu/LanguagesViewer.h"
#include "game/menu/LevelSelectionPopUp.h"
#include "game/menu/LoadActivityViewer.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/MenuPageController.h"
#include "game/menu/NextStepPopUp.h"
#include "game/menu/ToggleContoller.h"
#include "game/popups/ChildLockButtonViewer.h"
#include "game/popups/PopUpBoardLayout.h"
#include "game/sound/ClickSound.h"

namespace game {
namespace {
const std::string kMenu = "Graphics/Menu/";
const std::string kDigits = "Graphics/Common/Digits/";
// Flags are numbered 0 to 8; the language menu's 3 x 3 slots and the language button's flag list
// both use this count.
constexpr int kFlagCount = 9;
const glm::vec2 kCornerMargin{40, 30};
const glm::vec2 kLanguageButtonSize{240, 210};
const glm::vec2 kMusicButtonSize{180, 180};
const glm::vec2 kTitlePosition{0, 330};
const glm::vec2 kTitleBox{840, 240};
constexpr float kCloseButtonSize = 150;
// The close button's centre sits this far in from its board's top-right corner.
constexpr float kCloseButtonInset = 40;
// 75 - 40 = 35: the button reaches 35 units past the board's top and right edges.
constexpr float kCloseButtonOverhang = kCloseButtonSize / 2 - kCloseButtonInset;
// Where a 1200 x 800 board passes between the corner buttons: over the whole title, with the
// grown-up row whole below it.
const glm::vec2 kWideBoardPosition{0, 70};

// The pop-up boards pass between the corner buttons, or go under the title.
PopUpBoardLayout MenuBoards() {
    PopUpBoardLayout layout;
    // Room taken by a corner button together with its margin: 40 + 240 = 280 on the left, 40 + 180
    // = 220 on the right.
    layout.LeftCornerRoom = kCornerMargin.x + kLanguageButtonSize.x;
    layout.RightCornerRoom = kCornerMargin.x + kMusicButtonSize.x;
    // Lower edge of the title box, 330 - 120 = 210, less the clearance.
    layout.Ceiling = kTitlePosition.y - kTitleBox.y / 2 - PopUpBoardLayout::Clearance;
    return layout;
}

// The extension is read on each call, so a picture follows the language that is current when it is
// built.
std::string LocalizedPicture(const std::string& key) {
    return "Graphics/LocalizedTextures/" +
           framework::LocalizationManager::GetCurrentLanguageExtension() + "/" + key;
}

// Back closes the topmost pop-up; a finger needs a button for it too. It sits on the board's
// top-right corner.
void AddCloseButton(engine::RectTransform* panel) {
    // Half the board minus the inset: a 1200 x 800 board gives (560, 360). sizeDelta must be final
    // here, so both callers run Place first.
    const glm::vec2 position = panel->sizeDelta / 2.0f - kCloseButtonInset;
    SceneKit::CreateButton(
        "CloseButton", panel,
        {.picture = kMenu + "close_button",
         .position = position,
         .size = {kCloseButtonSize, kCloseButtonSize}},
        [] {
            if (auto* navigation = framework::EntryPointBase::NavigationController())
                navigation->GoBack();
        });
}

// A grown-up button: it acts only after a press and hold (the parental gate).
ChildLockButtonViewer* CreateGatedButton(const std::string& name, engine::Transform* parent,
                                         const std::string& picture, const glm::vec2& position,
                                         const glm::vec2& size) {
    // An image with its own click sound and viewer, not a CreateButton button: the row's handlers
    // hang on the viewer's DelayedClick.
    engine::Image* image = SceneKit::CreateImage(
        name, parent, {.picture = picture, .position = position, .size = size});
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
    engine::Image* image = SceneKit::CreateImage(
        name, parent, {.picture = picture, .position = position, .size = box});
    image->preserveAspect = true;
    return image;
}

// The size at which a picture fills as much of a box as it can without changing its shape.
glm::vec2 FittedSize(const std::shared_ptr<engine::Sprite>& sprite, const glm::vec2& box) {
    // Without a sprite, or with a zero side that would be divided by below, the whole box is used.
    if (!sprite || sprite->NativeSize().x <= 0 || sprite->NativeSize().y <= 0) return box;
    const glm::vec2 native = sprite->NativeSize();
    // The smaller ratio wins: a 400 x 100 picture in a 780 x 170 box has ratios 1.95 and 1.7, so
    // it becomes 680 x 170.
    return native * std::min(box.x / native.x, box.y / native.y);
}

// The stairs icon and the message side by side, centred as one: a short message keeps the
// icon close, and the longest translation still leaves it clear.
void AddIconAndMessage(engine::Transform* panel) {
    constexpr float kIconSize = 160, kGap = 40, kRowY = 30;
    const glm::vec2 box{780, 170};
    engine::Image* message = FittedPicture("NextStepMessage", panel,
                                           LocalizedPicture("next_step_message"), {0, kRowY}, box);
    // The message's real width is needed, not the box's, or a short message would leave a wide gap
    // beside the icon.
    const glm::vec2 size = FittedSize(message->sprite, box);
    // Left edge of the pair. With a 680 wide message the pair is 160 + 40 + 680 = 880 wide, so
    // left is -440, the icon's centre -360 and the message's centre 100; the right edge ends at
    // 440.
    const float left = -(kIconSize + kGap + size.x) / 2;
    message->GetRectTransform()->sizeDelta = size;
    message->GetRectTransform()->anchoredPosition = {left + kIconSize + kGap + size.x / 2, kRowY};
    SceneKit::CreateImage("NextStepIcon", panel,
                          {.picture = kMenu + "next_step_button",
                           .position = {left + kIconSize / 2, kRowY},
                           .size = {kIconSize, kIconSize}});
}

// A word picture on a pill button, well inside the pill's rounded face.
void AddPillLabel(const std::string& name, engine::Component* button, const std::string& key) {
    // The label ignores raycasts, so a press on the word reaches the pill beneath.
    FittedPicture(name, button->GetTransform(), LocalizedPicture(key), {0, 4}, {340, 76})
        ->raycastTarget = false;
}

void AddTitleAndPlay(MenuPageController* page, engine::Transform* content) {
    FittedPicture("Title", content, LocalizedPicture("title"), kTitlePosition, kTitleBox);
    engine::Image* play = SceneKit::CreateImage(
        "PlayButton", content,
        {.picture = kMenu + "play_button", .position = {0, -30}, .size = {360, 360}});
    play->GetGameObject()->AddComponent<ClickSound>();
    page->PlayButton = play->GetGameObject()->AddComponent<PlayButton>();
}

void AddLanguageButton(MenuPageController* page, engine::Transform* root) {
    // Hangs from the canvas's top-left corner, so x goes right and the negative y goes down into
    // the screen.
    engine::Image* frame = SceneKit::CreateImage("LanguageButton", root,
                                                 {.picture = kMenu + "language_button",
                                                  .anchor = Anchor::TopLeft,
                                                  .position = {kCornerMargin.x, -kCornerMargin.y},
                                                  .size = kLanguageButtonSize});
    frame->GetGameObject()->AddComponent<ClickSound>();
    page->LanguagesButton = frame->GetGameObject()->AddComponent<LanguagesButton>();
    auto* viewer = frame->GetGameObject()->AddComponent<LanguagesViewer>();
    // Created without a picture: UpdateImage in LanguagesViewer sets the sprite from
    // LanguageImageList.
    viewer->LanguageImage = SceneKit::CreateImage(
        "Flag", frame->GetTransform(),
        {.anchor = Anchor::TopLeft, .position = {40, -32}, .size = {160, 110}});
    // The list position must match OptionsProvider's index of the language, since UpdateImage uses
    // it directly.
    for (int i = 0; i < kFlagCount; ++i) viewer->LanguageImageList.push_back(Flag(i));
}

void AddMusicButton(engine::Transform* root) {
    // Inward from the top-right corner means left and down, hence the negated margin. No handler
    // is passed; the toggle below gets the button and its image.
    engine::Button* button = SceneKit::CreateButton("MusicButton", root,
                                                    {.picture = kMenu + "music",
                                                     .anchor = Anchor::TopRight,
                                                     .position = -kCornerMargin,
                                                     .size = kMusicButtonSize},
                                                    nullptr);
    auto* toggle = button->GetGameObject()->AddComponent<ToggleContoller>();
    toggle->SoundButton = button;
    toggle->SoundButtonImage = button->GetComponent<engine::Image>();
    // Each name is both the map key and the picture's file name, so the two change together.
    for (const char* name : {"music", "music_pressed", "music_no", "music_no_pressed"}) {
        toggle->ToggleSprites[name] = engine::Resources::LoadSprite(kMenu + name);
    }
}

void AddGrownUpRow(MenuPageController* page, engine::Transform* content) {
    auto* row =
        SceneKit::CreateRect("GrownUpRow", content, {.position = {0, -420}, .size = {700, 200}});
    // The grid sets the places, so the buttons are given none of their own. In one horizontal line
    // three buttons stand at -230, 0 and 230; with one removed, the other two stand at -115 and
    // 115. Cells of 230 leave 50 units between the 180 wide buttons.
    auto* grid = row->GetGameObject()->AddComponent<CustomUIGrid>();
    grid->cellWidth = 230;
    grid->hideInactive = true;  // a button removed from the row leaves no gap

    ChildLockButtonViewer* more =
        CreateGatedButton("MoreGamesButton", row, kMenu + "more_games_button", {0, 0}, {180, 180});
    auto* moreGames = more->GetGameObject()->AddComponent<MoreGamesViewer>();
    moreGames->UIGridContainer = grid;
    // Bound to DelayedClick, so it runs only after the hold. The Ref is tested before use in case
    // the viewer is gone.
    more->DelayedClick.Subscribe([viewer = engine::Ref<MoreGamesViewer>(moreGames)] {
        if (viewer) viewer->OnMoreGamesClicked();
    });

    // This button has no gate: it only opens the pop-up, where the button leading further is
    // gated.
    engine::Button* next = SceneKit::CreateButton(
        "NextStepButton", row, {.picture = kMenu + "next_step_button", .size = {180, 180}},
        nullptr);
    auto* nextStep = next->GetGameObject()->AddComponent<NextStepButton>();
    next->GetGameObject()->AddComponent<NextStepViewer>()->UIGridContainer = grid;
    next->onClick.Subscribe([relay = engine::Ref<NextStepButton>(nextStep)] {
        if (relay) relay->ShowPopUp();
    });
    page->NextStepButton = nextStep;

    ChildLockButtonViewer* rate =
        CreateGatedButton("RateButton", row, kMenu + "rate_button", {0, 0}, {180, 180});
    auto* rateUs = rate->GetGameObject()->AddComponent<RateUsViewer>();
    // RateUsViewer's Show asks for a rating rather than revealing the button, so the button must
    // not start hidden.
    rateUs->hideOnAwake = false;
    rateUs->UIGridContainer = grid;
    rate->DelayedClick.Subscribe([viewer = engine::Ref<RateUsViewer>(rateUs)] {
        if (viewer) viewer->Show();
    });
}

LoadActivityViewer* AddActivityButton(int number, engine::Transform* parent,
                                      const glm::vec2& position) {
    engine::Button* button = SceneKit::CreateButton(
        "Level_" + std::to_string(number), parent,
        {.picture = kMenu + "level_button", .position = position, .size = {180, 180}}, nullptr);
    auto* viewer = button->GetGameObject()->AddComponent<LoadActivityViewer>();
    viewer->hideOnAwake = false;
    viewer->Button = button;
    viewer->Background = button->GetComponent<engine::Image>();
    // The open pictures are only stored here; SetView(true), called from the pop-up's Start, puts
    // them on the images, and the digit images have no sprite before that.
    viewer->BackgroundOpen = engine::Resources::LoadSprite(kMenu + "level_button");
    const glm::vec2 digit{86, 115};
    if (number < 10) {
        // SecondNumber stays unset for one digit, and SetView skips it.
        viewer->Number = SceneKit::CreateImage("Number", button->GetTransform(), {.size = digit});
        viewer->NumberOpen = engine::Resources::LoadSprite(kDigits + std::to_string(number));
    } else {
        const glm::vec2 small{76, 101};
        viewer->Number = SceneKit::CreateImage("Number", button->GetTransform(),
                                               {.position = {-27, 0}, .size = small});
        viewer->SecondNumber = SceneKit::CreateImage("SecondNumber", button->GetTransform(),
                                                     {.position = {27, 0}, .size = small});
        // Number 14 gives 14 / 10 = 1 for the left digit and 14 % 10 = 4 for the right one; the
        // split holds up to 99.
        viewer->NumberOpen = engine::Resources::LoadSprite(kDigits + std::to_string(number / 10));
        viewer->SecondNumberOpen =
            engine::Resources::LoadSprite(kDigits + std::to_string(number % 10));
    }
    return viewer;
}

engine::GameObject* AddLevelSelection(engine::Transform* root) {
    auto* rect = SceneKit::CreateRect("LevelSelection", root, {.size = {1920, 1080}});
    auto* popUp = rect->GetGameObject()->AddComponent<LevelSelectionPopUp>();
    SceneKit::CreateVeil(rect);
    engine::Image* panel = SceneKit::CreateImage(
        "LevelPanel", rect, {.picture = kMenu + "level_panel", .size = {1400, 1000}});
    MenuBoards().Place(panel->GetRectTransform(), 0.92f, kCloseButtonOverhang);
    AddCloseButton(panel->GetRectTransform());
    constexpr int kColumns = 5;
    for (int number = 1; number <= 20; ++number) {
        // Five columns filled row by row: number 7 has column 1 and row 1, so it sits at (-240,
        // 100); number 20 ends the grid at (480, -300).
        int column = (number - 1) % kColumns, row = (number - 1) / kColumns;
        glm::vec2 position{(column - 2) * 240.0f, 300.0f - row * 200.0f};
        // Must be added in rising order: the pop-up takes slot 0 as activity 1.
        popUp->ActivityButtons.emplace_back(
            AddActivityButton(number, panel->GetTransform(), position));
    }
    return rect->GetGameObject();
}

engine::Prefab LanguageMenuPrefab() {
    // The lambda does the building, so the localized title and the flags are loaded when it runs,
    // not when the prefab is made.
    return engine::Prefab("LanguageMenu", [] {
        engine::GameObject* object = engine::GameObject::CreateUI("LanguageMenu");
        // static_cast checks nothing: it relies on CreateUI giving the object a RectTransform.
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->sizeDelta = {1920, 1080};
        auto* menu = object->AddComponent<LanguageMenu>();
        SceneKit::CreateVeil(rect);
        engine::Image* panel = SceneKit::CreateImage("LanguagePanel", rect,
                                                     {.picture = kMenu + "popup_panel",
                                                      .position = kWideBoardPosition,
                                                      .size = {1200, 800}});
        MenuBoards().Place(panel->GetRectTransform(), 1.0f, kCloseButtonOverhang);
        FittedPicture("LanguageTitle", panel->GetTransform(), LocalizedPicture("language_title"),
                      {0, 290}, {800, 120});
        AddCloseButton(panel->GetRectTransform());
        for (int i = 0; i < kFlagCount; ++i) {
            // Three by three, row by row: i = 5 has column 2 and row 1, so it sits at (300, -65).
            int column = i % 3, row = i / 3;
            glm::vec2 position{(column - 1) * 300.0f, 120.0f - row * 185.0f};
            // The light shares the slot's centre and is 40 units larger each way, so 20 units show
            // around the slot; it is made first so that the slot lies over it.
            engine::Image* light = SceneKit::CreateImage(
                "Light_" + std::to_string(i), panel->GetTransform(),
                {.picture = kMenu + "language_light", .position = position, .size = {260, 210}});
            engine::Button* slot = SceneKit::CreateButton(
                "Language_" + std::to_string(i), panel->GetTransform(),
                {.picture = kMenu + "language_slot", .position = position, .size = {220, 170}},
                nullptr);
            engine::Image* flag =
                SceneKit::CreateImage("Flag", slot->GetTransform(), {.size = {160, 110}});
            flag->sprite = Flag(i);
            flag->raycastTarget = false;
            // Button and light are added in the same pass: LanguageMenu uses one index for both
            // and for the language.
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
        SceneKit::CreateVeil(rect);
        engine::Image* panel = SceneKit::CreateImage("NextStepPanel", rect,
                                                     {.picture = kMenu + "popup_panel",
                                                      .position = kWideBoardPosition,
                                                      .size = {1200, 800}});
        // No close button sits on this board, so nothing sticks out and the overhang is 0.
        MenuBoards().Place(panel->GetRectTransform(), 1.0f, 0.0f);
        FittedPicture("NextStepTitle", panel->GetTransform(), LocalizedPicture("next_step"),
                      {0, 235}, {960, 110});
        AddIconAndMessage(panel->GetTransform());
        // Only this choice needs the press and hold. Each pill is 460 wide with its centre 250
        // from the middle, which leaves 40 units between the two.
        popUp->GetItNowButton =
            CreateGatedButton("GetItNowButton", panel->GetTransform(), kMenu + "button_pill_green",
                              {-250, -215}, {460, 150});
        AddPillLabel("GetItNowLabel", popUp->GetItNowButton.Get(), "get_it_now");
        popUp->NoThanksButton = SceneKit::CreateButton(
            "NoThanksButton", panel->GetTransform(),
            {.picture = kMenu + "button_pill_pink", .position = {250, -215}, .size = {460, 150}},
            nullptr);
        AddPillLabel("NoThanksLabel", popUp->NoThanksButton.Get(), "no_thanks");
        return object;
    });
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    engine::GameObject* root = SceneKit::CreateCanvas("MainMenu");
    auto* page = root->AddComponent<MenuPageController>();
    page->PageBaseLink = PageLinkOf("MainMenu");
    // 640 units wider than the 1920 content, so 320 more on each side cover wider screens.
    SceneKit::CreateImage("Background", root->GetTransform(),
                          {.picture = kMenu + "background", .size = {2560, 1080}});
    auto* content = SceneKit::CreateRect("Content", root->GetTransform(), {.size = {1920, 1080}});
    AddTitleAndPlay(page, content);
    // The corner buttons hang from the canvas root, so they follow its corners; the title, play
    // button and row stay in the content rect.
    AddLanguageButton(page, root->GetTransform());
    AddMusicButton(root->GetTransform());
    AddGrownUpRow(page, content);
    // Added after the other objects, so that the pop-up lies over them.
    page->LevelSelectionPopUp = AddLevelSelection(root->GetTransform());
    page->LanguagesPopUp = LanguageMenuPrefab();
    page->NextStepPopUp = NextStepPrefab();
}

}  // namespace game
