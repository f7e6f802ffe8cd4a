/*
 * Sets a header's text, and does nothing when no label is bound.
 */
#include "framework/promotion/UIMoreGamesHeader.h"

#include "engine/ui/Text.h"

namespace framework {

void UIMoreGamesHeader::SetLable(const std::string& text) {
    if (engine::Text* label = Label.Get()) label->text = text;
}

}  // namespace framework
