/*
 * Shows the picture that matches the interface language, using the object's own name as the
 * picture's name. Awake caches the components and Start reads the scale factor; from then on
 * Update watches the system language. Each refresh runs ChangeAtlas, which loads and shows the
 * picture, and then UpdateImage, which sizes the rect to it.
 */
#include "framework/localization/LocalizeImage.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/layout/GraphicCoefficient.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/resources/AssetBundleManifest.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {

std::string LocalizeImage::PicturePath(const std::string& languageCode,
                                       const std::string& imageName) {
    // No separator is added after LocalizedTexturesFolder, so it must end with one itself. Code
    // "en" and name "Title" append "en/Title".
    return LocalizedTexturesFolder + languageCode + "/" + imageName;
}

void LocalizeImage::Awake() {
    _cashedImage = GetComponent<engine::Image>();
    _cashedRectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!_cashedImage) {
        engine::Log::Error("LocalizeImage on '{0}' has no Image to show its picture in",
                           GetGameObject()->Name());
    }
}

void LocalizeImage::Start() {
    // Read before UpdateImage, which divides by it.
    _scaleCoef = GraphicCoefficient::GetCoefficient();
    ChangeAtlas();
    UpdateImage();
}

void LocalizeImage::Update() {
    const std::string language = engine::Application::SystemLanguage();
    // The comparison keeps loading out of ordinary frames. Start does not record a language, so
    // the first Update loads again if _currentLanguage does not already match.
    if (_currentLanguage == language) return;
    _currentLanguage = language;
    ChangeAtlas();
    UpdateImage();
}

// Forces a refresh even if the system language is unchanged.
void LocalizeImage::ChangeLocalization() {
    ChangeAtlas();
    UpdateImage();
}

void LocalizeImage::ChangeAtlas() {
    // Show uses the image without a test, so this check must come first.
    if (!_cashedImage) return;
    const std::string& name = GetGameObject()->Name();
    // The name becomes part of a path: it must stay one file name inside the language's folder.
    if (!AssetBundleManifest::IsSafeBundleName(name)) {
        engine::Log::Error("LocalizeImage: '{0}' cannot name a localized picture", name);
        // Clears the previous picture too, so an unusable name does not leave an old one on show.
        Show(nullptr, name);
        return;
    }
    const std::string path = PicturePath(LocalizationManager::GetCurrentLanguageExtension(), name);
    Show(LoadPicture(path), path);
}

std::shared_ptr<engine::Sprite> LocalizeImage::LoadPicture(const std::string& path) const {
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    if (!loader) {
        engine::Log::Warning(
            "LocalizeImage: no resource loader yet; '{0}' comes from the built-in store", path);
        return engine::Resources::LoadSprite(path);
    }
    try {
        // A loader failure derived from std::exception becomes a null picture, which Show handles
        // by hiding the image.
        return loader->LoadSprite(path);
    } catch (const std::exception& error) {
        // The bundle loader throws for a missing picture; a missing word picture must not stop
        // the page.
        engine::Log::Warning("LocalizeImage: {0}", error.what());
        return nullptr;
    }
}

void LocalizeImage::Show(const std::shared_ptr<engine::Sprite>& picture, const std::string& path) {
    engine::Image* image = _cashedImage.Get();
    image->sprite = picture;
    if (!picture) {
        // Without a picture the image would draw a plain white block.
        engine::Log::Warning("LocalizeImage: no picture at '{0}'; '{1}' shows nothing", path,
                             GetGameObject()->Name());
        // Only an image that was enabled is hidden and marked. One that was already disabled
        // elsewhere is therefore not switched on when a picture arrives.
        if (image->IsEnabled()) {
            image->SetEnabled(false);
            hiddenForMissingPicture_ = true;
        }
    } else if (hiddenForMissingPicture_) {
        image->SetEnabled(true);
        hiddenForMissingPicture_ = false;
    }
}

void LocalizeImage::UpdateImage() {
    engine::Image* image = _cashedImage.Get();
    engine::RectTransform* rect = _cashedRectTransform.Get();
    if (!SetNativeSize || !image || !image->sprite || !rect) return;
    // Must precede the division, which works on the rect's current size: with a factor of 2, a
    // rect that is 200 x 100 after this call ends at 100 x 50.
    image->SetNativeSize();
    // The scaling rules' factor is the one the pictures were drawn larger by.
    if (_scaleCoef > 0.0f) rect->SetSize(rect->Size() / _scaleCoef);
}

}  // namespace framework
