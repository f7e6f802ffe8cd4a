/*
 * On enabling, moves the bottom edge of TargetRect to match the height of ThisRect, less Offset.
 * It runs once per enable, so a later change of height needs another call of UpdateBottom.
 */
#include "framework/layout/ForceUpdateBottom.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/layout/RectTransformOffsets.h"

namespace framework {

void ForceUpdateBottom::OnEnable() { UpdateBottom(); }

void ForceUpdateBottom::UpdateBottom() {
    engine::Transform* canvas = CanvasRoot.Get();
    engine::RectTransform* target = TargetRect.Get();
    engine::RectTransform* below = ThisRect.Get();
    if (!canvas || !target || !below) {
        engine::Log::Warning("'{0}' has invalid 'CanvasRoot', 'TargetRect' or 'ThisRect' value",
                             GetGameObject()->Name());
        return;
    }
    float canvasScale = canvas->LocalScale().y;
    if (canvasScale == 0.0f) return;
    float height = GetTransform()->LossyScale().y * below->Size().y;
    glm::vec2 offset = RectTransformOffsets::OffsetMin(*target);
    // Dividing by the canvas scale turns the scaled height into canvas units: a height of 200, a
    // canvas scale of 2 and an Offset of 10 give 90. The left offset is kept.
    RectTransformOffsets::SetOffsetMin(*target, {offset.x, height / canvasScale - Offset});
}

}  // namespace framework
