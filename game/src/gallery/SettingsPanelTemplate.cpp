/*
 * Builds the object trees of a settings panel and of the controls that go into it, entirely in
 * code. The public methods at the end each return a prefab, which pairs a name with one of the
 * build functions above. The panel's builder creates an empty scrolling list and stores the
 * control prefabs in a SettingsHelper, so rows come into being only when that helper is asked for
 * them. Every control builder puts its framework component on the root and links it to the parts
 * made around it, so a renamed or dropped link leaves the component without that part.
 */
#include "game/gallery/SettingsPanelTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/buttons/UIButtonNavigateTo.h"
#include "framework/buttons/UIButtonSimple.h"
#include "framework/widgets/SettingsButtonSimple.h"
#include "framework/widgets/SettingsCheckbox.h"
#include "framework/widgets/SettingsHelper.h"
#include "framework/widgets/SettingsRadioButtonGroup.h"
#include "framework/widgets/SettingsRedirect.h"
#include "framework/widgets/SettingsSlider.h"
#include "framework/widgets/SettingsTitle.h"
#include "game/application/SceneKit.h"

namespace game {
namespace {
const std::string kWidgets = "Graphics/Widgets/";
const std::string kMenu = "Graphics/Menu/";
const glm::vec4 kOutline{0.24f, 0.17f, 0.12f, 1.0f};
constexpr float kWidth = SettingsPanelTemplate::ListWidth;
constexpr float kCheckboxHeight = 100.0f;
constexpr float kSliderHeight = 120.0f;
constexpr float kTitleHeight = 70.0f;
constexpr float kButtonHeight = 110.0f;
constexpr float kRadioRowHeight = 80.0f;
constexpr float kRadioTitleHeight = 60.0f;
const glm::vec2 kPanelSize{660.0f, 1040.0f};
// Taken off both sides of a label, so the text area ends up 48 units narrower than its parent.
constexpr float kLabelInset = 24.0f;
const glm::vec2 kPillSize{420.0f, 96.0f};

// The cast is unchecked, so the object must own a RectTransform. Callers here pass only roots made
// with CreateUI.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->GetTransform());
}

engine::Text* Label(const std::string& name, engine::Transform* parent,
                    engine::TextAnchor alignment, int fontSize = 40) {
    // The anchors span the whole parent, so sizeDelta is a difference from the parent's size and
    // not a size: on a 420-wide pill the text gets 420 - 48 = 372.
    engine::RectTransform* area = SceneKit::CreateArea(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Kept off the board's rim and the edges of buttons.
    area->sizeDelta = {-2 * kLabelInset, 0.0f};
    auto* label = area->GetGameObject()->AddComponent<engine::Text>();
    label->alignment = alignment;
    label->color = kOutline;
    label->fontSize = fontSize;
    label->wrap = false;
    // Text takes no raycasts, so a tap on the words reaches the button or toggle image beneath
    // them.
    label->raycastTarget = false;
    return label;
}

// The root of one control: as wide as the list, `height` high for the list's layout.
engine::GameObject* ControlRoot(const std::string& name, float height) {
    // The height is written twice on purpose: sizeDelta sizes the rect itself, while
    // preferredHeight is what a vertical layout group reads when it stacks the rows. Change both
    // together or rows will overlap or gape.
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    RectOf(root)->sizeDelta = {kWidth, height};
    root->AddComponent<engine::LayoutElement>()->preferredHeight = height;
    return root;
}

// The tap target is the box at the right, not the whole row: the Toggle sits on the box, and both
// the label and the mark let raycasts through.
engine::GameObject* BuildCheckbox() {
    engine::GameObject* root = ControlRoot("Checkbox", kCheckboxHeight);
    auto* control = root->AddComponent<framework::SettingsCheckbox>();
    engine::RectTransform* labelArea =
        SceneKit::CreateArea("LabelArea", root->GetTransform(), {0, 0}, {1, 1});
    // Narrowing a centred rect by 150 pulls each side in by 75. Moving it 75 to the left puts the
    // left edge back where it was, so all 150 units come free on the right, where the box stands.
    labelArea->sizeDelta = {-150.0f, 0.0f};
    labelArea->anchoredPosition = {-75.0f, 0.0f};
    control->Text = Label("Label", labelArea, engine::TextAnchor::MiddleLeft);
    engine::Image* box = SceneKit::CreateImage("Box", root->GetTransform(),
                                               {.picture = kWidgets + "checkbox_box",
                                                .anchor = Anchor::TopRight,
                                                .position = {-kLabelInset, -5},
                                                .size = {100, 100}});
    auto* toggle = box->GetGameObject()->AddComponent<engine::Toggle>();
    engine::Image* mark = SceneKit::CreateImage(
        "Mark", box->GetTransform(), {.picture = kWidgets + "checkbox_mark", .size = {100, 100}});
    mark->raycastTarget = false;
    // The toggle shows and hides this image with its state, so the mark needs no code of its own.
    toggle->graphic = mark;
    control->Toggle = toggle;
    // The handler holds a Ref and tests it, so an event that arrives after the control is gone
    // does nothing. The new state is not passed on: ChangedValue is called without it.
    toggle->onValueChanged.Subscribe(
        [checkbox = engine::Ref<framework::SettingsCheckbox>(control)](bool) {
            if (checkbox) checkbox->ChangedValue();
        });
    return root;
}

// Stacks a label over a track. The Slider component sits on the track and moves the fill and the
// handle, which are the track's children.
engine::GameObject* BuildSlider() {
    engine::GameObject* root = ControlRoot("Slider", kSliderHeight);
    auto* control = root->AddComponent<framework::SettingsSlider>();
    // The label gets the part of the row above 0.55 of its height: 45% of 120, or 54 units. The
    // track is anchored to the bottom edge.
    engine::RectTransform* labelArea =
        SceneKit::CreateArea("LabelArea", root->GetTransform(), {0, 0.55f}, {1, 1});
    control->Text = Label("Label", labelArea, engine::TextAnchor::MiddleLeft);
    engine::Image* track = SceneKit::CreateImage("Track", root->GetTransform(),
                                                 {.picture = kWidgets + "slider_track",
                                                  .anchor = {0.5f, 0.0f},
                                                  .position = {0, 10},
                                                  .size = {kWidth - 80, 60}});
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    // Both anchors start at x 0, so the fill has no width until the slider moves them apart to
    // match its value.
    engine::RectTransform* fill =
        SceneKit::CreateArea("Fill", track->GetTransform(), {0, 0}, {0, 1});
    engine::Image* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->sprite = engine::Resources::LoadSprite(kWidgets + "slider_fill");
    fillImage->raycastTarget = false;
    // The anchors coincide at half the track's height, so here sizeDelta is the handle's real
    // size, 90 by 90, taller than the 60-unit track.
    engine::RectTransform* handle =
        SceneKit::CreateArea("Handle", track->GetTransform(), {0, 0.5f}, {0, 0.5f});
    handle->sizeDelta = {90, 90};
    engine::Image* handleImage = handle->GetGameObject()->AddComponent<engine::Image>();
    handleImage->sprite = engine::Resources::LoadSprite(kWidgets + "slider_handle");
    handleImage->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Whole steps from 0 to 10 give eleven positions. These are starting limits that the code
    // filling the panel can replace. They are set before the handler is subscribed, so a change
    // raised by SetLimits cannot reach ChangedValue.
    slider->wholeNumbers = true;
    slider->SetLimits(0, 10);
    control->Slider = slider;
    slider->onValueChanged.Subscribe(
        [owner = engine::Ref<framework::SettingsSlider>(control)](float) {
            if (owner) owner->ChangedValue();
        });
    return root;
}

engine::GameObject* BuildTitle() {
    engine::GameObject* root = ControlRoot("Title", kTitleHeight);
    auto* control = root->AddComponent<framework::SettingsTitle>();
    // The one label here that does not use the default size of 40.
    control->Text = Label("Label", root->GetTransform(), engine::TextAnchor::MiddleCenter, 52);
    return root;
}

// A pill button with a label on it.
engine::Image* Pill(engine::GameObject* root, const std::string& name, const std::string& picture) {
    // Callers put the button component and the label on the returned image, so only the pill
    // reacts to taps and not the full row. At 96 high it leaves 14 of the row's 110 units as a
    // gap.
    return SceneKit::CreateImage(name, root->GetTransform(),
                                 {.picture = kMenu + picture, .size = kPillSize});
}

// Wires up the button but sets no destination; that is given to the SettingsRedirect once the row
// exists.
engine::GameObject* BuildRedirect() {
    engine::GameObject* root = ControlRoot("Redirect", kButtonHeight);
    auto* control = root->AddComponent<framework::SettingsRedirect>();
    engine::Image* pill = Pill(root, "RedirectButton", "button_pill_green");
    control->ButtonNavigateTo =
        pill->GetGameObject()->AddComponent<framework::UIButtonNavigateTo>();
    engine::Text* label = Label("Label", pill->GetTransform(), engine::TextAnchor::MiddleCenter);
    // Replaces the dark colour Label sets, which is meant for the light boards and not for
    // coloured pills.
    label->color = {1, 1, 1, 1};
    control->Text = label;
    return root;
}

// Has the same layout as the redirect row, but the button does nothing until someone subscribes to
// its Click through UiButtonSimple.
engine::GameObject* BuildButtonSimple() {
    engine::GameObject* root = ControlRoot("ButtonSimple", kButtonHeight);
    auto* control = root->AddComponent<framework::SettingsButtonSimple>();
    engine::Image* pill = Pill(root, "SimpleButton", "button_pill_pink");
    control->UiButtonSimple = pill->GetGameObject()->AddComponent<framework::UIButtonSimple>();
    engine::Text* label = Label("Label", pill->GetTransform(), engine::TextAnchor::MiddleCenter);
    label->color = {1, 1, 1, 1};
    control->Label = label;
    return root;
}

// One row of a radio group. It carries no framework control and skips ControlRoot because it is 40
// units narrower than the list. The Toggle is on the root and the background spans it, so the
// whole row can be tapped.
engine::GameObject* BuildRadioButton() {
    engine::GameObject* root = engine::GameObject::CreateUI("RadioButton");
    RectOf(root)->sizeDelta = {kWidth - 40, kRadioRowHeight};
    root->AddComponent<engine::LayoutElement>()->preferredHeight = kRadioRowHeight;
    engine::RectTransform* backgroundArea =
        SceneKit::CreateArea("Background", root->GetTransform(), {0, 0}, {1, 1});
    auto* background = backgroundArea->GetGameObject()->AddComponent<engine::Image>();
    // The middle picture is the default; the group's control holds the top and bottom ones.
    background->sprite = engine::Resources::LoadSprite(kWidgets + "radio_middle");
    auto* toggle = root->AddComponent<engine::Toggle>();
    toggle->targetImage = background;
    engine::Image* ring = SceneKit::CreateImage("Ring", root->GetTransform(),
                                                {.picture = kWidgets + "radio_ring",
                                                 .anchor = {0.0f, 0.5f},
                                                 .position = {20, 0},
                                                 .size = {66, 66}});
    ring->raycastTarget = false;
    engine::Image* dot = SceneKit::CreateImage(
        "Dot", ring->GetTransform(), {.picture = kWidgets + "radio_dot", .size = {66, 66}});
    dot->raycastTarget = false;
    toggle->graphic = dot;
    engine::RectTransform* labelArea =
        SceneKit::CreateArea("LabelArea", root->GetTransform(), {0, 0}, {1, 1});
    // The checkbox's shift mirrored: 120 narrower and 60 to the right keeps the right edge still
    // and frees 120 units on the left for the 66-wide ring.
    labelArea->sizeDelta = {-120.0f, 0.0f};
    labelArea->anchoredPosition = {60.0f, 0.0f};
    Label("Label", labelArea, engine::TextAnchor::MiddleLeft);
    return root;
}

// A title with an empty list under it; the rows are made from RadioButtonTemplate.
engine::GameObject* BuildRadioButtonGroup() {
    engine::GameObject* root = ControlRoot("RadioButtonGroup", 100.0f);
    auto* control = root->AddComponent<framework::SettingsRadioButtonGroup>();
    // Finds the layout element ControlRoot has just added. Through it the control can change the
    // height the outer list reserves, which the 100 given above only starts off: three rows of 80
    // under the 60-high title already need 300.
    control->Border = root->GetComponent<engine::LayoutElement>();
    control->ToggleGroup = root->AddComponent<engine::ToggleGroup>();
    engine::RectTransform* titleArea =
        SceneKit::CreateArea("TitleArea", root->GetTransform(), {0, 1}, {1, 1});
    titleArea->pivot = {0.5f, 1.0f};
    titleArea->sizeDelta = {0, kRadioTitleHeight};
    control->Text = Label("Title", titleArea, engine::TextAnchor::MiddleLeft);
    engine::RectTransform* list =
        SceneKit::CreateArea("ContentList", root->GetTransform(), {0, 1}, {1, 1});
    // With the pivot on the top edge, the list starts right below the title and any added height
    // extends downwards.
    list->pivot = {0.5f, 1.0f};
    list->anchoredPosition = {0, -kRadioTitleHeight};
    list->sizeDelta = {0, 100};
    auto* layout = list->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    control->ContentList = list->GetGameObject();
    control->RadioButtonTemplate = SettingsPanelTemplate::RadioButton();
    control->RadiobuttonTopBackground = engine::Resources::LoadSprite(kWidgets + "radio_top");
    control->RadiobuttonBotomBackground = engine::Resources::LoadSprite(kWidgets + "radio_bottom");
    return root;
}

// The board holds a clipped viewport, which holds the list. SettingsHelper goes on the root, where
// code that receives the panel looks for it.
engine::GameObject* BuildPanel() {
    engine::GameObject* root = engine::GameObject::CreateUI("SettingsPanel");
    RectOf(root)->sizeDelta = kPanelSize;
    auto* board = root->AddComponent<engine::Image>();
    board->sprite = engine::Resources::LoadSprite(kMenu + "popup_panel");
    engine::RectTransform* viewport =
        SceneKit::CreateArea("Viewport", root->GetTransform(), {0, 0}, {1, 1});
    // Leaves the viewport exactly kWidth wide and 1040 - 60 = 980 high.
    viewport->sizeDelta = {-(kPanelSize.x - kWidth), -60.0f};
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    auto* catcher = viewport->GetGameObject()->AddComponent<engine::Image>();
    // Fully transparent, yet still a raycast target, so a drag that starts in a gap between rows
    // also scrolls the list.
    catcher->color = {1, 1, 1, 0};
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* list =
        SceneKit::CreateArea("SettingsList", viewport, {0.5f, 1.0f}, {0.5f, 1.0f});
    // Hung from the top centre, so the first row stays at the top while the list grows downwards.
    list->pivot = {0.5f, 1.0f};
    list->sizeDelta = {kWidth, 100};
    auto* layout = list->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->padding = {.left = 0, .right = 0, .top = 30, .bottom = 70};
    scroll->content = list;
    auto* helper = root->AddComponent<framework::SettingsHelper>();
    helper->SettingsList = list->GetGameObject();
    // Only prefabs are stored, so the list is still empty when the panel is returned. The single
    // radio row is absent here because the group's builder supplies it.
    helper->CheckboxTemplate = SettingsPanelTemplate::Checkbox();
    helper->SliderTemplate = SettingsPanelTemplate::Slider();
    helper->TitleTemplate = SettingsPanelTemplate::Title();
    helper->RedirectTemplate = SettingsPanelTemplate::Redirect();
    helper->RadioButtonsGroupTemplate = SettingsPanelTemplate::RadioButtonGroup();
    helper->ButtonSimpleTemplate = SettingsPanelTemplate::ButtonSimple();
    return root;
}
}  // namespace

// The build function is handed over, not called, so asking for a prefab creates no objects.
engine::Prefab SettingsPanelTemplate::Panel() { return {"SettingsPanel", BuildPanel}; }
engine::Prefab SettingsPanelTemplate::Checkbox() { return {"Checkbox", BuildCheckbox}; }
engine::Prefab SettingsPanelTemplate::Slider() { return {"Slider", BuildSlider}; }
engine::Prefab SettingsPanelTemplate::Title() { return {"Title", BuildTitle}; }
engine::Prefab SettingsPanelTemplate::Redirect() { return {"Redirect", BuildRedirect}; }
engine::Prefab SettingsPanelTemplate::RadioButtonGroup() {
    return {"RadioButtonGroup", BuildRadioButtonGroup};
}
engine::Prefab SettingsPanelTemplate::RadioButton() { return {"RadioButton", BuildRadioButton}; }
engine::Prefab SettingsPanelTemplate::ButtonSimple() { return {"ButtonSimple", BuildButtonSimple}; }

}  // namespace game
