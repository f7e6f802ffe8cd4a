#pragma once

#include <any>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "framework/popups/PopUpBase.h"

namespace framework {

class ImagePopUpBase;
class InputPopUpBase;
class ResourcesLoaderSettingsBase;
class SimpleImagePopUpBase;
class TextPopUpBase;

// The base of every page: entered and left by the navigation controller, with
// the stack of pop-ups open on it. The back key is read here.
class NavigationControl : public engine::MonoBehaviour {
public:
    // Open pop-ups, oldest first; back closes the last one first.
    std::vector<engine::Ref<PopUpBase>> PopUps;
    bool IsActiv = false;
    // Minimum seconds from the start of the entry until the page reports itself loaded.
    float WaitTimeLoadScreen = 1.0f;
    engine::Event<NavigationControl*> OnPageLoaded;

    virtual void OnOnPageLoaded();
    virtual void OnNavigatedTo(const std::any& arg);
    virtual void OnNavigatedToCompleted() {}
    // Leaving: the page's listed pictures are released here, or in OnNavigatedFromCompleted
    // when its loader settings ask for that; afterwards unused assets are released.
    virtual void OnNavigatedFrom();
    virtual void OnNavigatedFromCompleted();
    // The listed pictures of loader settings that do not follow the object's enabling.
    virtual void LoadTexturesAndMaterials();
    virtual void UnLoadTextures();

    // Open a pop-up on this page from the application's templates (the simple image pop-up
    // from the one given): the copy goes under the page's object and onto PopUps. nullptr,
    // logged, when the template is empty or builds no pop-up of that family.
    virtual TextPopUpBase* CreatePopUp();
    virtual ImagePopUpBase* CreateImagePopUp();
    virtual InputPopUpBase* CreateInputPopUp();
    virtual SimpleImagePopUpBase* CreateSimpleImagePopUp(const engine::Prefab& popUpTemplate);

    // Drops pop-ups that are gone, so the stack only holds live ones.
    void PrunePopUps();

protected:
    // Takes the loader settings of the page's own object; pages that override it call it.
    void Awake() override;
    void Update() override;

    // The page's resource list, when it has one.
    engine::Ref<ResourcesLoaderSettingsBase> _resourcesLoaderSettings;

private:
    engine::Routine EnterAfter(double seconds);
    template <class TPopUp>
    TPopUp* AddPopUp(const engine::Prefab& popUpTemplate, const char* templateName);
};

}  // namespace framework
