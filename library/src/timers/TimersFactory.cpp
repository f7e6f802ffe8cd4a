#include "library/timers/TimersFactory.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "engine/scene/GameObject.h"
#include "library/timers/TimersHelper.h"

namespace library {

TimersFactory& TimersFactory::Instance() {
    return engine::Services::Current().Get<TimersFactory>(
        [] { return std::unique_ptr<TimersFactory>(new TimersFactory()); });
}

TimersFactory::TimersFactory() { Init(); }

void TimersFactory::Init() {
    if (!timersParent_) {
        engine::GameObject* parent = engine::GameObject::Find(std::string(PARENT_NAME));
        if (!parent) parent = engine::GameObject::Create(std::string(PARENT_NAME));
        if (parent) {
            timersParent_ = parent->GetTransform();
            TimersHelper::ResetGlobal(parent->GetTransform());
        }
    }
    frameTimers_.clear();
    if (!timersParent_) return;
    for (FrameTimer* timer : timersParent_->GetComponentsInChildren<FrameTimer>(false)) {
        frameTimers_.push_back(timer);
    }
}

FrameTimer* TimersFactory::FreeFrameTimer() {
    for (const auto& timer : frameTimers_) {
        // References to destroyed timers test false and are passed over; they stay in the list
        // until Init clears it.
        if (timer && !timer->GetGameObject()->ActiveInHierarchy()) return timer.Get();
    }
    return CreateFrameTimer();
}

FrameTimer* TimersFactory::CreateFrameTimer() {
    if (!timersParent_) Init();
    engine::Transform* parent = timersParent_.Get();
    if (!parent) return nullptr;
    std::string name = engine::Format("Timer_{0}", parent->ChildCount());
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* timer = object->AddComponent<FrameTimer>();
    TimersHelper::ResetLocal(object->GetTransform());
    frameTimers_.push_back(timer);
    object->SetActive(false);
    return timer;
}

}  // namespace library
