#pragma once

#include <any>
#include <string>

namespace framework {

// A component whose fields a BehaviourLockalizer may write by name:
//
//   bool SetFieldByName(const std::string& name, const std::any& value) override {
//       if (name == "caption") return AssignFrom(value, caption);
//       return false;
//   }
//
// The engine's own Text, Image and Graphic fields are known without it (see BehaviourLockalizer).
class ILocalizableFields {
public:
    virtual ~ILocalizableFields() = default;
    // Writes `value` into the named field; false when there is no such field or the value is of
    // another type than the field's.
    virtual bool SetFieldByName(const std::string& fieldName, const std::any& value) = 0;

    // Writes `value` into `field` when it holds a T; false otherwise.
    template <class T>
    static bool AssignFrom(const std::any& value, T& field) {
        const T* typed = std::any_cast<T>(&value);
        if (!typed) return false;
        field = *typed;
        return true;
    }
};

}  // namespace framework
