#pragma once

#include "framework/navigation/NavigationController.h"

namespace game {

// The game's navigation: the framework handles the start page; every later page
// change goes through the activity loader, by scene number.
class CustomNavigationController : public framework::NavigationController {
public:
    explicit CustomNavigationController(framework::PageBaseLink startPage);

    using framework::NavigationController::GoBack;
    using framework::NavigationController::GoToStartPage;
    using framework::NavigationController::NavitageTo;
    void NavitageTo(const framework::PageBaseLink& nextPage, const std::any& newPageArgs) override;
    void GoBack(const std::any& prevPageArgs) override;
    void GoToStartPage() override;
    void GoToPage(const framework::PageBaseLink& nextPage, const std::any& newPageArgs) override;

    // The first listed link whose scene name is `name`; nullptr when none.
    static const framework::PageBaseLink* GetPageByName(const std::string& name);
    static void SetCurrentPageIndex(int index);
    bool IsNavigating() const { return _isNavigationRan; }

protected:
    // Unloads the page being left, just before the next one loads.
    virtual void PreLoad(const framework::PageBaseLink& leaving,
                         const framework::PageBaseLink& entering);

private:
    // NavitageTo that says whether the activity loader took the request.
    bool Navigate(const framework::PageBaseLink& nextPage, const std::any& newPageArgs);

    bool _isNavigationRan = false;
};

// The same, for builds whose pages come from asset bundles: the bundle helper is
// told when a page's scene goes and the next one comes.
class CustomNavigationControllerStreamingAssets : public CustomNavigationController {
public:
    using CustomNavigationController::CustomNavigationController;

protected:
    void PreLoad(const framework::PageBaseLink& leaving,
                 const framework::PageBaseLink& entering) override;
};

}  // namespace game
