#pragma once

#include <chrono>
#include <string>
#include <variant>

namespace engine {
class Preferences;
}

namespace framework {

// A local date and time, kept to the second.
using DateTime = std::chrono::sys_seconds;

// A value of one of the six kinds a setting can hold; monostate is "no value".
using OptionValue = std::variant<std::monostate, int, float, std::string, bool, char16_t, DateTime>;

// Typed persistent settings over the platform preference store. A setting N
// occupies the entries N + "Value" and N + "Type"; every write goes to the store
// and is flushed at once, and every read goes to the store (no cache).
class OptionsProviderBase {
public:
    static constexpr const char* MbRateWasShowedName = "MBRateWasShowed";
    static constexpr const char* FirstLaunchName = "FirstLaunch";
    static constexpr const char* LaunchCountName = "LaunchCount";
    static constexpr const char* NotificationLater = "NotificationLater";
    static constexpr const char* PromoPrefix = "Promotion";
    static constexpr const char* IntType = "Int";
    static constexpr const char* FloatType = "Float";
    static constexpr const char* StringType = "String";
    static constexpr const char* BooleanType = "Boolean";
    static constexpr const char* CharType = "Char";
    static constexpr const char* DateTimeType = "DateTime";
    static constexpr const char* ValueSufix = "Value";
    static constexpr const char* TypeSufix = "Type";

    explicit OptionsProviderBase(engine::Preferences& store);
    virtual ~OptionsProviderBase() = default;

    static std::string PropKey(const std::string& propertyName);
    static std::string TypeKey(const std::string& propertyName);
    bool ContainsPref(const std::string& propertyName) const;

    // Stores a value by its kind; an empty value is ignored.
    void Save(const std::string& propertyName, const OptionValue& value);
    // The stored value, typed by its type entry, or the default.
    OptionValue GetValueOrDefault(const std::string& propertyName,
                                  const OptionValue& defaultValue) const;

    void SaveInt(const std::string& propertyName, int value);
    void SaveFloat(const std::string& propertyName, float value);
    void SaveString(const std::string& propertyName, const std::string& value);
    void SaveBoolean(const std::string& propertyName, bool value);
    void SaveChar(const std::string& propertyName, char16_t value);
    void SaveDateTime(const std::string& propertyName, DateTime value);

    int LoadInt(const std::string& propertyName) const;
    float LoadFloat(const std::string& propertyName) const;
    std::string LoadString(const std::string& propertyName) const;
    bool LoadBoolean(const std::string& propertyName) const;
    char16_t LoadChar(const std::string& propertyName) const;
    DateTime LoadDateTime(const std::string& propertyName) const;

    int LaunchCount() const;
    void SetLaunchCount(int count);
    bool MbRateWasShowed() const;
    void SetMbRateWasShowed(bool showed);
    // Stored on the first read, then always the same.
    DateTime FirstLaunch();
    bool IsShowNotificationLater(const std::string& notificationId) const;
    void ShowNotificationLater(const std::string& notificationId, bool show);
    bool IsPromoShown(const std::string& name) const;
    void MarkPromoAsShown(const std::string& name);

    // The years a date and time may fall in: the system clock counts nanoseconds, which reach
    // from 1677-09 to 2262-04.
    static constexpr int FirstDateTimeYear = 1678;
    static constexpr int LastDateTimeYear = 2261;
    // The text form of a local date and time, "YYYY-MM-DD hh:mm:ss", as written and read back.
    // Only that whole form, of a real moment in the years above, is read; otherwise false and
    // `value` is left as it was.
    static std::string FormatDateTime(DateTime value);
    static bool ParseDateTime(const std::string& text, DateTime& value);

protected:
    // Typed read with a default, for the typed properties.
    template <class T>
    T Get(const std::string& propertyName, T defaultValue) const {
        OptionValue value = GetValueOrDefault(propertyName, defaultValue);
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        return defaultValue;
    }
    engine::Preferences& Store() const { return store_; }

private:
    void WriteType(const std::string& propertyName, const char* typeName);
    engine::Preferences& store_;
};

}  // namespace framework
