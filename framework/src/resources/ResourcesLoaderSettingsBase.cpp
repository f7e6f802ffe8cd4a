/*
 * Loads the pictures listed on a component, puts them into materials and other components, and
 * takes them out again. LoadAssets and UnloadAssets each handle materials first and images second,
 * between a started and a finished event. An image target whose component type is in
 * ComponentsWithoutReflection is written through its accessors; the rest go through
 * ReflectionLoader. Awake fills that table, so it must run before assets are loaded or unloaded.
 * An entry keeps its texture in LoadedTexture from loading until Release hands it to the loader.
 */
#include "framework/resources/ResourcesLoaderSettingsBase.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ReflectionLoader.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {
namespace {
// The sprite slot of a component type that has one public `sprite` field.
template <class T>
AccessResources SpriteSlot() {
    return AccessResources{[](engine::Component* component, const AccessResources::Value& value) {
                               // A value that holds no sprite, the empty one included, clears the
                               // field; DetachFromComponent relies on this.
                               auto* sprite = std::get_if<std::shared_ptr<engine::Sprite>>(&value);
                               if (auto* target = dynamic_cast<T*>(component))
                                   target->sprite = sprite ? *sprite : nullptr;
                           },
                           [](engine::Component* component) -> AccessResources::Value {
                               auto* target = dynamic_cast<T*>(component);
                               if (!target) return {};
                               return target->sprite;
                           },
                           AccessResources::AssetType::Sprite};
}

bool Skipped(const AssetToLoad& entry) { return entry.Path.empty(); }
// A picture with no targets is not loaded at all, while a material entry is loaded on its path
// alone.
bool SkippedImage(const AssetToLoad& entry) {
    return entry.Path.empty() || entry.ObjectsToLoading.empty();
}
}  // namespace

void ResourcesLoaderSettingsBase::Awake() { InitComponentsWithoutReflection(); }

void ResourcesLoaderSettingsBase::OnEnable() {
    if (LoadOnEnable) LoadAssets();
}

void ResourcesLoaderSettingsBase::OnDisable() {
    if (UnloadOnDisable) UnloadAssets();
}

void ResourcesLoaderSettingsBase::InitComponentsWithoutReflection() {
    ComponentsWithoutReflection.clear();
    ComponentsWithoutReflection[typeid(engine::SpriteRenderer)] = {
        SpriteSlot<engine::SpriteRenderer>()};
    ComponentsWithoutReflection[typeid(engine::Image)] = {SpriteSlot<engine::Image>()};
}

void ResourcesLoaderSettingsBase::OnLoadStarted() {
    if (!LoadStarted.Empty()) LoadStarted.Raise();
}
void ResourcesLoaderSettingsBase::OnLoadFinished() {
    if (!LoadFinished.Empty()) LoadFinished.Raise();
}
void ResourcesLoaderSettingsBase::OnUnloadStarted() {
    if (!UnloadStarted.Empty()) UnloadStarted.Raise();
}
void ResourcesLoaderSettingsBase::OnUnloadFinished() {
    if (!UnloadFinished.Empty()) UnloadFinished.Raise();
}

void ResourcesLoaderSettingsBase::LoadAssets() {
    OnLoadStarted();
    LoadMaterials();
    LoadImages();
    OnLoadFinished();
}

void ResourcesLoaderSettingsBase::UnloadAssets() {
    OnUnloadStarted();
    ResetMaterials();
    ResetImages();
    OnUnloadFinished();
}

ResourcesLoaderBase* ResourcesLoaderSettingsBase::Loader(const std::string& path) {
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    // Returning null makes the load loops stop at once, so a missing loader is reported once per
    // loop instead of once per entry.
    if (!loader) engine::Log::Error("Loader settings: no resource loader to load '{0}'", path);
    return loader;
}

const std::vector<AccessResources>* ResourcesLoaderSettingsBase::AccessorsOf(
    const engine::Component* component) const {
    // Null also sends the caller to ReflectionLoader, which reports the missing component.
    if (!component) return nullptr;
    // Looks up the exact runtime type, so a class derived from engine::Image is not found under
    // Image and takes the reflection path.
    auto found = ComponentsWithoutReflection.find(typeid(*component));
    return found == ComponentsWithoutReflection.end() ? nullptr : &found->second;
}

void ResourcesLoaderSettingsBase::Release(AssetToLoad& entry, ResourcesLoaderBase* loader) {
    // The entry gives up its texture before the loader sees it, so a second unload finds nothing
    // to release. Without a loader the texture is just let go.
    std::shared_ptr<engine::Texture> taken = std::move(entry.LoadedTexture);  // leaves it empty
    if (loader && taken) loader->Unload(taken);
}

