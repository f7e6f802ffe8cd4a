#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>
#include "engine/core/Event.h"

namespace framework {

class NavigationControl;
class OptionsProviderBase;

// One notice from the news list: what it shows and how. PopUpClosed is raised when its pop-up
// has gone. Notices live in shared pointers, so a pop-up that outlives its notice finds it gone.
class NotificationBase : public std::enable_shared_from_this<NotificationBase> {
public:
    static constexpr const char* NotificationPrefix = "notification_";

    virtual ~NotificationBase() = default;

    engine::Event<> PopUpClosed;
    std::string Type;
    std::string Id;

    // The settings store the notices keep their "show later" answers in.
    static OptionsProviderBase* Options();

    virtual void OnPopUpClosed() { PopUpClosed.Raise(); }
    // Opens the notice's pop-up on `page`; false when there was nothing to show.
    virtual bool Show(NavigationControl& page) = 0;

    std::string NotificationId() const { return NotificationPrefix + Id; }
    // True until the user took the notice's offer (and always without a settings store).
    bool NeedShowLater() const;
    void DoNotShowLater();

protected:
    // Runs `step` on this notice if it still exists.
    template <class TNotice, class Step>
    static auto Later(TNotice* notice, Step step) {
        std::weak_ptr<NotificationBase> weak = notice->weak_from_this();
        return [weak, step](auto&&...) {
            if (auto alive = weak.lock()) step(static_cast<TNotice&>(*alive));
        };
    }
    // "id" and "type" of a notice's JSON object.
    void ReadCommon(const nlohmann::json& notice);
    // The string, or the object, under `key`; empty when it is missing or of another type.
    static std::string StringAt(const nlohmann::json& object, const char* key);
    static const nlohmann::json& ObjectAt(const nlohmann::json& object, const char* key);
};

}  // namespace framework
