#pragma once

#include <any>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "framework/PopUpBase.h"

namespace framework {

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
    virtual void OnNavigatedFrom();
    virtual void OnNavigatedFromCompleted();
    virtual void LoadTexturesAndMaterials() {}
    virtual void UnLoadTextures() {}

    // Drops pop-ups that are gone, so the stack only holds live ones.
    void PrunePopUps();

protected:
    void Update() override;

private:
    engine::Routine EnterAfter(double seconds);
};

}  // namespace framework
