/*
 * Switches the object's local scale between 1 on each axis and the configured ScaleValue.
 */
#include "framework/layout/LocalScaler.h"

#include "engine/scene/Transform.h"

namespace framework {

void LocalScaler::SetDefaultScale() { GetTransform()->SetLocalScale(glm::vec3(1.0f)); }

void LocalScaler::SetCustomScale() { GetTransform()->SetLocalScale(ScaleValue); }

}  // namespace framework
