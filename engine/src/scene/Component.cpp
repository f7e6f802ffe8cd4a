/*
 * Gives components their view of the object they sit on and passes their routines to the current
 * engine, while enabling and disabling go through Lifecycle. Without an engine, the routine calls
 * do nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "scene/Lifecycle.h"

namespace engine {

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy() && IsEnabled();
}

// An empty handle means the routine was not started; an inactive object is also logged, a missing
// engine or destroyed component is not.
RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine || destroyed_) return {};
    if (!gameObject_ || !gameObject_->ActiveInHierarchy()) {
        Log::Warning("Routine couldn't be started because '{0}' is inactive",
                     gameObject_ ? gameObject_->Name() : Name());
        return {};
    }
    return engine->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->Routines().StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before Lifecycle runs, because EnableComponent asks IsEnabled() and would otherwise turn
    // back.
    enabled_ = enabled;
    if (enabled) {
        Lifecycle::EnableComponent(this);
    } else {
        // A switched-off behaviour keeps its routines; only deactivation ends them.
        Lifecycle::DisableComponent(this, false);
    }
}

}  // namespace engine
