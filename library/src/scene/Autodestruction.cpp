#include "library/scene/Autodestruction.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "library/scene/BehaviourExtensions.h"

namespace library {

void Autodestruction::Awake() {
    if (useTimeOut) deadline_ = engine::Time::TimeSinceStart() + std::max(time, 0.0f);
}

void Autodestruction::OnEnable() {
    // Deactivation ends the object's routines, the wait among them: the destruction stays due at
    // the same time, so the wait starts again for what is left of it.
    engine::Engine* current = engine::Engine::Current();
    if (!deadline_ || !current || current->Routines().IsRunning(timeout_)) return;
    double remaining = std::max(0.0, *deadline_ - engine::Time::TimeSinceStart());
    timeout_ = BehaviourExtensions::DelayedCall(this, static_cast<float>(remaining),
                                                [this] { Destruction(); });
}

void Autodestruction::Destruction() { engine::GameObject::Destroy(GetGameObject()); }

}  // namespace library
