#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/notifications/NotifyHelperBase.h"

namespace framework {

// Shows its providers' notices one after another, highest priority first, each after the
// previous pop-up has closed: every required notice and at most one optional one per run.
class NotifyManager {
public:
    virtual ~NotifyManager() = default;

    static constexpr int MaxOptionalSequentCount = 1;

    std::vector<std::shared_ptr<NotifyHelperBase>> Notifies;

    // Whether a notice pop-up of any manager is open.
    static bool PopUpIsShowing();

    // Initialises every provider and follows its closing pop-up to the next notice.
    void Init();
    // The chain's start; later calls do nothing.
    void ShowPopUps() { ShowPopUps(true); }
    virtual void ShowPopUps(bool runOnlyOnce);
    void ResetShowsCounter() { _showedOptionalSequentallyCount = 1; }
    void UnloadUnshowedResources();

private:
    static void SetPopUpIsShowing(bool showing);
    // The provider to show next: the highest priority, the later one of equals; null for none.
    std::shared_ptr<NotifyHelperBase> NextToShow() const;

    int _showedOptionalSequentallyCount = 1;
    bool _isFirstPopupShown = false;
    // Every provider ever listed: a shown one leaves Notifies but must outlive its pop-up.
    std::vector<std::shared_ptr<NotifyHelperBase>> _initialised;
    std::vector<engine::ScopedConnection<>> _closedConnections;
};

}  // namespace framework
