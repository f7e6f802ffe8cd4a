/*
 * Swaps the whole egg for its broken picture when the egg raises Broken. The subscription lasts
 * from Awake to OnDestroy.
 */
#include "EggViewer.h"

#include "EggController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void EggViewer::Awake() {
    library::BehaviourExtensions::Check(this, "Broken egg", static_cast<bool>(brokenEgg),
                                        engine::LogLevel::Error);
    eggController = GetComponent<EggController>();
    if (eggController) eggController->Broken.Subscribe(this, &EggViewer::OnBroken);
    eggImage = GetComponent<engine::Image>();
}

void EggViewer::Start() {
    if (brokenEgg) brokenEgg->SetActive(false);
}

void EggViewer::OnDestroy() {
    if (eggController) eggController->Broken.Unsubscribe(this, &EggViewer::OnBroken);
}

void EggViewer::OnBroken() {
    // Only the image turns transparent: the broken picture is a child, so deactivating the egg
    // object would hide it as well.
    if (eggImage) eggImage->color = {0.0f, 0.0f, 0.0f, 0.0f};
    if (brokenEgg) brokenEgg->SetActive(true);
}

}  // namespace game
