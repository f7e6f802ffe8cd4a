/*
 * Links a find to its count: ObjectFound arrives here, the found picture is switched on, and then
 * Complete raises the event that counts the object. Awake subscribes and OnDestroy unsubscribes.
 */
#include "ObjectViewer.h"

#include "ObjectRoomController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void ObjectViewer::Awake() {
    objectRoomController = GetComponent<ObjectRoomController>();
    // With no controller on the same object nothing is subscribed, so the reference is tested
    // again before each later use.
    if (!objectRoomController) return;
    objectRoomController->ObjectFound.Subscribe(this, &ObjectViewer::OnObjectFound);
}

void ObjectViewer::Start() {
    library::BehaviourExtensions::Check(this, "Found image", static_cast<bool>(foundImage),
                                        engine::LogLevel::Error);
    if (foundImage) foundImage->GetGameObject()->SetActive(false);
}

void ObjectViewer::OnDestroy() {
    if (objectRoomController)
        objectRoomController->ObjectFound.Unsubscribe(this, &ObjectViewer::OnObjectFound);
}

void ObjectViewer::OnObjectFound() {
    // Without its found picture the object still counts; it only looks as it did.
    if (foundImage) foundImage->GetGameObject()->SetActive(true);
    if (objectRoomController) objectRoomController->Complete();
}

}  // namespace game
