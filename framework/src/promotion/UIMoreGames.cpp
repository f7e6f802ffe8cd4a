/*
 * Fills a page with one row of items: the related apps, a free place, then the other apps. Init
 * collects both lists, AddItem makes a named copy of the template for each app, and PlaceItems
 * finds the copies by those names to position them. The hub app has its own button, shown only
 * when it resolves in this store.
 */
#include "framework/promotion/UIMoreGames.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/application/EntryPointBase.h"
#include "framework/promotion/AppData.h"
#include "framework/promotion/UIMoreGamesItem.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace framework {

void UIMoreGames::Start() {
    PopUpBase::Start();
    Init(false);
}

void UIMoreGames::Init(bool) {
    std::vector<AppBuildData> related = AppData::GetRelatedApps();
    std::vector<AppBuildData> other = AppData::GetOtherApps();
    ShowHub();
    // Both groups share one numbering, since the numbers become the item names. Two related and
    // three other apps take 1, 2, 4, 5 and 6; index ends at 7, so 6 slots are laid out.
    int index = 1;
    for (size_t i = 0; i < related.size(); ++i, ++index) {
        AddItem(index, related[i], i + 1 == related.size());
    }
    if (!related.empty() && !other.empty()) ++index;  // the free place between the groups
    for (size_t i = 0; i < other.size(); ++i, ++index) {
        AddItem(index, other[i], i + 1 == other.size());
    }
    PlaceItems(index - 1);
}

void UIMoreGames::ShowHub() {
    UIMoreGamesItem* hub = HubButton.Get();
    const EntryPointBase* application = EntryPointBase::Current();
    if (!hub || !application) return;
    std::string hubName = KiteboxApp;
    // The selector ignores its argument and returns the hub alone, so GetApps yields at most one
    // entry.
    std::vector<AppBuildData> found = AppData::GetApps(
        application->ShortName, application->BuildName,
        [hubName](const AppBuildData&) { return std::vector<std::string>{hubName}; });
    // Without the hub in this store its button stays hidden.
    hub->GetGameObject()->SetActive(!found.empty());
    if (found.empty()) return;
    engine::Log::Info("Showing kitebox");
    hub->SetIcon(found.front().Icon);
    hub->SetLabel(found.front().Name);
    hub->SetLink(found.front().Id);
}

void UIMoreGames::AddItem(int itemIndex, const AppBuildData& app, bool) {
    engine::GameObject* list = ItemsList.Get();
    if (!list || !ItemTemplate) return;
    engine::GameObject* copy =
        library::SceneObjectExtendetMethods::AddChild(list, ItemTemplate, false);
    if (!copy) return;
    std::string name = "Item ";
    name += std::to_string(itemIndex);
    copy->SetName(name);
    auto* item = copy->GetComponent<UIMoreGamesItem>();
    if (!item) {
        engine::Log::Error("More games: the item template has no UIMoreGamesItem");
        return;
    }
    // The copy must already hang under the page, because SetIcon searches its parents for the
    // icons.
    item->SetIcon(app.Icon);
    item->SetLabel(app.Name);
    item->SetLink(app.Id);
}

void UIMoreGames::PlaceItems(int slots) {
    engine::GameObject* list = ItemsList.Get();
    if (!list || slots <= 0) return;
    // Centres the row on zero: 6 slots with a spacing of 100 run from -250 to 250.
    float first = -0.5f * ItemSpacing * static_cast<float>(slots - 1);
    for (int slot = 1; slot <= slots; ++slot) {
        std::string name = "Item ";
        name += std::to_string(slot);
        // The free place has a number but no child, so the failed search leaves the gap.
        engine::Transform* child = list->GetTransform()->Find(name);
        auto* rect = child ? dynamic_cast<engine::RectTransform*>(child) : nullptr;
        if (rect)
            rect->anchoredPosition = {first + ItemSpacing * static_cast<float>(slot - 1), 0.0f};
    }
}

// Null entries are passed over and the first matching name wins.
std::shared_ptr<engine::Sprite> UIMoreGames::IconNamed(const std::string& iconName) const {
    for (const std::shared_ptr<engine::Sprite>& icon : Icons) {
        if (icon && icon->Name() == iconName) return icon;
    }
    return nullptr;
}

}  // namespace framework
