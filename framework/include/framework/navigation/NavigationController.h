#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"

namespace framework {

// The framework's complete navigation controller: it loads page scenes itself,
// shows the loading page meanwhile and drives each page through entry and exit.
class NavigationController : public NavigationControllerBase {
public:
    // Removes stray page scenes and starts loading the start page.
    explicit NavigationController(PageBaseLink startPage);

    std::function<void(const PageBaseLink& left, const PageBaseLink& entered)> OnUnloadScene;
    std::function<void(const PageBaseLink& left, const PageBaseLink& entered)> OnLoadScene;
    engine::Ref<PageBase> CurrentPage;
    bool IsNavigationRan = false;
    // Minimum duration of a navigation before the loading page is hidden.
    double MinTimePageLoading = 0.75;
    bool isSplashScreenReady = false;
    bool isStartPageReady = false;

    NavigationControl* ActivPage() override;
    bool CanGoBack() override;
    using NavigationControllerBase::GoBack;
    using NavigationControllerBase::GoToStartPage;
    using NavigationControllerBase::NavitageTo;
    void NavitageTo(const PageBaseLink& nextPage, const std::any& newPageArgs) override;
    void GoBack(const std::any& prevPageArgs) override;
    void GoToStartPage() override;

    virtual void OnPageLoaded(PageBase* page, const std::any& newPageArgs,
                              const std::function<void(NavigationControl*)>& initPage,
                              bool isStartPage);
    virtual void GoToPage(const PageBaseLink& nextPage, const std::any& newPageArgs);
    virtual void ShowLoadingScreen();
    virtual void LoadScene(const PageBaseLink& nextPage,
                           std::function<void(PageBase*)> onFinishAction);
    virtual std::string GetSceneName(const PageBaseLink& pageBaseLink);

    // The page on the first root object of the scene that carries one.
    static PageBase* FindPageBase(engine::Scene* scene);
    void OnStartPageActive(std::function<void()> onPageLoad);
    // Where the start page and the splash page meet: runs the waiting actions
    // once the start page is active and, with a splash page, its time is over.
    void StartPageLocker(bool isTimer, std::function<void()> onLoadedAction);
    void HideLoadingScreen();

protected:
    // Starts a routine on the application object.
    static void StartGlobalRoutine(engine::Routine routine);
    // Closes the topmost pop-up of the current page; false when none is open.
    bool CloseTopPopUp();
    engine::Ref<engine::Scene> _applicationScene;

private:
    engine::Routine LoadSceneRoutine(std::string sceneName,
                                     std::function<void(PageBase*)> onFinish);
    engine::Routine DelayThenComplete(engine::Ref<PageBase> page, double wait, bool isStartPage);
    engine::Routine UnloadThenLoad(PageBaseLink current, PageBaseLink nextPage, std::any args);

    // When the running navigation began (unscaled game time); long ago for the start page.
    double _startPageNavigationTime = -1.0e9;
    std::vector<std::function<void()>> _onLoadedAction;
};

}  // namespace framework
