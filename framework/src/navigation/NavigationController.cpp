/*
 * Moves the application between pages, each of which lives in its own scene loaded beside the
 * application scene. A move tells the old page it is being left, shows the loading screen, unloads
 * the old scene, loads the next one and then notifies its page. Pages holds the history and
 * CurrentPageIndex the place in it, while IsNavigationRan turns away new moves until the current
 * one completes. The slow steps are routines run by the application object. At start-up,
 * StartPageLocker makes queued actions wait until both the splash screen and the start page are
 * ready.
 */
#include "framework/navigation/NavigationController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/application/ApplicationBase.h"

namespace framework {

NavigationController::NavigationController(PageBaseLink startPage)
    : NavigationControllerBase(std::move(startPage)) {
    MinTimePageLoading = 0.75;
    engine::SceneManager& scenes = engine::Engine::Current()->Scenes();
    EntryPointBase* application = EntryPointBase::Current();
    if (application) _applicationScene = application->GetGameObject()->GetScene();
    std::string startScene = GetSceneName(_startPageLink);

    engine::Scene* loadedStart = nullptr;
    std::vector<engine::Scene*> stray;
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        engine::Scene* scene = scenes.GetSceneAt(i);
        // Skip the application scene and the scene of objects kept across loads.
        if (scene == _applicationScene.Get() || scene->BuildIndex() < 0) continue;
        if (scene->Name() == startScene) {
            // If several loaded scenes bear the start name, the last one found is kept and the
            // earlier ones are unloaded.
            if (loadedStart) stray.push_back(loadedStart);
            loadedStart = scene;
        } else {
            stray.push_back(scene);
        }
    }
    // Unloading waits until the scan is over, so the scene list is not changed while it is being
    // walked by index.
    for (engine::Scene* scene : stray) scenes.UnloadScene(scene);

    std::function<void()> onPageLoad;
    // With a splash screen this callback stays empty, and StartPageLocker skips empty callbacks.
    if (application && !application->ShowSplashScreen) {
        onPageLoad = [] {
            if (EntryPointBase* app = EntryPointBase::Current()) app->OnAppStarted();
        };
    }
    if (loadedStart) {
        scenes.SetActiveScene(loadedStart);
        CurrentPage = FindPageBase(loadedStart);
        // Initialise before OnStartPageActive: the page becomes active only at a later frame end,
        // so the subscription made next still catches the event.
        InitStartPage(CurrentPage.Get());
        OnStartPageActive(onPageLoad);
    } else {
        LoadScene(_startPageLink, [this, onPageLoad](PageBase* page) {
            OnPageLoaded(
                page, std::any(), [this](NavigationControl* start) { InitStartPage(start); }, true);
            OnStartPageActive(onPageLoad);
        });
    }
    Pages.push_back(_startPageLink);
    IsNavigationRan = false;
}

NavigationControl* NavigationController::ActivPage() { return CurrentPage.Get(); }

// True when the current page, being last in the history, has an open pop-up, or when an earlier
// page exists. On the start page with one pop-up the answer is true; once that is closed it is
// false and GoBack quits.
bool NavigationController::CanGoBack() {
    NavigationControl* page = ActivPage();
    if (page) page->PrunePopUps();
    bool lastWithPopUp =
        CurrentPageIndex == static_cast<int>(Pages.size()) - 1 && page && !page->PopUps.empty();
    return lastWithPopUp || CurrentPageIndex > 0;
}

// Takes the scene name from the application's page list, not from the link passed in. An unlisted
// page is logged and gives an empty name.
std::string NavigationController::GetSceneName(const PageBaseLink& pageBaseLink) {
    if (const auto* links = ApplicationBase::CurrentPageLinks()) {
        for (const PageBaseLink& link : *links) {
            if (link.SamePage(pageBaseLink)) return link.SceneName;
        }
    }
    engine::Log::Error("Page '{0}' is not in the page list", pageBaseLink.SceneName);
    return {};
}

