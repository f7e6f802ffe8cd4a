/*
 * Loads a picture for the current language, or the default language's when the first does not
 * exist.
 */
#include "game/LocalizedPictures.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "framework/LocalizationManager.h"
#include "framework/LocalizeImage.h"

namespace game {

std::shared_ptr<engine::Sprite> LocalizedPictures::Load(const std::string& name) {
    std::string path = framework::LocalizeImage::PicturePath(
        framework::LocalizationManager::GetCurrentLanguageExtension(), name);
    if (!engine::Resources::Exists(path)) {
        path = framework::LocalizeImage::PicturePath(
            framework::LocalizationManager::DefaultLanguageCode, name);
    }
    // The default path is not checked beforehand, so a picture missing there too is left to
    // LoadSprite.
    return engine::Resources::LoadSprite(path);
}

}  // namespace game
