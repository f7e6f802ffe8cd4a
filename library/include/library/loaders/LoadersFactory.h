#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "library/loaders/ILoader.h"
#include "library/scene/Singletone.h"

namespace library {

class LoaderBehaviour;

// The pool of loaders under one scene object, "_MonoLoaders". When that object is gone (its
// scene was unloaded, or the engine was replaced) the next new loader makes another one.
class LoadersFactory : public Singletone<LoadersFactory> {
public:
    static constexpr const char* LoadersParentName = "_MonoLoaders";

    ~LoadersFactory();
    LoadersFactory(const LoadersFactory&) = delete;
    LoadersFactory& operator=(const LoadersFactory&) = delete;

    // Finds or makes the parent object, then collects every loader below it.
    void CreateLoadersParent();
    // The first loader of the pool, or a new one when the pool is empty; nullptr only when no
    // parent object can be had.
    ILoader* GetLoader();
    // A new loader, "Loader_<n>", under the parent; nullptr (and a warning) without a parent.
    ILoader* CreteLoader();
    void OnLoaderDestroyed(LoaderBehaviour* loader);

    const std::vector<engine::Ref<ILoader>>& Loaders() const { return loaders; }
    engine::Transform* LoadersParent() const { return loadersParent.Get(); }

private:
    friend class Singletone<LoadersFactory>;
    LoadersFactory();

    void Track(ILoader* loader);
    void Untrack(LoaderBehaviour* loader);
    // Loaders whose objects went without a destroy notice (a replaced engine) leave here.
    void DropDeadLoaders();

    std::vector<engine::Ref<ILoader>> loaders;
    engine::Ref<engine::Transform> loadersParent;
};

}  // namespace library
