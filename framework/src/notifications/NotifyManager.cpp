/*
 * Shows pop-ups from a list of providers one after another, highest priority first. Init must run
 * once Notifies is filled; it hooks each provider's closed event, which clears the shared showing
 * flag and calls ShowPopUps for the next. When nothing is left to show, or the limit on optional
 * ones is passed, the remaining providers unload their resources.
 */
#include "framework/notifications/NotifyManager.h"

#include <algorithm>

#include "engine/core/Services.h"

namespace framework {
namespace {
// Shared by both managers, and reset with the engine's services.
struct NoticeShowing {
    bool showing = false;
};
NoticeShowing& Showing() { return engine::Services::Current().Get<NoticeShowing>(); }
}  // namespace

bool NotifyManager::PopUpIsShowing() { return Showing().showing; }

void NotifyManager::SetPopUpIsShowing(bool showing) { Showing().showing = showing; }

void NotifyManager::Init() {
    ResetShowsCounter();
    for (const std::shared_ptr<NotifyHelperBase>& notify : Notifies) {
        if (!notify) continue;
        notify->Init();
        // ShowPopUps erases providers from Notifies; this second list keeps them alive while their
        // pop-ups are open.
        _initialised.push_back(notify);
        _closedConnections.emplace_back(notify->PopUpClosedEvent, [this] {
            SetPopUpIsShowing(false);
            ShowPopUps(false);
        });
    }
}

std::shared_ptr<NotifyHelperBase> NotifyManager::NextToShow() const {
    std::shared_ptr<NotifyHelperBase> chosen;
    for (const std::shared_ptr<NotifyHelperBase>& notify : Notifies) {
        if (!notify || !notify->NeedShowPopUp()) continue;
        // On equal priority the later entry wins: of 1, 3, 3 the last is chosen.
        if (!chosen || notify->Priority >= chosen->Priority) chosen = notify;
    }
    return chosen;
}

void NotifyManager::ShowPopUps(bool runOnlyOnce) {
    if (runOnlyOnce && _isFirstPopupShown) return;
    _isFirstPopupShown = true;
    // A provider that shows nothing hands on at once: a loop, not recursion, walks past them.
    while (true) {
        std::shared_ptr<NotifyHelperBase> next = NextToShow();
        // From a count of 0 and a maximum of 2, three optional pop-ups are shown; at 3 the showing
        // stops, whatever the status of next.
        if (!next || _showedOptionalSequentallyCount > MaxOptionalSequentCount) {
            UnloadUnshowedResources();
            return;
        }
        // Erased before it is tried, so a provider gets one chance and the loop must end, as each
        // pass shortens the list.
        std::erase(Notifies, next);
        if (!next->ShowPopUp()) {
            SetPopUpIsShowing(false);
            continue;
        }
        SetPopUpIsShowing(true);
        if (next->Status == NotifyStatus::Optional) ++_showedOptionalSequentallyCount;
        return;
    }
}

void NotifyManager::UnloadUnshowedResources() {
    for (const std::shared_ptr<NotifyHelperBase>& notify : Notifies) {
        if (notify) notify->UnloadResoursesIfNotShowed();
    }
}

}  // namespace framework
