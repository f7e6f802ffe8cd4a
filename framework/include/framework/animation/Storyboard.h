#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/animation/SimpleAnimationBase.h"

namespace framework {

// Advances its Children once a frame from Begin() until every one has ended, then raises
// Completed and removes itself from its object. Add a new Storyboard for the next run.
// While the object is inactive or the storyboard is disabled, every child pauses.
class Storyboard : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<SimpleAnimationBase>> Children;
    // True from Begin until completion or Stop.
    bool IsEnabled = false;
    // Stop removes the component.
    bool IsDestroyOnStop = true;
    engine::Event<Storyboard*> Completed;

    // Starts every child from its beginning.
    void Begin();
    // Stops without completion; no child is told.
    void Stop();

protected:
    // Raises Completed with this storyboard as the sender.
    virtual void OnCompleted();

    void Update() override;
};

}  // namespace framework
