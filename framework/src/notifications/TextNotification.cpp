/*
 * Turns a news notice in JSON into a text pop-up with two buttons. FromJson reads the fields, Show
 * fills the pop-up and wires the buttons, and OnOk opens the web address from the notice after
 * checking its form. Cancel only goes back.
 */
#include "framework/notifications/TextNotification.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIButtonLockableBase.h"
#include "framework/buttons/UIButtonSimpleBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/popups/TextPopUpBase.h"

namespace framework {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

void GoBack() {
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->GoBack();
    }
}

}  // namespace

std::shared_ptr<TextNotification> TextNotification::FromJson(const nlohmann::json& notice) {
    auto made = std::make_shared<TextNotification>();
    TextNotification& text = *made;
    text.ReadCommon(notice);
    // Missing objects read as empty ones, so a notice without buttons gets empty labels and an
    // empty action rather than an error.
    const nlohmann::json& data = ObjectAt(notice, "data");
    text.Title = StringAt(data, "title");
    text.Text = StringAt(data, "text");
    const nlohmann::json& ok = ObjectAt(data, "ok_button");
    text.OkText = StringAt(ok, "text");
    text.OkAction = StringAt(ok, "action");
    text.CancelText = StringAt(ObjectAt(data, "cancel_button"), "text");
    return made;
}

bool TextNotification::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithIgnoringCase(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWithIgnoringCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : address) {
        // As a signed char, a UTF-8 byte could be negative and be rejected as a control character.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool TextNotification::Show(NavigationControl& page) {
    TextPopUpBase* popUp = page.CreatePopUp();
    EntryPointBase* application = EntryPointBase::Current();
    if (!popUp || !application) return false;
    popUp->ClosedEvent.Subscribe(
        Later(this, [](TextNotification& notice) { notice.OnPopUpClosed(); }));
    popUp->SetTitle(Title);
    popUp->SetMessage(Text);
    popUp->SetButtonsCount(2, false);
    popUp->SetCancelButtonLable(CancelText);
    popUp->SetOkButtonLable(OkText);
    if (UIButtonSimpleBase* cancel = application->CreateUiButtonSimple(popUp->CancelButton.Get())) {
        // Cancelling leaves the show-later setting alone; OnOk is what switches it off.
        cancel->Click.Subscribe([](UIButtonSimpleBase*) { GoBack(); });
    }
    if (UIButtonLockableBase* ok = application->CreateUiButtonLockable(popUp->OkButton.Get())) {
        ok->UseChildLock = true;
        ok->ShowBanner = true;
        ok->Click.Subscribe(Later(this, [](TextNotification& notice) { notice.OnOk(); }));
    }
    return true;
}

void TextNotification::OnOk() {
    // Comes before the address check, so a notice with a bad action is still marked and closed,
    // and only the opening is left out.
    DoNotShowLater();
    GoBack();
    if (!IsWebAddress(OkAction)) {
        engine::Log::Warning("News: '{0}' is not a web address; nothing is opened", OkAction);
        return;
    }
    engine::Application::OpenURL(OkAction);
}

}  // namespace framework
