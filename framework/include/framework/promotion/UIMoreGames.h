#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/promotion/UIMoreGamesBase.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace framework {

class UIMoreGamesItem;

// The more-games page as a row of app buttons: the related apps, a free place, the other apps;
// the hub app has a button of its own. Items are laid out by their index.
class UIMoreGames : public UIMoreGamesBase {
public:
    // Receives the items.
    engine::Ref<engine::GameObject> ItemsList;
    // The app icons, looked up by picture name.
    std::vector<std::shared_ptr<engine::Sprite>> Icons;
    engine::Ref<UIMoreGamesItem> HubButton;
    // Design units from one item index to the next.
    float ItemSpacing = 250.0f;

    void AddItem(int itemIndex, const AppBuildData& app, bool isLast) override;
    void AddHeader(const std::string&, int) override {}
    void AddEmptySpace() override {}
    void Init(bool showKitebox) override;
    std::shared_ptr<engine::Sprite> IconNamed(const std::string& iconName) const;

protected:
    void Start() override;

private:
    // The hub app on its own button.
    void ShowHub();
    // Centres the row of `slots` item indexes.
    void PlaceItems(int slots);
};

}  // namespace framework
