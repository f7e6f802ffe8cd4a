/*
 * Builds a settings panel from code-made templates and checks that its controls are created, laid
 * out, and report changes properly. The Build functions below make one control each and wire its
 * toggle or slider back to it; the fixture hands them to a SettingsHelper, whose AddControl copies
 * the matching template into the list. A test then sets start values, lets a frame pass so that
 * the controls take them up, and acts through taps or setters. The handlers subscribed to OnChange
 * collect what was reported, so a missing, doubled or unwanted report shows up as a wrong list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/buttons/UIButtonNavigateTo.h"
#include "framework/layout/UiTestCanvas.h"
#include "framework/widgets/SettingsButtonSimple.h"
#include "framework/widgets/SettingsCheckbox.h"
#include "framework/widgets/SettingsHelper.h"
#include "framework/widgets/SettingsRadioButtonGroup.h"
#include "framework/widgets/SettingsRedirect.h"
#include "framework/widgets/SettingsSlider.h"
#include "framework/widgets/SettingsTitle.h"

using engine::GameObject;
using engine::LogLevel;
using uitest::UiTestCanvas;
namespace fw = framework;

namespace {

enum class Speed { Slow, Normal, Fast };
// The names stand in the order of the enumerators, because a value is matched to its name by
// position: Speed::Fast is 2 and so gives "Fast".
const auto kSpeedNames = std::make_shared<const std::vector<std::string>>(
    std::vector<std::string>{"Slow", "Normal", "Fast"});

// A control root of `height` whose preferred height says so, with a label.
GameObject* ControlRoot(const std::string& name, float height) {
    GameObject* root = GameObject::CreateUI(name);
    // The width of 600 matters to the slider test, which turns pixel offsets into values.
    UiTestCanvas::RectOf(root)->sizeDelta = {600, height};
    root->AddComponent<engine::LayoutElement>()->preferredHeight = height;
    return root;
}

engine::Text* AddText(GameObject* parent, const std::string& name) {
    return GameObject::CreateUI(name, parent->GetTransform())->AddComponent<engine::Text>();
}

// The toggle sits on the child box, not on the root, so a tap has to be aimed at the box.
GameObject* BuildCheckbox() {
    GameObject* root = ControlRoot("Checkbox", 100);
    auto* control = root->AddComponent<fw::SettingsCheckbox>();
    control->Text = AddText(root, "Label");
    GameObject* box = GameObject::CreateUI("Box", root->GetTransform());
    UiTestCanvas::RectOf(box)->sizeDelta = {100, 100};
    box->AddComponent<engine::Image>();
    auto* toggle = box->AddComponent<engine::Toggle>();
    control->Toggle = toggle;
    // The handler holds a Ref and tests it before use, instead of keeping the raw pointer. The new
    // state is not passed on: ChangedValue takes no argument, so the control has to get it from
    // its toggle.
    toggle->onValueChanged.Subscribe([checkbox = engine::Ref<fw::SettingsCheckbox>(control)](bool) {
        if (checkbox) checkbox->ChangedValue();
    });
    return root;
}

// Unlike the checkbox, the slider component is on the root itself, so its track has the root's
// full width of 600. Its value is likewise not passed to ChangedValue.
GameObject* BuildSlider() {
    GameObject* root = ControlRoot("Slider", 120);
    auto* control = root->AddComponent<fw::SettingsSlider>();
    control->Text = AddText(root, "Label");
    root->AddComponent<engine::Image>();
    auto* slider = root->AddComponent<engine::Slider>();
    control->Slider = slider;
    slider->onValueChanged.Subscribe([owner = engine::Ref<fw::SettingsSlider>(control)](float) {
        if (owner) owner->ChangedValue();
    });
    return root;
}

GameObject* BuildTitle() {
    GameObject* root = ControlRoot("Title", 70);
    root->AddComponent<fw::SettingsTitle>()->Text = AddText(root, "Label");
    return root;
}

GameObject* BuildRedirect() {
    GameObject* root = ControlRoot("Redirect", 110);
    auto* control = root->AddComponent<fw::SettingsRedirect>();
    // The label goes under the button and not under the root, while the control keeps links to
    // both, so that a test can set the text and the page through the control alone.
    GameObject* button = GameObject::CreateUI("Button", root->GetTransform());
    button->AddComponent<engine::Image>();
    control->ButtonNavigateTo = button->AddComponent<fw::UIButtonNavigateTo>();
    control->Text = AddText(button, "Label");
    return root;
}

GameObject* BuildRadioButton() {
    GameObject* root = ControlRoot("RadioButton", 80);
    // The name matters: the tests look this child up as "Background" to see which sprite the group
    // gave it.
    GameObject* background = GameObject::CreateUI("Background", root->GetTransform());
    background->AddComponent<engine::Image>();
    root->AddComponent<engine::Image>();
    root->AddComponent<engine::Toggle>();
    AddText(root, "Label");
    return root;
}

GameObject* BuildRadioGroup() {
    GameObject* root = ControlRoot("RadioButtonGroup", 100);
    auto* control = root->AddComponent<fw::SettingsRadioButtonGroup>();
    // Border is the layout element that ControlRoot made, so its preferred height starts at 100
    // and the group adds the height of its buttons to that.
    control->Border = root->GetComponent<engine::LayoutElement>();
    control->ToggleGroup = root->AddComponent<engine::ToggleGroup>();
    control->Text = AddText(root, "Title");
    GameObject* list = GameObject::CreateUI("ContentList", root->GetTransform());
    list->AddComponent<engine::VerticalLayoutGroup>();
    control->ContentList = list;
    // A template is a name and a function that builds the object; here the group makes its buttons
    // from it, one for each value of the enumeration.
    control->RadioButtonTemplate = {"RadioButton", BuildRadioButton};
    control->RadiobuttonTopBackground = engine::Resources::LoadSprite("Graphics/Widgets/radio_top");
    control->RadiobuttonBotomBackground =
        engine::Resources::LoadSprite("Graphics/Widgets/radio_bottom");
    return root;
}

// A panel of 600 × 100 in the middle of the screen with a template for every control type but
// the simple button; a template without the control component stands in for that one.
class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() {
        // Made from a template, as a scene would make it: the fields are set before the
        // creation handlers run.
        engine::Prefab panelTemplate("Panel", [this] {
            GameObject* panel = ui.Box("Panel", {960, 540}, {600, 1000});
            // The builder stores the list and the helper in the fixture as it makes them, so the
            // tests work on the instance in the scene.
            list = GameObject::CreateUI("SettingsList", panel->GetTransform());
            UiTestCanvas::RectOf(list)->sizeDelta = {600, 0};
            list->AddComponent<engine::VerticalLayoutGroup>();
            helper = panel->AddComponent<fw::SettingsHelper>();
            helper->SettingsList = list;
            helper->CheckboxTemplate = {"Checkbox", BuildCheckbox};
            helper->SliderTemplate = {"Slider", BuildSlider};
            helper->TitleTemplate = {"Title", BuildTitle};
            helper->RedirectTemplate = {"Redirect", BuildRedirect};
            helper->RadioButtonsGroupTemplate = {"RadioButtonGroup", BuildRadioGroup};
            // Built without the component that AddControl looks for, which gives the failure test
            // its case.
            helper->ButtonSimpleTemplate = {"NotAButton",
                                            [] { return ControlRoot("NotAButton", 50); }};
            return panel;
        });
        panelTemplate.Instantiate(ui.canvas->GetTransform());
        // Lets the panel go through its first frame before a test body starts.
        ui.engine.Frames(1);
    }
    float ListHeight() const { return UiTestCanvas::RectOf(list)->Size().y; }
    // The centre, in screen pixels, of an object laid out in the list.
    glm::vec2 CentreOf(GameObject* object) {
        // Lays the list out now, since a control added in the same frame may not have its final
        // place yet and a tap would miss it.
        list->GetComponent<engine::VerticalLayoutGroup>()->ApplyLayout();
        auto corners = UiTestCanvas::RectOf(object)->WorldCorners();
        // Corners 0 and 2 are opposite each other, so their average is the centre: (660, 480) and
        // (1260, 600) give (960, 540).
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // The radio buttons made under a group, in order.
    static std::vector<GameObject*> RadioButtons(fw::SettingsRadioButtonGroup* group) {
        // The pointers are borrowed from the content list, so they are good only as long as the
        // buttons remain in it.
        std::vector<GameObject*> buttons;
        for (const auto& child : group->ContentList->Children()) buttons.push_back(child.get());
        return buttons;
    }

    UiTestCanvas ui;
    GameObject* list = nullptr;
    fw::SettingsHelper* helper = nullptr;
};

TEST_F(SettingsPanelTest, ControlsAreNumberedInOrderAndTheListGrowsByTheirHeights) {
    EXPECT_FLOAT_EQ(100, helper->Height());
    // The number in a control's name counts from 0 and is followed by the template's name. The
    // list starts from a height of 100, so a title of 70 makes it 170 and a checkbox of 100 makes
    // it 270.
    auto* title = helper->AddControl<fw::SettingsTitle>();
    ASSERT_NE(nullptr, title);
    EXPECT_EQ("0.Title", title->GetGameObject()->Name());
    EXPECT_EQ(list->GetTransform(), title->GetTransform()->Parent());
    EXPECT_FLOAT_EQ(170, ListHeight());
    auto* checkbox = helper->AddControl<fw::SettingsCheckbox>();
    EXPECT_EQ("1.Checkbox", checkbox->GetGameObject()->Name());
    EXPECT_FLOAT_EQ(270, ListHeight());
    EXPECT_FLOAT_EQ(600, UiTestCanvas::RectOf(list)->Size().x);
    title->SetLabel("Settings");
    EXPECT_EQ("Settings", title->Label());
}

TEST_F(SettingsPanelTest, AControlThatCannotBeMadeIsReportedAndNothingReturned) {
    // The template exists and is copied, but the copy lacks the component asked for, so the caller
    // gets null together with one error that names the copy.
    EXPECT_EQ(nullptr, helper->AddControl<fw::SettingsButtonSimple>());
    EXPECT_EQ(
        1, ui.engine.Logs().Count("the control has no SettingsButtonSimple component: 0.NotAButton",
                                  LogLevel::Error));
    // The copy stays in the list and counts.
    EXPECT_EQ(1u, helper->Controls().size());
    // The starting 100 plus the 50 of the copy that was left in.
    EXPECT_FLOAT_EQ(150, ListHeight());

    // A panel with no list, then with a list but no templates.
    GameObject* otherPanel = ui.Box("Other", {100, 100}, {10, 10});
    auto* empty = otherPanel->AddComponent<fw::SettingsHelper>();
    // The missing list is reported first; the missing template comes to light only once a list has
    // been set.
    EXPECT_EQ(nullptr, empty->AddControl<fw::SettingsCheckbox>());
    EXPECT_EQ(1, ui.engine.Logs().Count("Can`t find SettingsList.", LogLevel::Error));
    empty->SettingsList = list;
    EXPECT_EQ(nullptr, empty->AddControl<fw::SettingsCheckbox>());
    EXPECT_EQ(1,
              ui.engine.Logs().Count("there is no template for SettingsCheckbox", LogLevel::Error));
}

TEST_F(SettingsPanelTest, ACheckboxShowsItsStartValueQuietlyAndReportsEachTapOnce) {
    auto* checkbox = helper->AddControl<fw::SettingsCheckbox>();
    std::vector<bool> changes;
    // Subscribed before InitValue, so that a report caused by the start value would be caught.
    checkbox->OnChange.Subscribe([&](bool on) { changes.push_back(on); });
    checkbox->InitValue(true);
    ui.engine.Frames(1);
    EXPECT_TRUE(checkbox->Toggle->IsOn());
    EXPECT_TRUE(changes.empty());

    // The box starts on, so one tap turns it off and must be reported as a single false.
    ui.Tap(CentreOf(checkbox->Toggle->GetGameObject()));
    EXPECT_EQ((std::vector<bool>{false}), changes);
    EXPECT_FALSE(checkbox->Value());
    // Set by code, the value shows on the toggle too.
    checkbox->SetValue(true);
    EXPECT_TRUE(checkbox->Toggle->IsOn());
    // SetValue also moves the toggle, whose handler calls back into the control, yet the change is
    // reported once and not twice.
    EXPECT_EQ((std::vector<bool>{false, true}), changes);
}

TEST_F(SettingsPanelTest, ASliderReportsTheValueTheFingerSetsWithinWholeNumberLimits) {
    auto* slider = helper->AddControl<fw::SettingsSlider>();
    // Max gives whole numbers, so a slider limit of 10.7 reads as 10.
    slider->Slider->SetLimits(0.0f, 10.7f);
    EXPECT_EQ(10, slider->Max());
    slider->SetMin(2);
    slider->SetMax(12);
    EXPECT_EQ(2, slider->Min());
    EXPECT_EQ(12, slider->Max());
    std::vector<float> changes;
    slider->OnChange.Subscribe([&](float value) { changes.push_back(value); });
    // Lies within the limits of 2 and 12 set above; like the checkbox, the slider shows its start
    // value without reporting it.
    slider->InitValue(7);
    ui.engine.Frames(1);
    EXPECT_FLOAT_EQ(7, slider->Slider->Value());
    EXPECT_TRUE(changes.empty());

    // The slider spans 600 px: three quarters along is 2 + 0.75 × 10.
    glm::vec2 centre = CentreOf(slider->GetGameObject());
    // The track runs 300 px to either side of the centre, so 150 to the right is (300 + 150) / 600
    // = 0.75, or 9.5. The press alone sets and reports this value.
    ui.Press({centre.x + 150, centre.y});
    ui.Move({centre.x + 300, centre.y});
    // Released where the finger already was, so no third report may follow the 12 of the right
    // end.
    ui.Release({centre.x + 300, centre.y});
    EXPECT_EQ((std::vector<float>{9.5f, 12.0f}), changes);
    EXPECT_FLOAT_EQ(12, slider->Value());
}

TEST_F(SettingsPanelTest, ARedirectHandsItsPageToItsButtonBeforeItsFirstFrame) {
    auto* redirect = helper->AddControl<fw::SettingsRedirect>();
    // Set after AddControl but before a frame has run. The button still has an empty page at that
    // point and receives this one during the frame, so the order of these steps is what the test
    // is about.
    redirect->TargetPage = {"Activity", "7", "guid-7"};
    redirect->SetLabel("Open 7");
    EXPECT_EQ("", redirect->ButtonNavigateTo->TargetPage.SceneName);
    ui.engine.Frames(1);
    EXPECT_EQ("7", redirect->ButtonNavigateTo->TargetPage.SceneName);
    EXPECT_EQ("Open 7", redirect->Label());
}

TEST_F(SettingsPanelTest, ARadioGroupListsTheEnumerationAndReportsTheChoiceMade) {
    auto* group = helper->AddControl<fw::SettingsRadioButtonGroup>();
    // Replaces the text shown for the value at index 2. It changes the label and the button's name
    // but not the value, which is still reported as "Fast".
    group->RadiobuttonsLabels[static_cast<int>(Speed::Fast)] = "Very fast";
    // The value brings its list of names with it, and that is how the group knows which buttons to
    // make.
    group->InitValue(fw::EnumValue::Of(Speed::Normal, kSpeedNames));
    std::vector<std::string> changes;
    group->OnChange.Subscribe([&](const std::optional<fw::EnumValue>& value) {
        // An empty choice is written down as "none", so a moment with nothing chosen would show in
        // the list instead of passing unseen.
        changes.push_back(value ? value->Name() : "none");
    });
    ui.engine.Frames(2);

    std::vector<GameObject*> buttons = RadioButtons(group);
    ASSERT_EQ(3u, buttons.size());
    EXPECT_EQ("1. Slow", buttons[0]->Name());
    EXPECT_EQ("2. Normal", buttons[1]->Name());
    EXPECT_EQ("3. Very fast", buttons[2]->Name());
    auto background = [&](int i) {
        return buttons[i]
            ->GetTransform()
            ->Find("Background")
            ->GetComponent<engine::Image>()
            ->sprite;
    };
    EXPECT_EQ(group->RadiobuttonTopBackground, background(0));
    // Only the ends of the list get a sprite from the group; a button in between has none.
    EXPECT_EQ(nullptr, background(1));
    EXPECT_EQ(group->RadiobuttonBotomBackground, background(2));
    // The title part of 100 and three buttons of 80 make 340. With the list's own 100 that gives
    // the 440 checked below.
    EXPECT_FLOAT_EQ(100 + 3 * 80, group->Border->preferredHeight);
    // The list grows to the group's buttons once they are made.
    EXPECT_FLOAT_EQ(100 + 100 + 3 * 80, ListHeight());
    auto on = [&](int i) { return buttons[i]->GetComponent<engine::Toggle>()->IsOn(); };
    EXPECT_TRUE(!on(0) && on(1) && !on(2));
    EXPECT_TRUE(changes.empty());

    ui.Tap(CentreOf(buttons[2]));
    EXPECT_TRUE(!on(0) && !on(1) && on(2));
    // Two toggles changed, Normal going off and Fast coming on, but this is one choice and gives
    // one report.
    EXPECT_EQ((std::vector<std::string>{"Fast"}), changes);
    // Switching the chosen one off leaves it on, and changes nothing.
    buttons[2]->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_TRUE(on(2));
    ui.Tap(CentreOf(buttons[2]));
    // A tap on the chosen button would also switch it off, so the group has to hold it on for this
    // route as well as for SetIsOn.
    EXPECT_TRUE(on(2));
    EXPECT_EQ(1u, changes.size());
}

TEST_F(SettingsPanelTest, AOneValueEnumerationGetsTheTopBackground) {
    auto* group = helper->AddControl<fw::SettingsRadioButtonGroup>();
    auto only = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Only"});
    // The single value is first and last at once, and the top sprite takes precedence over the
    // bottom one.
    group->InitValue(fw::EnumValue{only, 0});
    ui.engine.Frames(1);
    std::vector<GameObject*> buttons = RadioButtons(group);
    ASSERT_EQ(1u, buttons.size());
    EXPECT_EQ(
        group->RadiobuttonTopBackground,
        buttons[0]->GetTransform()->Find("Background")->GetComponent<engine::Image>()->sprite);
}

TEST_F(SettingsPanelTest, ARadioGroupWithoutAnEnumerationValueShowsNoButtons) {
    // Never given a value, which is a different error from the group below, whose value has an
    // index outside its names.
    auto* empty = helper->AddControl<fw::SettingsRadioButtonGroup>();
    auto* outside = helper->AddControl<fw::SettingsRadioButtonGroup>();
    // One past the end: the three names have the indices 0 to 2.
    outside->InitValue(fw::EnumValue{kSpeedNames, 3});
    ui.engine.Frames(1);
    // Each message is expected once although both groups are in the same panel, so neither group
    // may log the other's error.
    EXPECT_EQ(1, ui.engine.Logs().Count("Value of SettingsRadioButtonGroup can not be null.",
                                        LogLevel::Error));
    EXPECT_EQ(1, ui.engine.Logs().Count("Value.GetType() of SettingsRadioButtonGroup must be Enum.",
                                        LogLevel::Error));
    EXPECT_TRUE(RadioButtons(empty).empty());
    EXPECT_TRUE(RadioButtons(outside).empty());
}

}  // namespace
