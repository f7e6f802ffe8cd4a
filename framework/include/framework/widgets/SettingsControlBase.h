#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace framework {

// A control of the settings panel holding a value of type T. The owner sets the start value
// with InitValue and learns of the user's changes through OnChange.
template <class T>
class SettingsControlBase : public engine::MonoBehaviour {
public:
    engine::Event<T> OnChange;

    const T& Value() const { return _value; }
    // Stores the value, shows it, and raises OnChange with it.
    void SetValue(T value) {
        _value = std::move(value);
        ShowValue();
        if (!OnChange.Empty()) OnChange.Raise(_value);
    }
    // Stores the value without raising anything: the start value, before the first frame.
    void InitValue(T value) {
        _value = std::move(value);
        ShowValue();
    }

protected:
    // Brings the control's element (toggle, slider) up to the value; silent.
    virtual void ShowValue() {}

    T _value{};
};

}  // namespace framework
