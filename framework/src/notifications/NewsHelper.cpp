/*
 * Offers the fetched news notification as a provider that a NotifyManager can show. It goes on the
 * active page, and its closing is passed on through OnPopUpClosedEvent.
 */
#include "framework/notifications/NewsHelper.h"

#include "engine/core/Services.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/notifications/NotificationBase.h"

namespace framework {
namespace {
struct NewsInstance {
    // The helper must be owned by a shared_ptr, since ShowNotification calls weak_from_this.
    std::shared_ptr<NewsHelper> helper = std::make_shared<NewsHelper>();
};
}  // namespace

std::shared_ptr<NewsHelper> NewsHelper::Instance() {
    return engine::Services::Current().Get<NewsInstance>().helper;
}

bool NewsHelper::NeedShowPopUp() { return IsFetched && !IsShowed && Notification != nullptr; }

bool NewsHelper::ShowPopUp() {
    NavigationControllerBase* navigation = EntryPointBase::NavigationController();
    NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
    return page && ShowNotification(*page);
}

bool NewsHelper::ShowNotification(NavigationControl& page) {
    if (!Notification || !Notification->Show(page)) return false;
    // Set only after a successful Show, so NeedShowPopUp does not count a failed one as shown.
    IsShowed = true;
    // A strong pointer would make a cycle: the helper holds the notification, whose event would
    // hold the helper.
    std::weak_ptr<NotifyHelperBase> self = weak_from_this();
    Notification->PopUpClosed.Subscribe([self] {
        if (auto alive = self.lock()) alive->OnPopUpClosedEvent();
    });
    return true;
}

engine::Routine NewsHelper::FetchNotification() { co_await engine::NextFrame(); }

}  // namespace framework
