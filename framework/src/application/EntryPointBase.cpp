/*
 * Starts the application and holds its global services, which the static getters read from one
 * shared context. Awake prepares the resources loader, counts the launch, switches the pages off,
 * shows the splash page and sets up notifications. Start then adds the loading page and the
 * navigation controller. The splash page's StartHideEvent leads to OnAppStarted, which runs the
 * start page and raises AppStarted. OnDestroy empties the context, but only for the object that is
 * current.
 */
#include "framework/application/EntryPointBase.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "framework/application/OptionsProviderBase.h"
#include "framework/navigation/LoadingPageSplashScreenBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/SplashScreenPageBase.h"
#include "framework/notifications/NewsHelper.h"
#include "framework/resources/ResourcesLoaderBytes.h"
#include "framework/resources/ResourcesLoaderDefault.h"
#include "framework/resources/ResourcesLoaderStreamingAssets.h"
#include "framework/sound/MediaPlayerBase.h"
#include "library/scene/EngineTools.h"

namespace framework {
namespace {
// The global context. Cleared when the current application object goes, so a
// new run (or a test) starts clean.
struct GlobalContext {
    // The scene owns this object and the loading page, so only a Ref to each is kept; the services
    // in between are owned here and go when replaced or reset.
    engine::Ref<EntryPointBase> current;
    std::unique_ptr<OptionsProviderBase> options;
    std::unique_ptr<ResourcesLoaderBase> resources;
    std::unique_ptr<MediaPlayerBase> mediaPlayer;
    std::unique_ptr<NavigationControllerBase> navigation;
    engine::Ref<engine::GameObject> loading;
};
GlobalContext& Context() { return engine::Services::Current().Get<GlobalContext>(); }
}  // namespace

EntryPointBase* EntryPointBase::Current() { return Context().current.Get(); }
OptionsProviderBase* EntryPointBase::Options() { return Context().options.get(); }
NavigationControllerBase* EntryPointBase::NavigationController() {
    return Context().navigation.get();
}
ResourcesLoaderBase* EntryPointBase::ResourcesLoader() { return Context().resources.get(); }
MediaPlayerBase* EntryPointBase::MediaPlayer() { return Context().mediaPlayer.get(); }
engine::GameObject* EntryPointBase::Loading() { return Context().loading.Get(); }

void EntryPointBase::SetOptions(std::unique_ptr<OptionsProviderBase> options) {
    Context().options = std::move(options);
}

void EntryPointBase::SetNavigationController(std::unique_ptr<NavigationControllerBase> controller) {
    Context().navigation = std::move(controller);
}

void EntryPointBase::SetResourcesLoader(std::unique_ptr<ResourcesLoaderBase> loader) {
    Context().resources = std::move(loader);
}

void EntryPointBase::SetMediaPlayer(std::unique_ptr<MediaPlayerBase> player) {
    Context().mediaPlayer = std::move(player);
}

// Claims the place of current entry point. If another object holds it, this one destroys its own
// game object and returns false, and the caller should do no further set-up.
bool EntryPointBase::BecomeCurrent() {
    EntryPointBase* current = Current();
    if (current && current != this) {
        engine::GameObject::Destroy(GetGameObject());
        return false;
    }
    Context().current = this;
    NavigationControllerBase::ResetHistory();
    return true;
}

void EntryPointBase::Awake() {
    InitResourcesLoader();
    engine::Application::SetTargetFrameRate(60);
    // Options have to be installed with SetOptions before this point, or the launch is not
    // counted.
    if (OptionsProviderBase* options = Options()) {
        // A count at the largest number stays there rather than wrapping round.
        int launches = options->LaunchCount();
        if (launches < std::numeric_limits<int>::max()) ++launches;
        options->SetLaunchCount(launches);
    }
    // Comes before the splash page, which is placed under this object: a NavigationControl inside
    // it would otherwise be collected and switched off too.
    CollectPages();
    ShowSplashPage();
    SetUpNotifications();
    if (engine::Screen::Width() <= 800) engine::QualitySettings::DecreaseLevel();
}

void EntryPointBase::InitResourcesLoader() {
    // A loader installed earlier takes precedence over LoadType.
    if (ResourcesLoader()) return;
    switch (LoadType) {
        case ResourcesLoadType::Bytes:
            SetResourcesLoader(std::make_unique<ResourcesLoaderBytes>());
            break;
        case ResourcesLoadType::StreamingAssets:
            SetResourcesLoader(std::make_unique<ResourcesLoaderStreamingAssets>());
            break;
        default: SetResourcesLoader(std::make_unique<ResourcesLoaderDefault>()); break;
    }
}

void EntryPointBase::CollectPages() {
    _allPages.clear();
    for (NavigationControl* page : GetComponentsInChildren<NavigationControl>(true)) {
        _allPages.emplace_back(page);
        page->GetGameObject()->SetActive(false);
    }
}

void EntryPointBase::SetUpNotifications() {
    InitAppNotifyManager = std::make_unique<NotifyManager>();
    PromoNotifyManager = std::make_unique<NotifyManager>();
    // FillNotifies adds to PromoNotifyManager, so the managers must exist by now, and Init waits
    // until the list is filled.
    FillNotifies();
    InitAppNotifyManager->Init();
    PromoNotifyManager->Init();
}

void EntryPointBase::FillNotifies() {
    if (!NewsNotify) return;
    std::shared_ptr<NewsHelper> news = NewsHelper::Instance();
    news->Priority = 20;
    news->Status = NotifyStatus::Optional;
    PromoNotifyManager->Notifies.push_back(news);
}

void EntryPointBase::Start() {
    // An entry point that lost to another in BecomeCurrent must not replace the current one's
    // loading page or navigation controller.
    if (Current() != this) return;
    if (LoadingSplashScreenTemplate) {
        engine::GameObject* loading = LoadingSplashScreenTemplate.Instantiate();
        if (loading) {
            loading->GetTransform()->SetParent(GetTransform(), true);
            loading->SetName("Loading Page");
            // Scale and position are relative to the parent, so they are set after SetParent.
            loading->GetTransform()->SetLocalScale(glm::vec3(1.0f));
            loading->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
            Context().loading = loading;
            if (auto* page = loading->GetComponent<LoadingPageSplashScreenBase>()) page->Init();
        }
    }
    if (NewsNotify) StartRoutine(NewsHelper::FetchNotification());
    InitNavigationController();
    // Windows and pop-ups opened "over the current page" go under the active page.
    library::EngineTools::SetRootProvider([]() -> engine::Transform* {
        // Looked up on each call rather than captured, so the root follows page changes and is
        // null once OnDestroy has reset the controller.
        NavigationControllerBase* navigation = NavigationController();
        NavigationControl* page = navigation ? navigation->ActivPage() : nullptr;
        return page ? page->GetTransform() : nullptr;
    });
    if (ResourcesLoaderBase* loader = ResourcesLoader()) {
        // Has to follow InitNavigationController, which makes the controller passed here.
        loader->SetNavigationController(NavigationController());
    }
}

void EntryPointBase::ShowSplashPage() {
    if (!ShowSplashScreen || !SplashScreenTemplate) return;
    engine::GameObject* page = SplashScreenTemplate.Instantiate(GetTransform(), true);
    SplashScreen = page ? page->GetComponent<SplashScreenPageBase>() : nullptr;
    if (!SplashScreen) {
        engine::Log::Error("The splash page template has no splash page");
        return;
    }
    // Subscribed before StartHide is called, so an event raised within that call is not missed.
    SplashScreen->StartHideEvent.Subscribe(this, &EntryPointBase::OnFinishHideSplashScreen);
    OnSplashScreenStarted();
}

void EntryPointBase::OnSplashScreenStarted() {
    if (SplashScreen) SplashScreen->StartHide();
}

void EntryPointBase::OnFinishHideSplashScreen() { OnAppStarted(); }

void EntryPointBase::OnAppStarted() {
    // Without a controller the start page is skipped, but AppStarted is still raised.
    if (NavigationControllerBase* navigation = NavigationController()) navigation->RunStartPage();
    AppStarted.Raise();
}

void EntryPointBase::Log(const std::string& text) { engine::Log::Info("{0}", text); }

void EntryPointBase::SetReturnFromStoreAction(std::function<void()> action) {
    ReturnFromStoreAction = std::move(action);
}

void EntryPointBase::BackgroundLoadImage(const std::string&, std::function<void()>) {
    StartRoutine([]() -> engine::Routine { co_await engine::NextFrame(); }());
}

std::string EntryPointBase::NewsAddress() const {
    // With "u", "b", "s" and "n.json" as the four parts the result is "u/b/s/n.json"; a NewsUrl
    // ending in a slash would give two in a row.
    return NewsUrl + "/" + BuildName + "/" + ShortName + "/" + NewsJsonFile;
}

void EntryPointBase::OnApplicationFocus(bool focused) {
    if (!focused || !ReturnFromStoreAction) return;
    StartRoutine(RunAtEndOfFrame([this] {
        // Taken out and cleared before the call, so the action runs once and may itself set a new
        // one that is kept. If focus comes twice before the frame ends, two routines wait: the
        // first takes the action and the second finds it empty.
        auto action = std::move(ReturnFromStoreAction);
        ReturnFromStoreAction = nullptr;
        if (action) action();
    }));
}

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference to the caller's temporary would dangle by then.
engine::Routine EntryPointBase::RunAtEndOfFrame(std::function<void()> action) {
    co_await engine::EndOfFrame();
    action();
}

void EntryPointBase::OnDestroy() {
    // A duplicate that is being destroyed must leave the current entry point's services alone.
    if (Current() != this) return;
    GlobalContext& context = Context();
    // First: its sources live on this object, which is going.
    context.mediaPlayer.reset();
    context.navigation.reset();
    context.resources.reset();
    context.options.reset();
    context.loading = nullptr;
    // Cleared last, so that anything run by the resets above can still reach this object through
    // Current().
    context.current = nullptr;
}

}  // namespace framework
