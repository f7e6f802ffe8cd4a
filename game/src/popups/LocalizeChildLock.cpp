/*
 * Keeps the application's child lock template in step with the language, at Start and again when
 * Update finds that the system language has changed.
 */
#include "game/popups/LocalizeChildLock.h"

#include "engine/platform/Application.h"
#include "framework/application/EntryPointBase.h"
#include "framework/localization/LocalizationManager.h"

namespace game {

const engine::Prefab& LocalizeChildLock::TemplateFor(const std::string& languageCode) const {
    if (languageCode == "ru") return ChildLockRUTemplate;
    // Supported languages besides "ru" and the default share one template; the default and
    // unsupported ones fall through to ChildLockENTemplate.
    if (languageCode != framework::LocalizationManager::DefaultLanguageCode &&
        framework::LocalizationManager::IsSupportedLanguage(languageCode)) {
        return ChildLockMultiTemplate;
    }
    return ChildLockENTemplate;
}

void LocalizeChildLock::Start() { Apply(); }

void LocalizeChildLock::Update() {
    if (_currentLanguage != engine::Application::SystemLanguage()) Apply();
}

void LocalizeChildLock::Apply() {
    _currentLanguage = engine::Application::SystemLanguage();
    framework::EntryPointBase* application = framework::EntryPointBase::Current();
    if (!application) return;
    application->ChildLockTemplate =
        TemplateFor(framework::LocalizationManager::GetCurrentLanguageExtension());
}

}  // namespace game
