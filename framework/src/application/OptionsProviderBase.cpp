/*
 * Keeps typed settings in the preferences store. Each setting takes two entries, the value and the
 * name of its type: the Save functions write the value, then WriteType adds the type and saves the
 * store. GetValueOrDefault reads the type entry to choose the matching Load function, and gives
 * the default when either entry is missing. The named settings at the end, such as the launch
 * count, are built on Save, Get and ContainsPref.
 */
#include "framework/application/OptionsProviderBase.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace framework {

// Only a reference is kept, so the store must outlive this object.
OptionsProviderBase::OptionsProviderBase(engine::Preferences& store) : store_(store) {}

std::string OptionsProviderBase::PropKey(const std::string& propertyName) {
    return propertyName + ValueSufix;
}

std::string OptionsProviderBase::TypeKey(const std::string& propertyName) {
    return propertyName + TypeSufix;
}

bool OptionsProviderBase::ContainsPref(const std::string& propertyName) const {
    // A value without its type entry counts as not set, since nothing would tell how to read it.
    return store_.HasKey(PropKey(propertyName)) && store_.HasKey(TypeKey(propertyName));
}

void OptionsProviderBase::Save(const std::string& propertyName, const OptionValue& value) {
    // The type held in the variant picks the function at compile time. A type without a branch
    // would be dropped silently, so a new one needs a branch here and a type name in
    // GetValueOrDefault.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) SaveInt(propertyName, v);
            else if constexpr (std::is_same_v<T, float>) SaveFloat(propertyName, v);
            else if constexpr (std::is_same_v<T, std::string>) SaveString(propertyName, v);
            else if constexpr (std::is_same_v<T, bool>) SaveBoolean(propertyName, v);
            else if constexpr (std::is_same_v<T, char16_t>) SaveChar(propertyName, v);
            else if constexpr (std::is_same_v<T, DateTime>) SaveDateTime(propertyName, v);
        },
        value);
}

OptionValue OptionsProviderBase::GetValueOrDefault(const std::string& propertyName,
                                                   const OptionValue& defaultValue) const {
    if (!ContainsPref(propertyName)) return defaultValue;
    std::string typeName = store_.GetString(TypeKey(propertyName));
    if (typeName.empty()) return defaultValue;
    // The stored type decides, not the default's: a setting saved as a float and asked for with an
    // int default comes back as a float.
    if (typeName == IntType) return LoadInt(propertyName);
    if (typeName == FloatType) return LoadFloat(propertyName);
    if (typeName == StringType) return LoadString(propertyName);
    if (typeName == BooleanType) return LoadBoolean(propertyName);
    if (typeName == CharType) return LoadChar(propertyName);
    if (typeName == DateTimeType) return LoadDateTime(propertyName);
    engine::Log::Error("GetValueOrDefault: typeName " + typeName + " is not suported.");
    return defaultValue;
}

// Called after the value has been set, so the one store_.Save() covers both entries.
void OptionsProviderBase::WriteType(const std::string& propertyName, const char* typeName) {
    store_.SetString(TypeKey(propertyName), typeName);
    store_.Save();
}

void OptionsProviderBase::SaveInt(const std::string& propertyName, int value) {
    store_.SetInt(PropKey(propertyName), value);
    WriteType(propertyName, IntType);
}

void OptionsProviderBase::SaveFloat(const std::string& propertyName, float value) {
    store_.SetFloat(PropKey(propertyName), value);
    WriteType(propertyName, FloatType);
}

void OptionsProviderBase::SaveString(const std::string& propertyName, const std::string& value) {
    store_.SetString(PropKey(propertyName), value);
    WriteType(propertyName, StringType);
}

void OptionsProviderBase::SaveBoolean(const std::string& propertyName, bool value) {
    // Stored as an int; LoadBoolean takes 1 as true and anything else as false.
    store_.SetInt(PropKey(propertyName), value ? 1 : 0);
    WriteType(propertyName, BooleanType);
}

void OptionsProviderBase::SaveChar(const std::string& propertyName, char16_t value) {
    // Stored as the character's UTF-8 text, one character long.
    std::string text;
    if (value < 0x80) {
        text += static_cast<char>(value);
    } else if (value < 0x800) {
        // Two bytes: U+00E9 gives 0xC0 | 0x03 = 0xC3 and 0x80 | 0x29 = 0xA9.
        text += static_cast<char>(0xC0 | (value >> 6));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        // Three bytes: U+20AC gives 0xE2, 0x82, 0xAC. Half of a surrogate pair is written the same
        // way, and LoadChar turns it back into the same value.
        text += static_cast<char>(0xE0 | (value >> 12));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    }
    store_.SetString(PropKey(propertyName), text);
    WriteType(propertyName, CharType);
}

void OptionsProviderBase::SaveDateTime(const std::string& propertyName, DateTime value) {
    store_.SetString(PropKey(propertyName), FormatDateTime(value));
    WriteType(propertyName, DateTimeType);
}

int OptionsProviderBase::LoadInt(const std::string& propertyName) const {
    return store_.GetInt(PropKey(propertyName));
}

float OptionsProviderBase::LoadFloat(const std::string& propertyName) const {
    return store_.GetFloat(PropKey(propertyName));
}

