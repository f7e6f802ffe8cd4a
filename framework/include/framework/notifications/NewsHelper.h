#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "framework/notifications/NotifyHelperBase.h"

namespace framework {

class NavigationControl;
class NotificationBase;

// The news provider: one notice from the news list, shown at most once per run. The fetch
// requests nothing, so as the game stands it never has a notice to show.
class NewsHelper : public NotifyHelperBase {
public:
    // The one instance of the running engine.
    static std::shared_ptr<NewsHelper> Instance();

    bool IsShowed = false;
    bool IsFetched = false;
    std::shared_ptr<NotificationBase> Notification;

    void Init() override {}
    bool ShowPopUp() override;
    bool NeedShowPopUp() override;
    void UnloadResoursesIfNotShowed() override {}

    // Ends on the frame after it starts: no request leaves the device, no address is built.
    static engine::Routine FetchNotification();
    // Opens the notice on `page`; false without a notice or when it showed nothing.
    bool ShowNotification(NavigationControl& page);
};

}  // namespace framework
