#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

// The parts of the engine that only the engine's own sources reach: the update list, the
// start and destroy queues, the graveyard of destroyed objects, the input queue and the
// mutable platform state behind the static facades.
class EngineInternal {
public:
    static Engine::State& MutableState(Engine& engine) { return engine.state_; }
    static InputState& InputQueue(Engine& engine) { return engine.input_; }

    // Destroyed objects (scene objects, components, scenes) whose memory waits for the end of
    // the frame, so code still running inside them stays valid.
    static void Bury(Engine& engine, std::unique_ptr<Object> object) {
        engine.Bury(std::move(object));
    }
    static void QueueDestroy(Engine& engine, GameObject* object) { engine.QueueDestroy(object); }
    static void QueueDestroy(Engine& engine, Component* component) {
        engine.QueueDestroy(component);
    }

    // The update list: components that are enabled on active objects.
    static void RegisterUpdates(Engine& engine, Component* component) {
        engine.RegisterUpdates(component);
    }
    static void UnregisterUpdates(Engine& engine, Component* component) {
        engine.UnregisterUpdates(component);
    }
    static void QueueStart(Engine& engine, Component* component) { engine.QueueStart(component); }
    // An object made while a creation batch is open; its handlers run when the batch ends.
    static void NoteCreated(Engine& engine, GameObject* object) { engine.NoteCreated(object); }
};

}  // namespace engine
