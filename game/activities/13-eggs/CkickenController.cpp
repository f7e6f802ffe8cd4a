/*
 * Lays an egg in two stages. CreateEgg plays the animation, if there is one, and waits DELAY_TIME;
 * Creation then copies the egg template, places the copy and starts its fall. Without an animator
 * only the delay remains.
 */
#include "CkickenController.h"

#include "EggController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "library/effects/SoundEffect.h"
#include "library/effects/SpriteAnimator.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void CkickenController::Awake() {
    if (!library::BehaviourExtensions::Check(this, "eggStartPosition",
                                             static_cast<bool>(eggStartPosition),
                                             engine::LogLevel::Warning)) {
        // From here on the chicken's own transform serves as the start; Creation tests the
        // reference again in case it has become empty since.
        eggStartPosition = CachedTransform();
    }
    animator = GetComponent<library::SpriteAnimator>();
    image = GetComponent<engine::Image>();
}

void CkickenController::CreateEgg() {
    auto layAfterDelay = [this] {
        library::BehaviourExtensions::DelayedCall(this, DELAY_TIME, [this] { Creation(); });
    };
    if (animator) {
        animator->PlayAnimation(layAfterDelay);
    } else {
        layAfterDelay();
    }
}

void CkickenController::Creation() {
    if (chickenMakesEgg) chickenMakesEgg->Play();
    if (image && defaultSprite) image->sprite = defaultSprite;
    if (!eggController) {
        engine::Log::Error("'{0}' has invalid 'eggController' value", GetGameObject()->Name());
        return;
    }
    engine::Transform* parent = CachedTransform()->Parent();
    engine::GameObject* copy = eggController.Instantiate(parent, false);
    if (!copy) return;
    engine::Transform* transform = copy->GetTransform();
    // The egg falls along its own down axis, so a rotation kept from the template would tilt its
    // path.
    transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetLocalScale(glm::vec3(1.0f));
    transform->SetPosition(eggStartPosition ? eggStartPosition->Position()
                                            : CachedTransform()->Position());
    auto* egg = copy->GetComponent<EggController>();
    if (!egg) {
        engine::Log::Error("'{0}': the egg template carries no EggController",
                           GetGameObject()->Name());
        // The copy already stands in the scene, so it is removed rather than left hanging there.
        engine::GameObject::Destroy(copy);
        return;
    }
    // An egg begins in the stopped state; without this call it would stay at its start position.
    egg->Move();
}

}  // namespace game
