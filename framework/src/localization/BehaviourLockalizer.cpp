/*
 * Writes a value chosen by language into a named field of another component. OnEnable runs Init,
 * which finds the localizer if none is set, and GetObject picks a value that SetObject writes. A
 * target that implements ILocalizableFields is tried first, then the fixed list of engine fields.
 * Enabling the object again repeats the choice, but a language change in between is not noticed
 * here.
 */
#include "framework/localization/BehaviourLockalizer.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/application/EntryPointBase.h"
#include "framework/localization/ILocalizableFields.h"

namespace framework {
namespace {

// The engine's components have no field table of their own; these are the fields worth
// localizing.
bool SetEngineField(engine::Component* target, const std::string& name, const std::any& value) {
    // A Text or Image whose field name does not match falls through to the Graphic test, which is
    // how "color" can reach them.
    if (auto* text = dynamic_cast<engine::Text*>(target)) {
        if (name == "text") return ILocalizableFields::AssignFrom(value, text->text);
        if (name == "fontSize") return ILocalizableFields::AssignFrom(value, text->fontSize);
    }
    if (auto* image = dynamic_cast<engine::Image*>(target)) {
        if (name == "sprite") return ILocalizableFields::AssignFrom(value, image->sprite);
    }
    if (auto* graphic = dynamic_cast<engine::Graphic*>(target)) {
        if (name == "color") return ILocalizableFields::AssignFrom(value, graphic->color);
    }
    return false;
}

}  // namespace

void BehaviourLockalizer::OnEnable() { Init(); }

void BehaviourLockalizer::Init() {
    // An assigned localizer is kept. If none can be found, GetObject still returns DefaultValue,
    // so the field is written all the same.
    if (!AppLocalizer) {
        if (EntryPointBase* application = EntryPointBase::Current()) {
            AppLocalizer = application->GetComponent<framework::AppLocalizer>();
        }
    }
    if (!TargetBehaviour || TargetField.empty()) {
        engine::Log::Error("BehaviourLockalizer on '{0}': set both TargetBehaviour and TargetField",
                           GetGameObject()->Name());
        return;
    }
    SetObject(GetObject());
}

// LanguageObjectPair and LocalizationValues are parallel lists: the position of the language in
// the first selects the value in the second. If a language is listed twice, the first entry
// counts.
SerializableValue BehaviourLockalizer::GetObject() const {
    const framework::AppLocalizer* localizer = AppLocalizer.Get();
    if (!localizer || localizer->IsDefaultValues()) return DefaultValue;
    const std::string language = localizer->GetCurrentLanguage();
    auto found = std::find(LanguageObjectPair.begin(), LanguageObjectPair.end(), language);
    if (found == LanguageObjectPair.end()) return DefaultValue;
    const auto index = static_cast<size_t>(found - LanguageObjectPair.begin());
    // The lists can differ in length: with three languages and two values, the third language gets
    // DefaultValue.
    if (index >= LocalizationValues.size()) {
        engine::Log::Warning("BehaviourLockalizer on '{0}': no value for '{1}'; using the default",
                             GetGameObject()->Name(), language);
        return DefaultValue;
    }
    return LocalizationValues[index];
}

void BehaviourLockalizer::SetObject(const SerializableValue& value) {
    engine::Component* target = TargetBehaviour.Get();
    if (!target) return;
    const std::any written = value.Value();
    bool done = false;
    // An empty value is not written and is reported below like an unknown field.
    if (written.has_value()) {
        auto* fields = dynamic_cast<ILocalizableFields*>(target);
        // SetEngineField runs only if the component's own table did not take the value.
        done = (fields && fields->SetFieldByName(TargetField, written)) ||
               SetEngineField(target, TargetField, written);
    }
    if (!done) {
        engine::Log::Error(
            "BehaviourLockalizer on '{0}': '{1}' has no field '{2}' that takes a "
            "value of type {3}",
            GetGameObject()->Name(), target->GetGameObject()->Name(), TargetField,
            static_cast<int>(value.Type));
    }
}

}  // namespace framework
