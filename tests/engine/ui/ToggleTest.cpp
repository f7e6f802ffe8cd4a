/*
 * Taps, drags and sets toggles, alone and in a group, and checks their state, their check mark and
 * the changes they report. MakeToggle subscribes each toggle to one shared journal of strings such
 * as "music on", so the order of changes across several toggles can be checked as well. The tests
 * that tap run one frame after building their toggles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTestScene.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using pointertest::PointerTestScene;

namespace {

class ToggleTest : public ::testing::Test {
protected:
    // A 200×200 toggle centred at `centre` with a check mark, its changes journalled.
    Toggle* MakeToggle(const std::string& name, glm::vec2 centre) {
        GameObject* object = scene.Box(name, scene.canvas, centre, {200, 200});
        auto* toggle = object->AddComponent<Toggle>();
        GameObject* mark = scene.Box(name + "Mark", object, {100, 100}, {100, 100});
        // The mark lies over the middle of the toggle, right where the tests tap. With
        // raycastTarget off it does not take the hit away from the toggle.
        mark->GetComponent<Image>()->raycastTarget = false;
        toggle->graphic = mark->GetComponent<Image>();
        toggle->onValueChanged.Subscribe(
            [this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    static bool MarkShown(const Toggle* toggle) { return toggle->graphic->IsEnabled(); }

    PointerTestScene scene;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, ATapFlipsItAndShowsTheMarkWhileOn) {
    Toggle* toggle = MakeToggle("music", {500, 500});
    scene.testEngine.Frames(1);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(MarkShown(toggle));

    scene.Tap({500, 500});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(MarkShown(toggle));
    scene.Tap({500, 500});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(MarkShown(toggle));
    EXPECT_EQ((std::vector<std::string>{"music on", "music off"}), changes);

    // A drag across it is no tap; a locked group above it takes the taps.
    scene.Drag({500, 500}, {900, 500});
    scene.canvas->AddComponent<CanvasGroup>()->interactable = false;
    scene.Tap({500, 500});
    EXPECT_FALSE(toggle->IsOn());
    // Still the two entries from the first two taps: neither the drag nor the blocked tap added
    // one.
    EXPECT_EQ(2u, changes.size());
}

TEST_F(ToggleTest, SetWithoutNotifyChangesTheStateQuietly) {
    Toggle* toggle = MakeToggle("music", {500, 500});
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(MarkShown(toggle));
    toggle->SetIsOn(true);  // no change, no event
    EXPECT_TRUE(changes.empty());
    // The quiet call did change the state, so switching off here is a real change and the first
    // one reported.
    toggle->SetIsOn(false);
    EXPECT_EQ((std::vector<std::string>{"music off"}), changes);
}

TEST_F(ToggleTest, InAGroupOneIsOnAtATimeAndATapOnItLeavesItOn) {
    GameObject* holder = GameObject::CreateUI("group", scene.canvas->GetTransform());
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", {300, 500});
    Toggle* b = MakeToggle("b", {600, 500});
    Toggle* c = MakeToggle("c", {900, 500});
    for (Toggle* toggle : {a, b, c}) toggle->SetGroup(group);
    scene.testEngine.Frames(1);
    EXPECT_FALSE(group->AnyTogglesOn());

    scene.Tap({300, 500});
    scene.Tap({900, 500});
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(c->IsOn());
    // The tap on c switches a off before c reports itself on, hence this order.
    EXPECT_EQ((std::vector<std::string>{"a on", "a off", "c on"}), changes);
    scene.Tap({900, 500});
    EXPECT_TRUE(c->IsOn());

    group->allowSwitchOff = true;
    // c is the only one on, so once switching off is allowed this tap leaves none on.
    scene.Tap({900, 500});
    EXPECT_FALSE(group->AnyTogglesOn());

    // A destroyed member leaves the group.
    GameObject::DestroyImmediate(b->GetGameObject());
    // The remaining members keep the order in which they joined.
    EXPECT_EQ((std::vector<Toggle*>{a, c}), group->Toggles());
}

}  // namespace
