#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/notifications/NotificationBase.h"

namespace framework {

// A message with a title, a cancel button and an ok button behind the parental gate that opens
// an address.
class TextNotification : public NotificationBase {
public:
    std::string Title;
    std::string Text;
    std::string OkText;
    // The address the ok button opens: only a web address (http or https) is ever opened.
    std::string OkAction;
    std::string CancelText;

    // From a notice's JSON object; keys that are missing or of another type stay empty.
    static std::shared_ptr<TextNotification> FromJson(const nlohmann::json& notice);
    // An http or https address with a host and no spaces or control characters.
    static bool IsWebAddress(std::string_view address);

    bool Show(NavigationControl& page) override;
    // The ok button's step once the gate is passed.
    void OnOk();
};

}  // namespace framework
