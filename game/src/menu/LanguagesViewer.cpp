/*
 * Shows the picture of the current numbers language; when the options, the image or a matching
 * list entry is missing, the old picture stays.
 */
#include "game/menu/LanguagesViewer.h"

#include "game/application/ApplicationRoot.h"
#include "game/application/OptionsProvider.h"

namespace game {

void LanguagesViewer::UpdateImage() {
    OptionsProvider* options = ApplicationRoot::AppOptions();
    if (!options || !LanguageImage) return;
    int index = OptionsProvider::IndexOfSoundsPath(options->NumbersLanguage());
    if (index < 0 || static_cast<size_t>(index) >= LanguageImageList.size()) return;
    LanguageImage->sprite = LanguageImageList[static_cast<size_t>(index)];
}

}  // namespace game
