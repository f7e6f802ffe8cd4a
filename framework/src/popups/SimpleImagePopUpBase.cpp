/*
 * Makes the pop-up's own transform the object that flies.
 */
#include "framework/popups/SimpleImagePopUpBase.h"

namespace framework {

engine::Transform* SimpleImagePopUpBase::ObjectForOpenCloseAnimation() const {
    return GetTransform();
}

}  // namespace framework
