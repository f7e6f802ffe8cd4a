#pragma once

namespace engine {

// A part of the engine that takes its turn in the frame (physics, UI events,
// rendering, audio). Each phase is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*step*/) {}
    virtual void PointerPhase() {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

}  // namespace engine
