/*
 * Tests how views are found and shown for a model through the Displayer singleton. The fixture
 * builds a small scene of views with a ViewersController on their root; the tests then call the
 * Displayer and look at whether a view's object is active and which Target it holds. Target views
 * are looked up by model type, plain views by their own type.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "library/views/BaseTargetViewer.h"
#include "library/views/BaseViewer.h"
#include "library/views/Displayer.h"
#include "library/views/ViewersController.h"
#include "testkit/TestEngine.h"

using namespace library;

namespace {

struct Counter {
    virtual ~Counter() = default;
    int value = 0;
};
struct SpecialCounter : Counter {};
struct IInventoryLike {
    virtual ~IInventoryLike() = default;
};
// Names its interface as the key instead of its own type, so a view written for IInventoryLike can
// show it.
struct Inventory : IInventoryLike, IViewerTarget {
    ViewTarget Target() override { return ViewTarget::As<IInventoryLike>(this); }
};

class CounterView : public BaseTargetViewer<Counter> {};
class SecondCounterView : public BaseTargetViewer<Counter> {};
class InventoryView : public BaseTargetViewer<IInventoryLike> {};
class Window : public BaseViewer {};

class ViewBindingTest : public ::testing::Test {
protected:
    // The singleton outlives a single test, so it is reset before the scene is built and again in
    // the destructor, whose body runs while the engine member still exists.
    ViewBindingTest() {
        Displayer::ResetInstance();
        engine.MakeScene();
        engine.Get().BeginCreation();
        root = engine::GameObject::Create("UI");
        counterView = engine::GameObject::Create("CounterView", root->GetTransform())
                          ->AddComponent<CounterView>();
        // Has the same model type as CounterView and is created after it, so it is the one that
        // must stay unused.
        second = engine::GameObject::Create("Second", root->GetTransform())
                     ->AddComponent<SecondCounterView>();
        inventoryView = engine::GameObject::Create("InventoryView", root->GetTransform())
                            ->AddComponent<InventoryView>();
        auto* windowObject = engine::GameObject::Create("Window", root->GetTransform());
        window = windowObject->AddComponent<Window>();
        auto* hidden = engine::GameObject::Create("Hidden", root->GetTransform());
        // Switched off before the component is added, so that lateWindow is inactive from the
        // moment it is created.
        hidden->SetActive(false);
        lateWindow = hidden->AddComponent<Window>();
        // The controller goes on the root above all the views, within the same creation block.
        controller = root->AddComponent<ViewersController>();
        engine.Get().EndCreation();
    }
    ~ViewBindingTest() override { Displayer::ResetInstance(); }
    bool Shown(engine::Component* view) { return view->GetGameObject()->ActiveSelf(); }

    testkit::TestEngine engine;
    // These pointers own nothing: the objects belong to the engine's scene.
    engine::GameObject* root;
    CounterView* counterView;
    SecondCounterView* second;
    InventoryView* inventoryView;
    Window* window;
    Window* lateWindow;
    ViewersController* controller;
};

TEST_F(ViewBindingTest, ViewsStartHiddenAndTheFirstViewOfAModelTypeWins) {
    EXPECT_FALSE(Shown(counterView));
    EXPECT_FALSE(Shown(second));
    Counter counter;
    Displayer::Instance().Display(&counter);
    EXPECT_TRUE(Shown(counterView));
    EXPECT_EQ(&counter, counterView->Target);
    EXPECT_FALSE(Shown(second));

    Displayer::Instance().Hide(&counter);
    EXPECT_FALSE(Shown(counterView));
    EXPECT_EQ(nullptr, counterView->Target);
}

TEST_F(ViewBindingTest, ExactRunTimeTypeOnlyAndEmptyRequestsDoNothing) {
    // A derived model must not fall back to the view of its base type, Counter.
    SpecialCounter special;
    Displayer::Instance().Display(&special);
    EXPECT_FALSE(Shown(counterView));
    // The cast gives the null pointer a model type that does have a view, so only the missing
    // model can stop the request.
    Displayer::Instance().Display(static_cast<Counter*>(nullptr));
    EXPECT_FALSE(Shown(counterView));
}

TEST_F(ViewBindingTest, AModelCanChooseItsKeyAndIsHiddenByThatType) {
    Inventory inventory;
    Displayer::Instance().DisplayViewerWithTarget(&inventory);
    EXPECT_TRUE(Shown(inventoryView));
    // Inventory has two bases, so the comparison is made with the pointer converted to the
    // interface the view holds.
    EXPECT_EQ(static_cast<IInventoryLike*>(&inventory), inventoryView->Target);
    Displayer::Instance().Hide(&inventory);  // by exact type: not the key it was shown under
    EXPECT_TRUE(Shown(inventoryView));
    Displayer::Instance().Hide(typeid(IInventoryLike));
    EXPECT_FALSE(Shown(inventoryView));
}

TEST_F(ViewBindingTest, PlainViewsByTypeAndViewsInactiveAtCreationAreNeverRegistered) {
    Displayer::Instance().DisplayView<Window>();
    EXPECT_TRUE(Shown(window));
    Displayer::Instance().Hide(typeid(Window));
    EXPECT_FALSE(Shown(window));
    EXPECT_EQ(window, controller->simlpeViewers.at(typeid(Window)).Get());
    // Five views leave three entries: Counter and IInventoryLike among the target views and Window
    // among the plain ones. The second counter view and the inactive window add none.
    EXPECT_EQ(3u, controller->targetViewers.size() + controller->simlpeViewers.size());
    EXPECT_EQ(0u, controller->simlpeViewers.count(typeid(CounterView)));
}

TEST_F(ViewBindingTest, ADestroyedControllerStopsAnswering) {
    // Only the controller component is destroyed; the views stay, so a handler left behind would
    // still have something to show.
    engine::GameObject::DestroyImmediate(controller);
    Counter counter;
    Displayer::Instance().Display(&counter);
    EXPECT_FALSE(Shown(counterView));
    EXPECT_TRUE(Displayer::Instance().DisplayTargetViewer.Empty());
}

}  // namespace