void ResourcesLoaderSettingsBase::LoadMaterials() {
    for (AssetToLoad& entry : MaterialsToLoad) {
        if (Skipped(entry)) continue;
        ResourcesLoaderBase* loader = Loader(entry.Path);
        if (!loader) return;
        // "art/star.png" is asked for as "art/star"; the byte and bundle loaders find the
        // extension themselves.
        entry.LoadedTexture = loader->LoadTexture(entry.PathWithoutExtension());
        for (const ObjectToAttach& target : entry.ObjectsToLoading) {
            if (!target.Material) {
                engine::Log::Error("Missing material! {0}", entry.Path);
                continue;
            }
            target.Material->mainTexture = entry.LoadedTexture;
        }
    }
}

void ResourcesLoaderSettingsBase::LoadImages() {
    for (AssetToLoad& entry : ImagesToLoad) {
        if (SkippedImage(entry)) continue;
        ResourcesLoaderBase* loader = Loader(entry.Path);
        if (!loader) return;
        // Stored before the targets are visited, because AttachToComponent and the sprite cutting
        // read it from the entry.
        entry.LoadedTexture = loader->LoadTexture(entry.PathWithoutExtension());
        for (const ObjectToAttach& target : entry.ObjectsToLoading)
            AttachToComponent(target, entry);
    }
}

void ResourcesLoaderSettingsBase::AttachToComponent(const ObjectToAttach& target,
                                                    const AssetToLoad& entry) {
    engine::Component* component = target.Component.Get();
    const std::vector<AccessResources>* accessors = AccessorsOf(component);
    if (!accessors) {
        ReflectionLoader::SetImageWithReflection(target, entry);
        return;
    }
    for (const AccessResources& accessor : *accessors) {
        if (accessor.Type == AccessResources::AssetType::Texture) {
            accessor.SetResources(component, entry.LoadedTexture);
        } else {
            // An accessor of another type than Texture is given a sprite, picked by the target's
            // SpriteName; a name not found hands over null.
            accessor.SetResources(component, ReflectionLoader::SpriteOf(entry, target.SpriteName));
        }
    }
}

void ResourcesLoaderSettingsBase::DetachFromComponent(const ObjectToAttach& target) {
    engine::Component* component = target.Component.Get();
    const std::vector<AccessResources>* accessors = AccessorsOf(component);
    if (!accessors) {
        ReflectionLoader::ResetImageWithReflection(target);
        return;
    }
    for (const AccessResources& accessor : *accessors) accessor.SetResources(component, {});
}

void ResourcesLoaderSettingsBase::ResetMaterials() {
    // A missing loader is accepted here: the targets are still cleared, and Release copes with
    // null.
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    for (AssetToLoad& entry : MaterialsToLoad) {
        if (Skipped(entry)) continue;
        for (const ObjectToAttach& target : entry.ObjectsToLoading) {
            if (!target.Material) {
                engine::Log::Error("Missing material! {0}", entry.Path);
                continue;
            }
            target.Material->mainTexture = nullptr;
        }
        // Comes after the targets are cleared, so those materials no longer hold the texture when
        // the loader unloads it.
        Release(entry, loader);
    }
    // These entries only drop their own pointer; the loader is not asked to unload them.
    for (AssetToLoad& entry : DetectedMaterials) entry.LoadedTexture = nullptr;
}

void ResourcesLoaderSettingsBase::ResetImages() {
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    for (AssetToLoad& entry : ImagesToLoad) {
        // Must be the same test as in LoadImages, so that each loaded entry is also released.
        if (SkippedImage(entry)) continue;
        for (const ObjectToAttach& target : entry.ObjectsToLoading) DetachFromComponent(target);
        Release(entry, loader);
    }
    for (AssetToLoad& entry : DetectedImages) entry.LoadedTexture = nullptr;
}

std::string ResourcesLoaderSettingsBase::GetLoadUnloadRules() const {
    std::string rules;
    for (const auto* list : {&MaterialsToLoad, &ImagesToLoad}) {
        for (const AssetToLoad& entry : *list) {
            rules += "\n";
            // No separator is added between the two: "Res/" and "a.png" give "Res/a.png" and then
            // "Res/a.png.meta", each after a line break.
            rules += PathToResources + entry.Path;
            rules += "\n";
            rules += PathToResources + entry.Path + ".meta";
        }
    }
    return rules;
}

void ResourcesLoaderSettingsBase::RemoveSafely() {
    // Loads once more, so that the targets have their pictures when this component is gone.
    LoadAssets();
    // Removing the component disables it, which must not take the pictures away again.
    UnloadOnDisable = false;
    engine::GameObject::DestroyImmediate(this);
}

}  // namespace framework
