#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "framework/notifications/NotifyManager.h"

namespace framework {

class MediaPlayerBase;
class NavigationControl;
class NavigationControllerBase;
class OptionsProviderBase;
class SplashScreenPageBase;
class ResourcesLoaderBase;
class UIButtonLockableBase;
class UIButtonSimpleBase;

// Which resource loader the application creates.
enum class ResourcesLoadType { Default = 0, Bytes = 1, StreamingAssets = 2 };
// Carried by navigation calls; the controllers of this game accept it and ignore it.
enum class LoadPage { Scrolling = 0, LoadingPage = 1 };

// The application object: created first, in the application scene, alive for
// the whole run. Its static members are the global context every part reaches.
class EntryPointBase : public engine::MonoBehaviour {
public:
    // The global context.
    static EntryPointBase* Current();
    static OptionsProviderBase* Options();
    static NavigationControllerBase* NavigationController();
    // Where every picture, sound and text is loaded from; created first, by InitResourcesLoader.
    static ResourcesLoaderBase* ResourcesLoader();
    // Plays sounds by name; created last, by the application's creation step.
    static MediaPlayerBase* MediaPlayer();
    static engine::GameObject* Loading();

    // Configuration, set per scene.
    std::string NewsUrl = "https://news.invalid/count-along";
    std::string NewsJsonFile = "notification.json";
    LoadPage LoadTypeBase = LoadPage::Scrolling;
    std::string ShortName;
    std::string BuildName;
    bool NewsNotify = true;
    engine::Prefab RateUsTemplate;
    bool ShowPromotion = false;
    bool ShowExternalLinks = true;
    // Whether the back key navigates back; off while an activity loads.
    bool BackNavigationByEscape = true;
    engine::Prefab LoadingSplashScreenTemplate;
    engine::Prefab ChildLockTemplate;
    engine::Prefab MoreGamesTemplate;
    engine::Prefab ImagePopUpTemplate;
    engine::Prefab InputPopUpTemplate;
    engine::Prefab PopUpTemplate;
    engine::Prefab SettingsTemplate;
    bool ShowSplashScreen = false;
    engine::Prefab SplashScreenTemplate;
    ResourcesLoadType LoadType = ResourcesLoadType::Default;

    // Run-time state.
    engine::Ref<SplashScreenPageBase> SplashScreen;
    std::vector<engine::Ref<NavigationControl>> _allPages;
    // Notices offered once the application has started, and when the level selection opens.
    std::unique_ptr<NotifyManager> InitAppNotifyManager;
    std::unique_ptr<NotifyManager> PromoNotifyManager;
    // The cross-promotions offered on leaving the game, in order.
    std::vector<std::string> Promos;
    std::function<void()> ReturnFromStoreAction;
    engine::Event<> AppStarted;

    // Give an interface object button behaviour: a simple button, or one that can sit behind
    // the parental gate. Notices and prompts make their pop-up buttons through these.
    virtual UIButtonSimpleBase* CreateUiButtonSimple(engine::GameObject* object) = 0;
    virtual UIButtonLockableBase* CreateUiButtonLockable(engine::GameObject* object) = 0;
    // Creates the navigation controller, publishes it and returns it.
    virtual NavigationControllerBase* InitNavigationController() = 0;
    // Creates the resource loader LoadType names, unless there already is one.
    virtual void InitResourcesLoader();
    // Registers the notice providers; the news provider when NewsNotify is set.
    virtual void FillNotifies();
    virtual void OnAppStarted();
    // The splash page began to fade: the application has started.
    virtual void OnFinishHideSplashScreen();
    virtual void OnSplashScreenStarted();
    virtual void Log(const std::string& text);
    void SetReturnFromStoreAction(std::function<void()> action);
    // Kept for callers of the image download; nothing is fetched and the callback never runs.
    void BackgroundLoadImage(const std::string& url, std::function<void()> callback);

    // The news list's address.
    std::string NewsAddress() const;

protected:
    // The framework's creation step; the game's application object runs it from its own.
    void Awake() override;
    // Before the first frame: the loading page and the navigation controller.
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // Becomes the current application; false when another one already is.
    bool BecomeCurrent();
    static void SetOptions(std::unique_ptr<OptionsProviderBase> options);
    static void SetNavigationController(std::unique_ptr<NavigationControllerBase> controller);
    static void SetResourcesLoader(std::unique_ptr<ResourcesLoaderBase> loader);
    static void SetMediaPlayer(std::unique_ptr<MediaPlayerBase> player);

private:
    void CollectPages();
    void ShowSplashPage();
    void SetUpNotifications();
    engine::Routine RunAtEndOfFrame(std::function<void()> action);
};

}  // namespace framework
