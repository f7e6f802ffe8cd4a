/*
 * Finds the current engine's services, or a shared static set when no engine is running, and
 * releases them last to first.
 */
#include "engine/core/Services.h"

#include "engine/core/Engine.h"

namespace engine {

Services& Services::Current() {
    static Services standIn;
    Engine* engine = Engine::Current();
    return engine ? engine->GetServices() : standIn;
}

void Services::Clear() {
    while (!items_.empty()) {
        // Taken off the list before release, so its destructor finds the list without it.
        std::shared_ptr<void> last = std::move(items_.back().second);
        items_.pop_back();
        last.reset();
    }
}

}  // namespace engine
