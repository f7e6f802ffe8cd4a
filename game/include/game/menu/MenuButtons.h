#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

// Relays: a click on the object runs the action the page gave it.
class PlayButton : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    std::function<void()> OnPlayButtonClickAction;
    void OnPointerClick(engine::PointerEventData&) override {
        if (OnPlayButtonClickAction) OnPlayButtonClickAction();
    }
};

class LanguagesButton : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    std::function<void()> OnLanguageButtonClickAction;
    void OnPointerClick(engine::PointerEventData&) override {
        if (OnLanguageButtonClickAction) OnLanguageButtonClickAction();
    }
};

// Bound to a button's click in the scene through ShowPopUp.
class NextStepButton : public engine::MonoBehaviour {
public:
    std::function<void()> OnClickAction;
    void ShowPopUp() {
        if (OnClickAction) OnClickAction();
    }
};

}  // namespace game