PageBase* NavigationController::FindPageBase(engine::Scene* scene) {
    if (!scene) return nullptr;
    // Only root objects are examined, so a page component must sit on a root of its scene.
    for (engine::GameObject* root : scene->RootObjects()) {
        if (auto* page = root->GetComponent<PageBase>()) return page;
    }
    return nullptr;
}

void NavigationController::OnStartPageActive(std::function<void()> onPageLoad) {
    NavigationControl* page = CurrentPage.Get();
    if (!page) return;
    if (page->IsActiv) {
        StartPageLocker(false, onPageLoad);
        return;
    }
    page->OnPageLoaded.Subscribe(
        [this, onPageLoad](NavigationControl*) { StartPageLocker(false, onPageLoad); });
}

// A gate with two keys: isTimer marks the end of the splash time, the other call marks the start
// page as active. With a splash screen, whichever comes first only queues its action, and the
// second runs the whole queue. Without one, the start page alone opens the gate. The flags are not
// reset here, so once both are set later actions run at once.
void NavigationController::StartPageLocker(bool isTimer, std::function<void()> onLoadedAction) {
    if (onLoadedAction) _onLoadedAction.push_back(std::move(onLoadedAction));
    if (isTimer) {
        isSplashScreenReady = true;
    } else {
        isStartPageReady = true;
        EntryPointBase* application = EntryPointBase::Current();
        if (!isSplashScreenReady && application && application->ShowSplashScreen) return;
    }
    if (!isStartPageReady) return;
    // The queue is moved out first, so an action that calls StartPageLocker again cannot change
    // the list being walked.
    auto actions = std::move(_onLoadedAction);
    _onLoadedAction.clear();
    for (auto& action : actions) action();
}

// Routines belong to the application object rather than a page, so they outlast the unloading of
// the page's scene. Without an application the routine is not started.
void NavigationController::StartGlobalRoutine(engine::Routine routine) {
    if (EntryPointBase* application = EntryPointBase::Current()) {
        application->StartRoutine(std::move(routine));
    }
}

void NavigationController::LoadScene(const PageBaseLink& nextPage,
                                     std::function<void(PageBase*)> onFinishAction) {
    StartGlobalRoutine(LoadSceneRoutine(GetSceneName(nextPage), std::move(onFinishAction)));
}

// The name is taken by value because the coroutine outlives the caller's temporary string.
engine::Routine NavigationController::LoadSceneRoutine(std::string sceneName,
                                                       std::function<void(PageBase*)> onFinish) {
    engine::Log::Info("START Load Async");
    engine::SceneManager& scenes = engine::Engine::Current()->Scenes();
    auto operation = scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    while (!operation->IsDone()) co_await engine::EndOfFrame();
    if (operation->Failed()) {
        // Nothing to enter: hide the loading page and let the next navigation (back) run.
        engine::Log::Error("Page scene '{0}' could not be loaded", sceneName);
        IsNavigationRan = false;
        HideLoadingScreen();
        co_return;
    }
    engine::Log::Info("YEAH Loaded Async");
    engine::Scene* scene = operation->GetScene();
    scenes.SetActiveScene(scene);
    if (onFinish) onFinish(FindPageBase(scene));
}

void NavigationController::OnPageLoaded(PageBase* page, const std::any& newPageArgs,
                                        const std::function<void(NavigationControl*)>& initPage,
                                        bool isStartPage) {
    CurrentPage = page;
    if (!page) return;
    if (initPage) initPage(page);
    else page->OnNavigatedTo(newPageArgs);
    // Tops the move up to MinTimePageLoading: after 0.5 s of the 0.75 s minimum, 0.25 s remain;
    // after 2 s nothing does. Unscaled time keeps this independent of the game's time scale.
    double elapsed = engine::Time::UnscaledTime() - _startPageNavigationTime;
    StartGlobalRoutine(
        DelayThenComplete(page, std::max(MinTimePageLoading - elapsed, 0.0), isStartPage));
}

// Holds a Ref because the page may be destroyed during the wait. The start page gets no completion
// call here; RunStartPage makes it. New moves are accepted only from this point on.
engine::Routine NavigationController::DelayThenComplete(engine::Ref<PageBase> page, double wait,
                                                        bool isStartPage) {
    co_await engine::Seconds(wait);
    if (!isStartPage && page) page->OnNavigatedToCompleted();
    IsNavigationRan = false;
    HideLoadingScreen();
}

