/*
 * Runs the application object's life around one global context, which refers to the current entry
 * point and owns the options and the navigation controller. BecomeCurrent claims the context,
 * Start builds navigation only for the object that holds it, and OnAppStarted needs that
 * controller to open the start page. OnDestroy empties the context, after which the static
 * accessors return null.
 */
#include "framework/EntryPointBase.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/NavigationControl.h"
#include "framework/NavigationControllerBase.h"
#include "framework/OptionsProviderBase.h"

namespace framework {
namespace {
// The global context. Cleared when the current application object goes, so a
// new run (or a test) starts clean.
struct GlobalContext {
    engine::Ref<EntryPointBase> current;
    std::unique_ptr<OptionsProviderBase> options;
    std::unique_ptr<NavigationControllerBase> navigation;
    engine::Ref<engine::GameObject> loading;
};
GlobalContext& Context() {
    static GlobalContext context;
    return context;
}
}  // namespace

EntryPointBase* EntryPointBase::Current() { return Context().current.Get(); }
OptionsProviderBase* EntryPointBase::Options() { return Context().options.get(); }
NavigationControllerBase* EntryPointBase::NavigationController() {
    return Context().navigation.get();
}
engine::GameObject* EntryPointBase::Loading() { return Context().loading.Get(); }

// The previous provider is destroyed here, so a pointer taken from Options() earlier must not be
// used afterwards.
void EntryPointBase::SetOptions(std::unique_ptr<OptionsProviderBase> options) {
    Context().options = std::move(options);
}

void EntryPointBase::SetNavigationController(std::unique_ptr<NavigationControllerBase> controller) {
    Context().navigation = std::move(controller);
}

bool EntryPointBase::BecomeCurrent() {
    EntryPointBase* current = Current();
    // A second entry point destroys its own object and leaves the context of the first untouched.
    if (current && current != this) {
        engine::GameObject::Destroy(GetGameObject());
        return false;
    }
    Context().current = this;
    NavigationControllerBase::ResetHistory();
    return true;
}

void EntryPointBase::Awake() {
    engine::Application::SetTargetFrameRate(60);
    if (OptionsProviderBase* options = Options()) options->SetLaunchCount(options->LaunchCount() + 1);
    CollectPages();
    if (engine::Screen::Width() <= 800) engine::QualitySettings::DecreaseLevel();
}

void EntryPointBase::CollectPages() {
    // Clearing first keeps a repeated call from listing a page twice.
    _allPages.clear();
    for (NavigationControl* page : GetComponentsInChildren<NavigationControl>(true)) {
        _allPages.emplace_back(page);
        page->GetGameObject()->SetActive(false);
    }
}

void EntryPointBase::Start() {
    // A duplicate that did not become current must not replace the controller of the one that did.
    if (Current() != this) return;
    if (LoadingSplashScreenTemplate) {
        engine::GameObject* loading = LoadingSplashScreenTemplate.Instantiate();
        if (loading) {
            loading->GetTransform()->SetParent(GetTransform(), true);
            loading->SetName("Loading Page");
            // Set after parenting, because local scale and position are relative to the parent.
            loading->GetTransform()->SetLocalScale(glm::vec3(1.0f));
            loading->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
            Context().loading = loading;
        }
    }
    InitNavigationController();
}

void EntryPointBase::OnAppStarted() {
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
    return NewsUrl + "/" + BuildName + "/" + ShortName + "/" + NewsJsonFile;
}

void EntryPointBase::OnApplicationFocus(bool focused) {
    if (!focused || !ReturnFromStoreAction) return;
    StartRoutine(RunAtEndOfFrame([this] {
        // Emptied before the call, so the action runs once even when focus comes back twice within
        // a frame, and an action it sets in turn is not lost.
        auto action = std::move(ReturnFromStoreAction);
        ReturnFromStoreAction = nullptr;
        if (action) action();
    }));
}

// The action is taken by value, so it lives in the coroutine across the wait.
engine::Routine EntryPointBase::RunAtEndOfFrame(std::function<void()> action) {
    co_await engine::EndOfFrame();
    action();
}

void EntryPointBase::OnDestroy() {
    // A duplicate going away must leave the context of the current object alone.
    if (Current() != this) return;
    GlobalContext& context = Context();
    context.navigation.reset();
    context.options.reset();
    context.loading = nullptr;
    context.current = nullptr;
}

}  // namespace framework
