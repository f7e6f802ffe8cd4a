/*
 * Makes the layout object the part that flies, and treats the pop-up's sibling index as its depth.
 */
#include "framework/popups/TextPopUpBase.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace framework {

engine::Transform* TextPopUpBase::ObjectForOpenCloseAnimation() const {
    engine::GameObject* layout = PopUpLayout.Get();
    return layout ? layout->GetTransform() : nullptr;
}

int TextPopUpBase::Depth() const { return static_cast<int>(GetTransform()->GetSiblingIndex()); }

void TextPopUpBase::SetDepth(int depth) {
    // Raised to 0 first, since a negative depth would wrap to a huge index in the cast.
    GetTransform()->SetSiblingIndex(static_cast<size_t>(std::max(depth, 0)));
}

}  // namespace framework
