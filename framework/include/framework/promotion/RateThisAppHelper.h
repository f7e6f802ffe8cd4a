#pragma once

#include "framework/native/NativePluginFactory.h"
#include "framework/notifications/NotifyHelperBase.h"

namespace framework {

class OptionsProviderBase;

// The rating notice: from the fifth start on, until it was answered, the application's
// RateUsTemplate asks the user to rate the app. Yes (behind the parental gate) opens the store's
// rating page; later asks again at a later start; cancel never asks again.
class RateThisAppHelper : public NotifyHelperBase {
public:
    static constexpr int LaunchesBeforeAsking = 3;

    void Init() override;
    bool NeedShowPopUp() override;
    // False, and nothing stored, when there is no page or no template to open.
    bool ShowPopUp() override;
    void UnloadResoursesIfNotShowed() override { UnloadResources(); }
    // Drops the application's rating template and releases what it loaded.
    static void UnloadResources();

private:
    void Answer(bool rate, bool wasShowed);

    NativePluginFactory _nativePlugin;
    OptionsProviderBase* _options = nullptr;
};

}  // namespace framework
