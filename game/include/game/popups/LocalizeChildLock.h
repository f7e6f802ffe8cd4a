#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace game {

// Gives the application the parental-gate banner of the interface language: the Russian one for
// "ru", the one for other languages for every other supported code but "en", the English one
// otherwise. It follows the device language while the game runs; buttons take the banner
// template when they start.
class LocalizeChildLock : public engine::MonoBehaviour {
public:
    engine::Prefab ChildLockENTemplate;
    engine::Prefab ChildLockRUTemplate;
    engine::Prefab ChildLockMultiTemplate;

    // The template for an interface-language code.
    const engine::Prefab& TemplateFor(const std::string& languageCode) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    std::optional<std::string> _currentLanguage;
};

}  // namespace game
