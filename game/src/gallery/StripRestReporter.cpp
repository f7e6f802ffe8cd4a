/*
 * Logs where a strip of cards has come to rest: which card is nearest and whether it lies on the
 * snap point. LateUpdate compares the strip's position with the previous frame's and calls Report
 * once per movement.
 */
#include "game/gallery/StripRestReporter.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/widgets/StripManager.h"

namespace game {
namespace {
// A strip that has not moved for this many frames has come to rest.
constexpr int kFramesAtRest = 10;
// Largest distance per frame that still counts as standing still.
constexpr float kStill = 0.01f;

engine::Transform* StripOf(const framework::StripManager* manager) {
    engine::GameObject* strip = manager ? manager->Strip.Get() : nullptr;
    return strip ? strip->GetTransform() : nullptr;
}
}  // namespace

void StripRestReporter::Start() {
    if (engine::Transform* strip = StripOf(Manager.Get())) lastPosition_ = strip->Position();
}

void StripRestReporter::LateUpdate() {
    engine::Transform* strip = StripOf(Manager.Get());
    if (!strip) return;
    glm::vec3 position = strip->Position();
    // A finger held on a motionless strip counts as movement, so the count begins only after
    // release.
    bool still = glm::length(position - lastPosition_) < kStill &&
                 framework::StripManager::NoActualTouches();
    lastPosition_ = position;
    if (!still) {
        moved_ = true;
        stillFrames_ = 0;
        return;
    }
    // Frames are counted only after a movement, so an untouched strip reports nothing. The tenth
    // still frame reports, and clearing moved_ prevents repeats.
    if (!moved_ || ++stillFrames_ < kFramesAtRest) return;
    moved_ = false;
    Report();
}

void StripRestReporter::Report() const {
    framework::StripManager* manager = Manager.Get();
    const framework::StripItemBase* nearest = manager->FindNearestItem();
    const engine::Transform* point = manager->AutoCorrectingPoint.Get();
    if (!nearest || !point) return;
    // Signed: negative means left of the point.
    const float off = nearest->GetTransform()->Position().x - point->Position().x;
    if (std::abs(off) <= Tolerance) {
        engine::Log::Info("Strip at rest: card '{0}' on the snap point",
                          nearest->GetGameObject()->Name());
    } else {
        engine::Log::Info("Strip at rest: card '{0}' {1} units from the snap point",
                          nearest->GetGameObject()->Name(), off);
    }
}

}  // namespace game
