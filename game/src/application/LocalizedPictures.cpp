/*
 * Loads a picture in the current language, or in the default language when the current one has no
 * such file.
 */
#include "game/application/LocalizedPictures.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizeImage.h"

namespace game {

std::shared_ptr<engine::Sprite> LocalizedPictures::Load(const std::string& name) {
    std::string path = framework::LocalizeImage::PicturePath(
        framework::LocalizationManager::GetCurrentLanguageExtension(), name);
    // Only the first path is tested; if the default picture is absent as well, the result is
    // whatever LoadSprite gives.
    if (!engine::Resources::Exists(path)) {
        path = framework::LocalizeImage::PicturePath(
            framework::LocalizationManager::DefaultLanguageCode, name);
    }
    return engine::Resources::LoadSprite(path);
}

}  // namespace game
