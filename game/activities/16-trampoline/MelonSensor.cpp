/*
 * Turns contacts of the ColliderTrigger2D on the same object into MelonTriggered events carrying
 * the melon's controller. Without that component nothing is subscribed and the sensor stays
 * silent.
 */
#include "MelonSensor.h"

#include "WaterMelonController.h"
#include "engine/scene/GameObject.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {

void MelonSensor::Awake() {
    colliderTrigger2D = GetComponent<library::ColliderTrigger2D>();
    if (colliderTrigger2D)
        colliderTrigger2D->TriggerEnter.Subscribe(this, &MelonSensor::OnTriggerEnter);
}

void MelonSensor::OnDestroy() {
    if (colliderTrigger2D)
        colliderTrigger2D->TriggerEnter.Unsubscribe(this, &MelonSensor::OnTriggerEnter);
}

void MelonSensor::OnTriggerEnter(engine::GameObject* other) {
    if (!other) return;
    // Other objects that enter the trigger are ignored.
    if (auto* melon = other->GetComponent<WaterMelonController>()) MelonTriggered.Raise(melon);
}

}  // namespace game
