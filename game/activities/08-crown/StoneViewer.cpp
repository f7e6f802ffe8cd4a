/*
 * Keeps a socket's gem picture transparent from Start until the controller on the same object
 * raises StoneChanged, then makes it opaque and calls the controller's Complete. ChangeStone
 * raises no Completed by itself; the socket counts because this handler answers it. The
 * subscription lasts from Awake to OnDestroy.
 */
#include "StoneViewer.h"

#include "StoneController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace game {

void StoneViewer::Awake() {
    stoneImage = GetComponent<engine::Image>();
    _stoneController = GetComponent<StoneController>();
    if (!stoneImage)
        engine::Log::Warning("StoneViewer: socket '{0}' has no gem picture",
                             GetGameObject()->Name());
    if (!_stoneController) {
        engine::Log::Warning("StoneViewer: socket '{0}' has no stone controller",
                             GetGameObject()->Name());
        return;
    }
    _stoneController->StoneChanged.Subscribe(this, &StoneViewer::OnStoneChanged);
}

void StoneViewer::Start() {
    if (stoneImage) stoneImage->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
}

void StoneViewer::OnDestroy() {
    if (_stoneController)
        _stoneController->StoneChanged.Unsubscribe(this, &StoneViewer::OnStoneChanged);
}

void StoneViewer::OnStoneChanged(int) {
    if (stoneImage) stoneImage->color = glm::vec4(1.0f);
    CachedTransform()->SetLocalScale(glm::vec3(1.0f));
    // Comes last, so listeners of Completed find the gem already opaque and at full scale.
    if (_stoneController) _stoneController->Complete();
}

}  // namespace game