std::string OptionsProviderBase::LoadString(const std::string& propertyName) const {
    return store_.GetString(PropKey(propertyName));
}

bool OptionsProviderBase::LoadBoolean(const std::string& propertyName) const {
    return store_.GetInt(PropKey(propertyName)) == 1;
}

char16_t OptionsProviderBase::LoadChar(const std::string& propertyName) const {
    std::string text = store_.GetString(PropKey(propertyName));
    if (text.empty()) return u'\0';
    // Read as unsigned, because a plain char may be negative from 0x80 up and would fail the
    // comparison below.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(0);
    if (first < 0x80) return first;
    // The size check keeps a text cut short from being read past its end. 0xC3 0xA9 gives (0x03 <<
    // 6) | 0x29 = 0xE9.
    if ((first & 0xE0) == 0xC0 && text.size() >= 2) {
        return static_cast<char16_t>(((first & 0x1F) << 6) | (byte(1) & 0x3F));
    }
    if ((first & 0xF0) == 0xE0 && text.size() >= 3) {
        return static_cast<char16_t>(((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) |
                                     (byte(2) & 0x3F));
    }
    // Reached by a sequence cut short, a stray continuation byte, or a four-byte character, which
    // does not fit into char16_t.
    return u'\0';
}

DateTime OptionsProviderBase::LoadDateTime(const std::string& propertyName) const {
    DateTime value{};
    std::string text = store_.GetString(PropKey(propertyName));
    // ParseDateTime writes the value only on success, so unreadable text leaves the epoch, the
    // start of 1970 in UTC.
    if (!ParseDateTime(text, value)) {
        engine::Log::Warning("'{0}' holds no readable date and time: '{1}'", propertyName, text);
    }
    return value;
}

std::string OptionsProviderBase::FormatDateTime(DateTime value) {
    std::time_t seconds = value.time_since_epoch().count();
    std::tm local{};
    // The text is local time without a zone, so it names another moment if it is read back under a
    // different time zone.
    localtime_r(&seconds, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    return out.str();
}

bool OptionsProviderBase::ParseDateTime(const std::string& text, DateTime& value) {
    // Exactly the form FormatDateTime writes: each 0 stands for one digit.
    constexpr std::string_view form = "0000-00-00 00:00:00";
    // With the length settled first, the fixed positions used below are all inside the text.
    if (text.size() != form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (form[i] == '0' ? !digit : text[i] != form[i]) return false;
    }
    // Relies on the check above for digits at these positions: for "2024-03-17", number(8, 2)
    // reads 1, then 1 * 10 + 7 = 17.
    auto number = [&](size_t from, size_t count) {
        int result = 0;
        for (size_t i = from; i < from + count; ++i) result = result * 10 + (text[i] - '0');
        return result;
    };
    int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    std::chrono::year_month_day date{std::chrono::year(year),
                                     std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day))};
    // mktime would quietly turn 30 February into a day in March, so impossible dates are refused
    // before it runs.
    if (year < FirstDateTimeYear || year > LastDateTimeYear || !date.ok() || hour > 23 ||
        minute > 59 || second > 59) {
        return false;
    }
    std::tm local{};
    // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // The text does not say whether daylight saving applied, so mktime has to work it out.
    local.tm_isdst = -1;
    // mktime's -1 is also one second before 1970; it fills in the weekday only when it succeeds.
    local.tm_wday = -1;
    std::time_t seconds = std::mktime(&local);
    if (local.tm_wday < 0) return false;
    value = DateTime{std::chrono::seconds(seconds)};
    return true;
}

// A store without the setting counts as no launches yet.
int OptionsProviderBase::LaunchCount() const { return Get<int>(LaunchCountName, 0); }
void OptionsProviderBase::SetLaunchCount(int count) { Save(LaunchCountName, count); }

bool OptionsProviderBase::MbRateWasShowed() const { return Get<bool>(MbRateWasShowedName, false); }
void OptionsProviderBase::SetMbRateWasShowed(bool showed) { Save(MbRateWasShowedName, showed); }

DateTime OptionsProviderBase::FirstLaunch() {
    // The first call stores the current time; later calls find it and leave it alone. The time is
    // cut to whole seconds, as the stored text holds no fractions.
    if (!ContainsPref(FirstLaunchName)) {
        Save(FirstLaunchName,
             std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
    }
    // Read back from the store even on the first call, so that one gets its answer the same way as
    // later ones.
    return Get<DateTime>(FirstLaunchName, DateTime{});
}

bool OptionsProviderBase::IsShowNotificationLater(const std::string& notificationId) const {
    // True until ShowNotificationLater has stored false for this id; each id has a setting of its
    // own.
    return Get<bool>(NotificationLater + notificationId, true);
}

void OptionsProviderBase::ShowNotificationLater(const std::string& notificationId, bool show) {
    Save(NotificationLater + notificationId, show);
}

bool OptionsProviderBase::IsPromoShown(const std::string& name) const {
    // A promo that was never marked counts as not shown.
    return Get<bool>(PromoPrefix + name, false);
}

void OptionsProviderBase::MarkPromoAsShown(const std::string& name) {
    Save(PromoPrefix + name, true);
}

}  // namespace framework
