#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/native/NativePluginFactory.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace framework {

// One app on the more-games page: its icon and name; its button opens the app's store page.
class UIMoreGamesItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Image> Icon;

    // The picture of that name from the more-games page the item is listed on.
    void SetIcon(const std::string& iconName);
    void SetLabel(const std::string& text);
    void SetLink(const std::string& appId) { _appId = appId; }
    const std::string& Link() const { return _appId; }
    // Opens the store page of the linked app; an id that cannot be a store id opens nothing.
    void GoToStore();

private:
    NativePluginFactory _nativePlugin;
    std::string _appId;
};

}  // namespace framework
