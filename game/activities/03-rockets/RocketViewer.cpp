/*
 * Turns a RocketController's events into pictures on the rocket. Awake subscribes to it, Start
 * blanks the slots, and each PartInjected then loads the sprite for that rocket kind and part into
 * the slot with the part's number. OnDestroy undoes the subscriptions.
 */
#include "RocketViewer.h"

#include <algorithm>
#include <string>

#include "RocketController.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/inventory/RocketsInventory.h"

namespace game {

void RocketViewer::Awake() {
    rocketController = GetComponent<RocketController>();
    if (rocketController) {
        rocketController->PartInjected.Subscribe(this, &RocketViewer::OnPartInjected);
        rocketController->Moving.Subscribe(this, &RocketViewer::OnMoving);
    }
    // Empty references go here, so Start can dereference each slot unchecked.
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const auto& part) { return !part; }),
                parts.end());
}

void RocketViewer::Start() {
    for (const auto& part : parts) {
        part->sprite = nullptr;
        part->color = glm::vec4(0.0f);
    }
}

void RocketViewer::OnDestroy() {
    if (!rocketController) return;
    rocketController->PartInjected.Unsubscribe(this, &RocketViewer::OnPartInjected);
    rocketController->Moving.Unsubscribe(this, &RocketViewer::OnMoving);
}

void RocketViewer::OnPartInjected(int partId, int baseId) {
    // Part numbers start at 1: with three slots, part 3 goes to parts[2], while 0 and 4 are logged
    // and ignored.
    if (partId < 1 || static_cast<size_t>(partId) > parts.size() ||
        !parts[static_cast<size_t>(partId - 1)]) {
        engine::Log::Warning("RocketViewer: rocket '{0}' has no slot for part {1}",
                             GetGameObject()->Name(), partId);
        return;
    }
    framework::ResourcesLoaderBase* loader = framework::EntryPointBase::ResourcesLoader();
    auto sprite =
        loader ? loader->LoadSprite(RocketsInventory::PartSpritePath(baseId, partId)) : nullptr;
    // The slot stays transparent, though the controller has already counted the part.
    if (!sprite) return;
    engine::Image* slot = parts[static_cast<size_t>(partId - 1)].Get();
    slot->sprite = sprite;
    slot->color = glm::vec4(1.0f);
}

}  // namespace game
