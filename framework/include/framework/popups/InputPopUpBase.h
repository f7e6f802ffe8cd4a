#pragma once

#include <string>

#include "framework/popups/TextPopUpBase.h"

namespace framework {

// A text pop-up with a text input field.
class InputPopUpBase : public TextPopUpBase {
public:
    // The ok button works only while something has been entered.
    bool BlockOkButtonIfEmpty = false;

    virtual std::string InputText() const = 0;
    virtual void SetPlaceholder(const std::string& text) = 0;
};

}  // namespace framework
