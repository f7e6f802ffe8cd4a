#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/resources/AccessResources.h"
#include "framework/resources/AssetToLoad.h"

namespace framework {

class ResourcesLoaderBase;

// A page's large pictures, kept out of its scene and loaded through the global resource loader
// only while the page is shown: each listed texture goes into materials (MaterialsToLoad) or
// into components (ImagesToLoad: the sprite of a sprite renderer or image, or a named picture
// field, see IPictureFields). With the defaults loading follows the enabling of the page's
// object; with LoadOnEnable or UnloadOnDisable off, the page's navigation steps take over that
// half (NavigationControl).
//
// With the byte or bundle loader a missing picture throws (see ResourcesLoaderBase), which
// abandons the rest of that LoadAssets.
class ResourcesLoaderSettingsBase : public engine::MonoBehaviour {
public:
    static constexpr const char* PathToResources = "Assets/Resources/";

    // Found by the scene-editing workflow; only their LoadedTexture is cleared on unloading.
    std::vector<AssetToLoad> DetectedImages;
    std::vector<AssetToLoad> ImagesToLoad;
    std::vector<AssetToLoad> DetectedMaterials;
    std::vector<AssetToLoad> MaterialsToLoad;
    bool LoadOnEnable = true;
    bool UnloadOnDisable = true;
    // Unload once the navigation away has completed rather than when it starts.
    bool UnloadOnNavigateFromCompleted = false;
    engine::Event<> LoadStarted;
    engine::Event<> LoadFinished;
    engine::Event<> UnloadStarted;
    engine::Event<> UnloadFinished;
    // The component types served without IPictureFields, by exact type (a derived type is not
    // served); filled at creation.
    std::unordered_map<std::type_index, std::vector<AccessResources>> ComponentsWithoutReflection;

    void LoadAssets();
    void UnloadAssets();
    void LoadImages();
    void LoadMaterials();
    void ResetImages();
    void ResetMaterials();
    void UnloadImages() { ResetImages(); }
    void UnloadMaterials() { ResetMaterials(); }
    // The files the settings manage, each entry's picture and its import settings, every one on
    // a line of its own after a line break:
    // "\nAssets/Resources/<Path>\nAssets/Resources/<Path>.meta".
    std::string GetLoadUnloadRules() const;
    // Loads the pictures and removes the settings for good, leaving the pictures in place.
    void RemoveSafely();

protected:
    virtual void OnLoadStarted();
    virtual void OnLoadFinished();
    virtual void OnUnloadStarted();
    virtual void OnUnloadFinished();
    // Registers the sprite renderer and the image.
    virtual void InitComponentsWithoutReflection();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The global loader; nullptr (logged) when the application has none.
    static ResourcesLoaderBase* Loader(const std::string& path);
    void AttachToComponent(const ObjectToAttach& target, const AssetToLoad& entry);
    void DetachFromComponent(const ObjectToAttach& target);
    // Takes the entry's texture out and gives it back to the loader.
    static void Release(AssetToLoad& entry, ResourcesLoaderBase* loader);
    const std::vector<AccessResources>* AccessorsOf(const engine::Component* component) const;
};

}  // namespace framework
