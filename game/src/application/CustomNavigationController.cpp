/*
 * Moves the game between scenes and keeps the page history. Navigate does the work for every
 * route: it tells the old page it is being left, asks GameController for the load, and makes the
 * new page current in the completion callback. Pages holds the history and CurrentPageIndex the
 * place in it, and both must change together. _isNavigationRan blocks GoBack and GoToStartPage
 * while a load they or GoToPage began is running.
 */
#include "game/application/CustomNavigationController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "framework/application/ApplicationBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/loading/GameController.h"
#include "game/sound/SoundController.h"

namespace game {
namespace {
// Decimal scene name to activity number; anything else is the main menu (0).
int ActivityNumberOf(const std::string& sceneName) {
    // Four digits at most keep the value within 9999, far from overflow. "12" gives 1, then 1 * 10
    // + 2 = 12, while "3a" gives 0.
    if (sceneName.empty() || sceneName.size() > 4) return 0;
    int number = 0;
    for (char c : sceneName) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}
}  // namespace

CustomNavigationController::CustomNavigationController(framework::PageBaseLink startPage)
    : NavigationController(std::move(startPage)) {}

// The pointer leads into the application's own link list, so it holds only while that list is
// unchanged; null means no such page.
const framework::PageBaseLink* CustomNavigationController::GetPageByName(const std::string& name) {
    if (const auto* links = framework::ApplicationBase::CurrentPageLinks()) {
        for (const auto& link : *links) {
            if (link.SceneName == name) return &link;
        }
    }
    return nullptr;
}

void CustomNavigationController::SetCurrentPageIndex(int index) { CurrentPageIndex = index; }

void CustomNavigationController::PreLoad(const framework::PageBaseLink& leaving,
                                         const framework::PageBaseLink&) {
    engine::Engine::Current()->Scenes().UnloadScene(leaving.SceneName);
    engine::Log::Info("{0}scene unloaded", leaving.SceneName);
}

void CustomNavigationControllerStreamingAssets::PreLoad(const framework::PageBaseLink& leaving,
                                                        const framework::PageBaseLink& entering) {
    // The scene is unloaded first, then the two optional hooks run, unload before load.
    CustomNavigationController::PreLoad(leaving, entering);
    if (OnUnloadScene) OnUnloadScene(leaving, entering);
    if (OnLoadScene) OnLoadScene(leaving, entering);
}

void CustomNavigationController::NavitageTo(const framework::PageBaseLink& nextPage,
                                            const std::any& newPageArgs) {
    Navigate(nextPage, newPageArgs);
}

// True means that the load was accepted; CurrentPage changes only when the completion callback
// runs.
bool CustomNavigationController::Navigate(const framework::PageBaseLink& nextPage,
                                          const std::any& newPageArgs) {
    // Copied by value, because the callbacks may need the link after the page itself is gone.
    framework::PageBaseLink leaving =
        CurrentPage ? CurrentPage->GetLink() : framework::PageBaseLink{};
    // Only leaving the main menu lengthens the history. Menu, then 1, then 2 leaves Pages as menu
    // and 1, so going back from 2 leads to the menu and not to 1.
    bool append = leaving.SceneName == ApplicationRoot::MAIN_MENU_SCENE_NAME;
    if (append) ++CurrentPageIndex;
    if (CurrentPage) CurrentPage->OnNavigatedFrom();
    int number = ActivityNumberOf(nextPage.SceneName);
    bool accepted = GameController::LoadActivity(
        number, [this, leaving, nextPage] { PreLoad(leaving, nextPage); },
        [this, nextPage, newPageArgs] {
            engine::Scene* scene =
                engine::Engine::Current()->Scenes().GetSceneByName(nextPage.SceneName);
            framework::PageBase* page = FindPageBase(scene);
            CurrentPage = page;
            engine::Log::Info("{0}scene Load completed. CurrentPage now {1}", nextPage.SceneName,
                              page ? page->GetLink().SceneName : std::string("none"));
            if (page) page->OnNavigatedTo(newPageArgs);
            // Cleared before the last page call, so a page may go back from within
            // OnNavigatedToCompleted.
            _isNavigationRan = false;
            if (page) page->OnNavigatedToCompleted();
        });
    if (!accepted) {
        // A refused load leaves the current page in place and usable.
        if (append) --CurrentPageIndex;
        // OnNavigatedFrom has already run for this page, so it is made active again.
        if (CurrentPage) CurrentPage->IsActiv = true;
        _isNavigationRan = false;
        return false;
    }
    if (append) Pages.push_back(nextPage);
    return true;
}

void CustomNavigationController::GoBack(const std::any& prevPageArgs) {
    if (_isNavigationRan) return;
    if (!CanGoBack()) {
        engine::Log::Info("quit");
        // The sound object is destroyed explicitly before the application quits.
        if (auto* music = engine::FindObjectOfType<SoundController>()) {
            engine::GameObject::Destroy(music->GetGameObject());
        }
        QuitApplication();
        return;
    }
    // An open pop-up uses up the back press, and the page stays.
    if (CloseTopPopUp()) return;
    framework::PageBaseLink previous = Pages[static_cast<size_t>(CurrentPageIndex - 1)];
    _isNavigationRan = true;
    if (!Navigate(previous, prevPageArgs)) return;  // refused: the history stays as it was
    Pages.pop_back();
    --CurrentPageIndex;
}

void CustomNavigationController::GoToStartPage() {
    if (_isNavigationRan || Pages.empty()) return;
    framework::PageBaseLink first = Pages.front();
    // The history is set aside so that a refused load can put it back with its index.
    std::vector<framework::PageBaseLink> history = std::move(Pages);
    int index = CurrentPageIndex;
    Pages.clear();
    CurrentPageIndex = 0;
    _isNavigationRan = true;
    if (!Navigate(first, std::any())) {
        Pages = std::move(history);
        CurrentPageIndex = index;
        return;
    }
    // On success the start page is the whole history, at index 0.
    Pages.push_back(first);
}

void CustomNavigationController::GoToPage(const framework::PageBaseLink& nextPage,
                                          const std::any& newPageArgs) {
    // NavitageTo does not raise this flag; here it holds off GoBack and GoToStartPage until the
    // load ends or is refused.
    _isNavigationRan = true;
    Navigate(nextPage, newPageArgs);
}

}  // namespace game
