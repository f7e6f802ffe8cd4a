#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopUpBase.h"
#include "game/popups/ChildLockButtonViewer.h"

namespace game {

// Offers the maker's next learning app: "get it now" (behind the parental gate)
// opens its store page; "no thanks" closes the pop-up.
class NextStepPopUp : public framework::PopUpBase {
public:
    engine::Ref<ChildLockButtonViewer> GetItNowButton;
    engine::Ref<engine::Button> NoThanksButton;
    // The store identifier of the next app (a setting of the build).
    std::string NextAppStoreId = "org.countalong.shapes";

    void OnGetItButtonClicked();
    // Closes, then the pop-up's object goes.
    void Close(std::function<void()> onComplete) override;

protected:
    void Start() override;
};

}  // namespace game