void NavigationController::NavitageTo(const PageBaseLink& nextPage, const std::any& newPageArgs) {
    if (IsNavigationRan) return;
    // From history [A] at index 0, going to B leaves [A, B] at index 1.
    ++CurrentPageIndex;
    GoToPage(nextPage, newPageArgs);
    Pages.push_back(nextPage);
}

bool NavigationController::CloseTopPopUp() {
    NavigationControl* page = ActivPage();
    if (!page) return false;
    page->PrunePopUps();
    if (page->PopUps.empty()) return false;
    engine::Ref<PopUpBase> popUp = page->PopUps.back();
    // Removed from the list before closing, so another back request meanwhile reaches the next
    // pop-up instead of this one.
    page->PopUps.pop_back();
    popUp->Close([popUp] {
        if (PopUpBase* closing = popUp.Get()) {
            closing->GetGameObject()->SetActive(false);
            engine::GameObject::Destroy(closing->GetGameObject());
        }
    });
    return true;
}

// Tries the smallest step first: close the top pop-up, else return one page, and quit when neither
// is possible. With [A, B, C] at index 2 and no pop-ups, B is loaded and [A, B] at index 1
// remains.
void NavigationController::GoBack(const std::any& prevPageArgs) {
    if (IsNavigationRan) return;
    if (!CanGoBack()) {
        QuitApplication();
        return;
    }
    if (CloseTopPopUp()) return;
    PageBaseLink previous = Pages[static_cast<size_t>(CurrentPageIndex - 1)];
    GoToPage(previous, prevPageArgs);
    Pages.pop_back();
    --CurrentPageIndex;
}

void NavigationController::GoToStartPage() {
    if (IsNavigationRan || Pages.empty()) return;
    // A copy is needed, since clearing Pages destroys the element that front() refers to.
    PageBaseLink first = Pages.front();
    Pages.clear();
    CurrentPageIndex = 0;
    GoToPage(first, std::any());
    Pages.push_back(first);
}

void NavigationController::GoToPage(const PageBaseLink& nextPage, const std::any& newPageArgs) {
    IsNavigationRan = true;
    _startPageNavigationTime = engine::Time::UnscaledTime();
    // The link is read while the old page still exists; the scene hooks need it after the unload.
    PageBaseLink current = CurrentPage ? CurrentPage->GetLink() : PageBaseLink{};
    if (CurrentPage) CurrentPage->OnNavigatedFrom();
    ShowLoadingScreen();
    // Called once the loading screen is on, so asset unloading deferred to this point happens
    // behind it.
    if (CurrentPage) CurrentPage->OnNavigatedFromCompleted();
    StartGlobalRoutine(UnloadThenLoad(current, nextPage, newPageArgs));
}

// Parameters are held by value because the callers' locals are gone when the routine resumes.
engine::Routine NavigationController::UnloadThenLoad(PageBaseLink current, PageBaseLink nextPage,
                                                     std::any args) {
    // Puts the unload on a later step, after the caller has updated Pages and CurrentPageIndex.
    co_await engine::NextFixedStep();
    engine::SceneManager& scenes = engine::Engine::Current()->Scenes();
    if (PageBase* page = CurrentPage.Get()) scenes.UnloadScene(page->GetGameObject()->GetScene());
    if (OnUnloadScene) OnUnloadScene(current, nextPage);
    if (OnLoadScene) OnLoadScene(current, nextPage);
    LoadScene(nextPage, [this, args](PageBase* page) { OnPageLoaded(page, args, nullptr, false); });
}

void NavigationController::ShowLoadingScreen() {
    if (engine::GameObject* loading = EntryPointBase::Loading()) loading->SetActive(true);
}

void NavigationController::HideLoadingScreen() {
    if (engine::GameObject* loading = EntryPointBase::Loading()) loading->SetActive(false);
}

}  // namespace framework
