/*
 * Shows one app's icon and label, and opens its store page on request if the stored id passes the
 * id check.
 */
#include "framework/promotion/UIMoreGamesItem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/native/StorePages.h"
#include "framework/promotion/UIMoreGames.h"

namespace framework {

void UIMoreGamesItem::SetIcon(const std::string& iconName) {
    engine::Image* image = Icon.Get();
    if (!image) return;
    // The sprites belong to the page, so an item outside one has its sprite cleared and logs the
    // warning.
    auto* page = GetComponentInParent<UIMoreGames>();
    image->sprite = page ? page->IconNamed(iconName) : nullptr;
    if (!image->sprite) engine::Log::Warning("More games: there is no icon '{0}'", iconName);
    // The object is renamed even when no sprite was found.
    image->GetGameObject()->SetName(iconName);
}

void UIMoreGamesItem::SetLabel(const std::string& text) {
    if (engine::Text* label = Label.Get()) label->text = text;
}

void UIMoreGamesItem::GoToStore() {
    if (!StorePages::IsSafeAppId(_appId)) {
        engine::Log::Warning("More games: '{0}' is not a store id; nothing is opened", _appId);
        return;
    }
    _nativePlugin.GetNativePlugin().ShowOtherApp(_appId);
}

}  // namespace framework
