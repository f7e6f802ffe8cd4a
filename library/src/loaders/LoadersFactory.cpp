/*
 * Keeps a list of loaders that live under one named parent object, and creates a loader when the
 * list has no live one left. The constructor finds or makes the parent and lists the loaders
 * already below it. Each listed LoaderBehaviour is subscribed to, so that its destruction takes it
 * off the list. Track and Untrack must stay paired, since the subscription points back at this
 * factory.
 */
#include "library/loaders/LoadersFactory.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "library/loaders/LoaderBehaviour.h"
#include "library/scene/TransformExtensions.h"

namespace library {

LoadersFactory::LoadersFactory() { CreateLoadersParent(); }

LoadersFactory::~LoadersFactory() {
    // Live loaders must not call back into a factory that is gone.
    for (const auto& loader : loaders) {
        if (auto* behaviour = dynamic_cast<LoaderBehaviour*>(loader.Get())) Untrack(behaviour);
    }
}

void LoadersFactory::CreateLoadersParent() {
    if (!loadersParent) {
        engine::GameObject* parent = engine::GameObject::Find(LoadersParentName);
        if (!parent) parent = engine::GameObject::Create(LoadersParentName);
        if (parent) {
            loadersParent = parent->GetTransform();
            TransformExtensions::ResetGlobal(parent->GetTransform());
        }
    }
    // The old subscriptions go before the list is rebuilt; a loader found again below would
    // otherwise be subscribed twice.
    for (const auto& loader : loaders) {
        if (auto* behaviour = dynamic_cast<LoaderBehaviour*>(loader.Get())) Untrack(behaviour);
    }
    loaders.clear();
    if (!loadersParent) return;
    for (ILoader* loader : loadersParent->GetComponentsInChildren<ILoader>(true)) Track(loader);
}

ILoader* LoadersFactory::GetLoader() {
    // Dead entries go first, so that front() is a live loader whenever the list is not empty.
    DropDeadLoaders();
    if (!loaders.empty()) return loaders.front().Get();
    return CreteLoader();
}

ILoader* LoadersFactory::CreteLoader() {
    // The parent can be gone since construction; this finds or makes another and rebuilds the list
    // from its children.
    if (!loadersParent) CreateLoadersParent();
    engine::Transform* parent = loadersParent.Get();
    if (!parent) {
        engine::Log::Warning(
            "LoadersFactory: failed to create loader due to null monoLoadersParent!");
        return nullptr;
    }
    // Counted before the new object is attached: under a parent with two children the name is
    // Loader_2.
    std::string name = engine::Format("Loader_{0}", parent->ChildCount());
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* loader = object->AddComponent<LoaderBehaviour>();
    TransformExtensions::ResetLocal(object->GetTransform());
    Track(loader);
    return loader;
}

void LoadersFactory::OnLoaderDestroyed(LoaderBehaviour* loader) {
    Untrack(loader);
    std::erase_if(loaders, [loader](const engine::Ref<ILoader>& entry) {
        return !entry || entry.Get() == loader;
    });
}

// The event belongs to LoaderBehaviour, so another kind of ILoader is listed without a
// subscription and leaves the list once its reference is empty.
void LoadersFactory::Track(ILoader* loader) {
    if (auto* behaviour = dynamic_cast<LoaderBehaviour*>(loader)) {
        behaviour->Destroyed.Subscribe(this, &LoadersFactory::OnLoaderDestroyed);
    }
    loaders.push_back(loader);
}

void LoadersFactory::Untrack(LoaderBehaviour* loader) {
    loader->Destroyed.Unsubscribe(this, &LoadersFactory::OnLoaderDestroyed);
}

void LoadersFactory::DropDeadLoaders() {
    std::erase_if(loaders, [](const engine::Ref<ILoader>& entry) { return !entry; });
}

}  // namespace library
