#pragma once

#include <memory>
#include <string>

#include "framework/notifications/NotificationBase.h"

namespace engine {
class Texture;
}

namespace framework {

// A picture advertising another app: a close button, and a yes button behind the parental gate
// that opens the app's store page.
class ImageNotification : public NotificationBase {
public:
    // The advertised app's store ids; only a store id of the bridge's shape is ever opened.
    std::string FreePackage;
    std::string PaidPackage;
    std::string Prefix;
    std::string BackgroundUrl;
    std::shared_ptr<engine::Texture> Background;

    static std::shared_ptr<ImageNotification> FromJson(const nlohmann::json& notice);

    // Without a Background picture nothing is opened and the answer is false.
    bool Show(NavigationControl& page) override;
    // The yes button's step once the gate is passed.
    void OnYes();
};

}  // namespace framework
