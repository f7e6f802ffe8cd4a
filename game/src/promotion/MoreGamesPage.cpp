/*
 * Builds the page that offers the publisher's other apps: a veil, a board, the hub's button, an
 * empty list for the catalogue's items and a close button. BuildApp makes both the hub's button
 * and the item template, so the two look and behave alike. The page component receives the
 * template, the spacing and the icons, and the row is left for it to fill.
 */
#include "game/promotion/MoreGamesPage.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIButtonLockable.h"
#include "framework/buttons/UIButtonSimple.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/promotion/UIMoreGames.h"
#include "framework/promotion/UIMoreGamesItem.h"
#include "game/application/SceneKit.h"

namespace game {
namespace {

const std::string kMenu = "Graphics/Menu/";
const std::string kIcons = "Graphics/MoreGames/";
const glm::vec4 kOutline{0.24f, 0.17f, 0.12f, 1.0f};
const glm::vec4 kVeil{0.16f, 0.17f, 0.22f, 0.5f};
constexpr float kIconSize = 160.0f;
// The hub's button, then the row of the catalogue's five places (two related apps, a free place,
// two others), one spacing apart and centred on the board as a whole.
constexpr float kItemSpacing = 205.0f;
// The hub stands at -2.5 x 205 = -512.5. Five places centred on 102.5 run from -307.5 to 512.5, so
// all six are 205 apart and the whole is centred on 0.
constexpr float kHubX = -2.5f * kItemSpacing;
constexpr float kRowShift = 0.5f * kItemSpacing;
// Every icon the catalogue may name.
const char* const kIconNames[] = {"count_along", "kite_box",   "shape_garden",
                                  "paint_pond",  "sound_farm", "star_puzzle"};

// An icon with the app's name under it; a press and hold on the icon opens its store page.
engine::GameObject* BuildApp(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* root =
        SceneKit::CreateRect(name, parent, {.size = {kIconSize, kIconSize + 60.0f}});
    auto* item = root->GetGameObject()->AddComponent<framework::UIMoreGamesItem>();
    // The icon takes y -50 to 110 in its root and the label below it -115 to -55, which leaves 5
    // units between them.
    engine::Image* icon =
        SceneKit::CreateImage("Icon", root, {.position = {0, 30}, .size = {kIconSize, kIconSize}});
    item->Icon = icon;
    auto* button = icon->GetGameObject()->AddComponent<framework::UIButtonLockable>();
    button->UseChildLock = true;
    engine::Ref<framework::UIMoreGamesItem> self(item);
    // The reference is tested so that a click does nothing once the item is gone.
    button->Click.Subscribe([self](framework::UIButtonSimpleBase*) {
        if (self) self->GoToStore();
    });
    engine::RectTransform* labelRect = SceneKit::CreateRect(
        "Label", root,
        {.position = {0, -(kIconSize / 2.0f) - 5.0f}, .size = {kIconSize + 50.0f, 60}});
    auto* label = labelRect->GetGameObject()->AddComponent<engine::Text>();
    label->fontSize = 28;
    label->color = kOutline;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    item->Label = label;
    return root->GetGameObject();
}

// Made without a parent, since a template's copy is placed by the code that uses it.
engine::GameObject* BuildItem() { return BuildApp("Item", nullptr); }

engine::GameObject* BuildPage() {
    engine::GameObject* root = engine::GameObject::CreateUI("MoreGamesPage");
    static_cast<engine::RectTransform*>(root->GetTransform())->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = MoreGamesPage::SortingOrder;
    canvas->scaleFactor = SceneKit::CanvasScaleFactor();
    auto* page = root->AddComponent<framework::UIMoreGames>();
    page->ItemTemplate = MoreGamesPage::ItemTemplate();
    // The same constant sets kHubX and kRowShift, so the hub's button keeps its distance from the
    // row when the spacing changes.
    page->ItemSpacing = kItemSpacing;
    for (const char* icon : kIconNames)
        page->Icons.push_back(engine::Resources::LoadSprite(kIcons + icon));

    SceneKit::CreateVeil(root->GetTransform(), kVeil);
    // Low enough to stay clear of the page's corner buttons on a 4:3 screen.
    engine::Image* board = SceneKit::CreateImage(
        "Board", root->GetTransform(), {.picture = kMenu + "popup_panel", .size = {1360, 560}});
    engine::Transform* boardRect = board->GetTransform();
    page->HubButton = BuildApp("HubButton", boardRect)->GetComponent<framework::UIMoreGamesItem>();
    // BuildApp gives no position, so the hub's button is moved to its place afterwards.
    static_cast<engine::RectTransform*>(page->HubButton->GetTransform())->anchoredPosition = {kHubX,
                                                                                              0};
    // Centred on 102.5, the list spans -397.5 to 602.5, just enough for the outer icons' edges at
    // -387.5 and 592.5.
    engine::RectTransform* items = SceneKit::CreateRect(
        "ItemsList", boardRect, {.position = {kRowShift, 0}, .size = {1000, 250}});
    page->ItemsList = items->GetGameObject();
    SceneKit::CreateButton(
        "CloseButton", boardRect,
        {.picture = kMenu + "close_button",
         .anchor = {1.0f, 1.0f},
         .position = {-24, -24},
         .size = {130, 130}},
        [] {
            // Without a navigation controller the tap does nothing.
            if (auto* navigation = framework::EntryPointBase::NavigationController()) {
                navigation->GoBack();
            }
        });
    return root;
}

}  // namespace

engine::Prefab MoreGamesPage::Template() { return {"MoreGamesPage", BuildPage}; }

engine::Prefab MoreGamesPage::ItemTemplate() { return {"Item", BuildItem}; }

}  // namespace game
