#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/application/SerializableValue.h"
#include "framework/localization/AppLocalizer.h"

namespace framework {

// Writes a per-language value into a field of a component each time it is enabled: a text's
// words, a picture, a colour, a number... The language is the AppLocalizer's; a language without
// an entry, or no localizer, gets DefaultValue.
//
// Fields are found by name: the engine's Text ("text", "fontSize"), Image ("sprite") and any
// Graphic ("color"), and every field a component offers through ILocalizableFields.
class BehaviourLockalizer : public engine::MonoBehaviour {
public:
    // Taken from the application object when empty.
    engine::Ref<framework::AppLocalizer> AppLocalizer;
    SerializableValue DefaultValue;
    // System languages, and at the same positions their values.
    std::vector<std::string> LanguageObjectPair;
    std::vector<SerializableValue> LocalizationValues;
    std::string TargetField;
    engine::Ref<engine::Component> TargetBehaviour;

    // Finds the localizer and writes the current language's value.
    void Init();
    // The value for the current language.
    SerializableValue GetObject() const;
    // Writes the value into TargetField of TargetBehaviour (logged when it has no such field).
    void SetObject(const SerializableValue& value);

protected:
    void OnEnable() override;
};

}  // namespace framework
