/*
 * Checks when an application with a splash screen counts as started, and that the splash fades out
 * from that moment. Scenes registers two scenes: "App" creates the application with its splash
 * prefab, and "Start" creates a page with a given loading time. The test loads "App", runs the
 * engine until OnAppStarted has noted the time, then samples the splash's alpha.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/application/ApplicationBase.h"
#include "framework/navigation/PageBase.h"
#include "framework/navigation/SplashScreenPage.h"
#include "testkit/TestEngine.h"

using namespace framework;

namespace {

// A bare application: one start page whose entry takes `pageSeconds`, and a splash
// page shown for 2 s.
class StartedRecorder : public ApplicationBase {
public:
    // Negative until OnAppStarted has run; the test waits for it to reach 0 or more.
    double startedAt = -1;
    void OnAppStarted() override { startedAt = engine::Time::TimeSinceStart(); }

protected:
    void Awake() override {
        // The base set-up runs only for the object that became the current application.
        if (BecomeCurrent()) ApplicationBase::Awake();
    }
};

engine::SceneRegistry Scenes(float pageSeconds) {
    engine::SceneRegistry registry;
    PageBaseLink start{"Start", "Start", "00000000-0000-4000-8000-000000000001"};
    // The link is captured by value because the scene is built after Scenes has returned and its
    // local variables are gone.
    registry.Register("App", [start](engine::Scene&) {
        auto* app = engine::GameObject::Create("App")->AddComponent<StartedRecorder>();
        app->StartPage = start;
        app->PageLinkList = {start};
        app->ShowSplashScreen = true;
        app->SplashScreenTemplate = engine::Prefab("Splash", [] {
            auto* object = engine::GameObject::CreateUI("Splash");
            auto* page = object->AddComponent<SplashScreenPage>();
            page->FadeGroup = object->AddComponent<engine::CanvasGroup>();
            page->TimeToShowSeconds = 2.0f;
            return object;
        });
    });
    registry.Register("Start", [start, pageSeconds](engine::Scene&) {
        auto* page = engine::GameObject::Create("StartPage")->AddComponent<PageBase>();
        page->PageBaseLink = start;
        page->WaitTimeLoadScreen = pageSeconds;
    });
    return registry;
}

TEST(SplashScreenTest, TheFadeStartsAtTheLaterOfItsShowTimeAndTheStartPage) {
    struct Case {
        float pageSeconds;
        double expectedStart;
    };
    // The splash shows for 2 s. A page of 1 s is ready earlier, so the start comes at 2 s; a page
    // of 4 s holds it back until 4 s.
    for (Case c : {Case{1.0f, 2.0}, Case{4.0f, 4.0}}) {
        SCOPED_TRACE(c.pageSeconds);
        testkit::TestEngine engine(Scenes(c.pageSeconds));
        engine->Scenes().LoadScene("App");
        auto* app = dynamic_cast<StartedRecorder*>(EntryPointBase::Current());
        ASSERT_TRUE(engine.RunUntil([&] { return app->startedAt >= 0; }, 10.0));
        EXPECT_NEAR(c.expectedStart, app->startedAt, 0.1);
        auto* splash = engine::GameObject::Find("Splash");
        ASSERT_NE(nullptr, splash);
        // At 0.15 s the fade is clearly under way but unfinished; at 0.40 s in all the splash
        // object is gone, so `splash` must not be used after the second wait.
        engine.Seconds(0.15);
        float alpha = splash->GetComponent<engine::CanvasGroup>()->alpha;
        EXPECT_GT(alpha, 0.2f);
        EXPECT_LT(alpha, 0.8f);
        engine.Seconds(0.25);
        EXPECT_EQ(nullptr, engine::GameObject::Find("Splash"));
    }
}

}  // namespace
