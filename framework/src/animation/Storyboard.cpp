#include "framework/animation/Storyboard.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace framework {

void Storyboard::Begin() {
    IsEnabled = true;
    for (size_t i = 0; i < Children.size(); ++i) {
        if (Children[i]) {
            Children[i]->InitAnimation();
        } else {
            engine::Log::Warning("Storyboard on '{0}': child {1} is empty and is skipped",
                                 GetGameObject()->Name(), i);
        }
    }
}

void Storyboard::Stop() {
    IsEnabled = false;
    if (IsDestroyOnStop) engine::GameObject::Destroy(this);
}

void Storyboard::OnCompleted() {
    if (!Completed.Empty()) Completed.Raise(this);
}

void Storyboard::Update() {
    if (!IsEnabled) return;
    float frame = engine::Time::DeltaTime();
    bool anyRan = false;
    // A copy, so a Tick handler may change Children without upsetting this walk.
    auto children = Children;
    for (const auto& child : children) {
        if (!child || !child->IsEnabled) continue;
        child->OnTick(frame);
        anyRan = true;
    }
    // The frame in which the last child ends still counts; completion comes one frame later.
    if (anyRan) return;
    IsEnabled = false;
    OnCompleted();
    engine::GameObject::Destroy(this);
}

}  // namespace framework
