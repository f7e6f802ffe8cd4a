/*
 * Gives notices their common fields, the stored choice whether to show them later, and JSON
 * readers that put up with missing or mistyped values.
 */
#include "framework/notifications/NotificationBase.h"

#include <nlohmann/json.hpp>

#include "framework/application/EntryPointBase.h"
#include "framework/application/OptionsProviderBase.h"

namespace framework {

OptionsProviderBase* NotificationBase::Options() { return EntryPointBase::Options(); }

bool NotificationBase::NeedShowLater() const {
    const OptionsProviderBase* options = Options();
    // Without options no refusal can be looked up, so the notice counts as wanted.
    return !options || options->IsShowNotificationLater(NotificationId());
}

void NotificationBase::DoNotShowLater() {
    if (OptionsProviderBase* options = Options()) {
        options->ShowNotificationLater(NotificationId(), false);
    }
}

void NotificationBase::ReadCommon(const nlohmann::json& notice) {
    Id = StringAt(notice, "id");
    Type = StringAt(notice, "type");
}

// A missing key or another type gives an empty string: an id written as the number 42 reads as
// empty.
std::string NotificationBase::StringAt(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The reference points into object or to the shared empty one, so object must outlive it. The
// result is an object in either case, so calls can be chained.
const nlohmann::json& NotificationBase::ObjectAt(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!object.is_object()) return empty;
    auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : empty;
}

}  // namespace framework
