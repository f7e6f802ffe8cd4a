#pragma once

#include <memory>
#include <string>
#include <vector>

namespace framework {

// One value of an enumeration, together with the enumeration's values in their order (by
// name), so a radio-button group can list every choice. Make one with EnumValue::Of.
struct EnumValue {
    std::shared_ptr<const std::vector<std::string>> names{};  // the enumeration's values
    int index = -1;                                           // this value among them

    template <class E>
    static EnumValue Of(E value, std::shared_ptr<const std::vector<std::string>> names) {
        return {std::move(names), static_cast<int>(value)};
    }
    // Whether it names one of its enumeration's values.
    bool IsEnumValue() const {
        return names && index >= 0 && index < static_cast<int>(names->size());
    }
    const std::string& Name() const { return names->at(static_cast<size_t>(index)); }
    bool operator==(const EnumValue& other) const {
        return names == other.names && index == other.index;
    }
};

}  // namespace framework
