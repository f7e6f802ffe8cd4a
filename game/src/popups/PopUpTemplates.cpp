/*
 * Builds the game's pop-ups in code. Each builder starts from Root, which gives the pop-up its own
 * canvas, adds the pop-up component, creates the veil before the content that lies over it, and
 * stores the parts in the component's fields. The small helpers for labels, pills and button rows
 * keep the pop-ups alike. The public functions at the end pair a name with a builder that has not
 * run yet, so no objects are made until the prefab is used.
 */
#include "game/popups/PopUpTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/buttons/UIButtonLockable.h"
#include "framework/buttons/UIButtonSimple.h"
#include "framework/popups/ImagePopUp.h"
#include "framework/popups/InputField.h"
#include "framework/popups/InputPopUp.h"
#include "framework/popups/SimpleImagePopUp.h"
#include "framework/popups/TextPopUp.h"
#include "game/application/LocalizedPictures.h"
#include "game/application/SceneKit.h"
#include "game/popups/CustomSimpleImagePopUp.h"

namespace game {
namespace {

const std::string kMenu = "Graphics/Menu/";
const glm::vec4 kOutline{0.24f, 0.17f, 0.12f, 1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec2 kPillSize{280.0f, 92.0f};
const glm::vec2 kBoardPicture{1200.0f, 800.0f};
constexpr float kPillSpacing = 24.0f;

// The cast is unchecked: the object must have a RectTransform as its transform, as those made by
// CreateUI do.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->GetTransform());
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                    engine::TextAnchor alignment, const glm::vec4& color) {
    // The label fills its parent, so text is placed by choosing the parent's area rather than by
    // moving the label.
    engine::RectTransform* rect = SceneKit::CreateArea(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* label = rect->GetGameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->alignment = alignment;
    label->color = color;
    // Taps on the words go to the pill or field behind them.
    label->raycastTarget = false;
    return label;
}

// The pop-up's own canvas over the whole screen, with its opacity and pointer switch.
engine::GameObject* Root(const std::string& name, engine::CanvasGroup*& container) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    RectOf(root)->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = PopUpTemplates::SortingOrder;
    canvas->scaleFactor = SceneKit::CanvasScaleFactor();
    // Handed back through the reference, so that a builder can store it as the pop-up's Container.
    container = root->AddComponent<engine::CanvasGroup>();
    return root;
}

// Full screen and a raycast target, so that no tap reaches the page behind the pop-up.
engine::Image* Veil(const std::string& name, engine::Transform* parent, const glm::vec4& color) {
    engine::RectTransform* rect = SceneKit::CreateArea(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* veil = rect->GetGameObject()->AddComponent<engine::Image>();
    veil->color = color;
    return veil;
}

// Makes only the face of a button. The simple image and rate builders add a button component to
// it, while the text and input builders hand over the bare object. No position is given, because
// the pills are children of a row whose layout group places them.
engine::GameObject* Pill(const std::string& name, engine::Transform* parent, bool green) {
    engine::Image* pill = SceneKit::CreateImage(
        name, parent,
        {.picture = kMenu + (green ? "button_pill_green" : "button_pill_pink"), .size = kPillSize});
    return pill->GetGameObject();
}

// Returns the label so that the caller can store it in the pop-up or change its font size.
engine::Text* PillLabel(engine::GameObject* pill, const std::string& text) {
    return Label("Label", pill->GetTransform(), text, engine::TextAnchor::MiddleCenter, kWhite);
}

// The anchors are fractions of the parent's size. The builders here pass heights 0.1125 to 0.30,
// which on the rate pop-up's 580-unit board is a band of 580 x 0.1875 = 108.75 units, enough for a
// 92-unit pill.
engine::RectTransform* ButtonRow(engine::Transform* parent, const glm::vec2& anchorMin,
                                 const glm::vec2& anchorMax) {
    engine::RectTransform* row = SceneKit::CreateArea("Group", parent, anchorMin, anchorMax);
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = kPillSpacing;
    return row;
}

// Builds the pop-up with all the buttons it has fields for; which of them a given message needs is
// not decided here.
engine::GameObject* BuildTextPopUp() {
    engine::CanvasGroup* container = nullptr;
    engine::GameObject* root = Root("TextPopUp", container);
    auto* popUp = root->AddComponent<framework::TextPopUp>();
    popUp->Container = container;
    popUp->GrayBackground = Veil("GrayBackground", root->GetTransform(), PopUpTemplates::VeilColor);

    // The widget has no size of its own, so the board must bring its size with it. The same object
    // serves as both widget and layout.
    engine::RectTransform* widget =
        SceneKit::CreateRect("PopUpWidget", root->GetTransform(), {.size = {0, 0}});
    popUp->PopUpWidget = widget->GetGameObject();
    popUp->PopUpLayout = widget->GetGameObject();
    // Designed so that the relative size leaves the board in the proportions of its picture.
    glm::vec2 startSize = kBoardPicture / popUp->PopupRelativeSize;
    // With a relative size of 0.8 on both axes, for example, the start size is 1500 x 1000, and
    // 0.8 of that is the picture's 1200 x 800 again.
    engine::Image* board = SceneKit::CreateImage(
        "PopUp", widget, {.picture = kMenu + "popup_panel", .size = startSize});
    engine::RectTransform* panel = board->GetRectTransform();
    popUp->PopUp = panel;

    // The board's plain middle is x 7.5 % .. 92.5 %, y 11.25 % .. 88.75 %.
    engine::RectTransform* header =
        SceneKit::CreateArea("Header", panel, {0.075f, 0.72f}, {0.925f, 0.8875f});
    popUp->HeaderTransform = header;
    engine::Text* title = Label("Title", header, "", engine::TextAnchor::MiddleCenter, kOutline);
    popUp->Title = title;
    popUp->TitleTransform = title->GetRectTransform();
    // The board is split into bands that must not overlap: buttons up to 0.30 of the height, the
    // message from 0.32 to 0.71, the header from 0.72. Moving one edge means checking its
    // neighbour.
    engine::RectTransform* messageArea =
        SceneKit::CreateArea("Message", panel, {0.075f, 0.32f}, {0.925f, 0.71f});
    engine::Text* message =
        Label("Text", messageArea, "", engine::TextAnchor::MiddleCenter, kBlack);
    popUp->Message = message;
    // This is the area around the text, whereas TitleTransform is the title's own rect and its
    // area goes to HeaderTransform.
    popUp->MessageTransform = messageArea;

    engine::RectTransform* group = ButtonRow(panel, {0.0f, 0.1125f}, {1.0f, 0.30f});
    popUp->Group = group;
    engine::GameObject* ok = Pill("OkButton", group, true);
    popUp->OkButton = ok;
    popUp->OkButtonLable = PillLabel(ok, "OK");
    engine::GameObject* later = Pill("LaterButton", group, false);
    popUp->LaterButton = later;
    popUp->LaterButtonLabel = PillLabel(later, "Later");
    engine::GameObject* cancel = Pill("CancelButton", group, false);
    popUp->CancelButton = cancel;
    popUp->CancelButtonLable = PillLabel(cancel, "Cancel");

    // Anchored to the board's top right corner and shifted 20 units inwards on both axes, so it
    // follows the corner when the board changes size.
    popUp->CrossCancel = SceneKit::CreateImage("CrossCancel", panel,
                                               {.picture = kMenu + "close_button",
                                                .anchor = {1.0f, 1.0f},
                                                .position = {-20, -20},
                                                .size = {130, 130}})
                             ->GetGameObject();
    return root;
}

engine::GameObject* BuildImagePopUp() {
    engine::CanvasGroup* container = nullptr;
    engine::GameObject* root = Root("ImagePopUp", container);
    auto* popUp = root->AddComponent<framework::ImagePopUp>();
    popUp->Container = container;
    engine::Image* veil = Veil("Background", root->GetTransform(), PopUpTemplates::VeilColor);
    popUp->BackgroundTransform = veil->GetRectTransform();
    // Created without a picture: the builder fixes only the start size and leaves the sprite to
    // whoever fills Message.
    engine::Image* picture =
        SceneKit::CreateImage("Message", root->GetTransform(), {.size = {800, 600}});
    popUp->Message = picture;

    // The picture draws its own buttons; these are the invisible areas that take the taps.
    struct ButtonArea {
        const char* name;
        glm::vec2 anchor;
        // A pointer to member names the field to fill, so that one loop can build each area and
        // hand it to the pop-up.
        engine::Ref<engine::GameObject> framework::ImagePopUp::*field;
    };
    for (ButtonArea area :
         {ButtonArea{"YesButton", {0.0f, 0.0f}, &framework::ImagePopUp::YesButton},
          ButtonArea{"LaterButton", {0.5f, 0.0f}, &framework::ImagePopUp::LaterButton},
          ButtonArea{"CancelButton", {1.0f, 0.0f}, &framework::ImagePopUp::CancelButton}}) {
        // Each area starts as a single unit on the picture's lower edge, at its left end, middle
        // or right end. A size fit for tapping is not set here.
        engine::Image* button = SceneKit::CreateImage(area.name, picture->GetTransform(),
                                                      {.anchor = area.anchor, .size = {1, 1}});
        // Made transparent rather than disabled, since a disabled image would take no taps.
        button->color = {1.0f, 1.0f, 1.0f, 0.0f};
        popUp->*area.field = button->GetGameObject();
    }
    engine::Image* close = SceneKit::CreateImage(
        "CloseButton", picture->GetTransform(),
        {.picture = kMenu + "close_button", .anchor = {1.0f, 1.0f}, .size = {120, 120}});
    // With the pivot in its middle the button is centred on the picture's corner, so 60 of its 120
    // units stand out to the right and 60 above.
    close->GetRectTransform()->pivot = Anchor::Centre;
    popUp->CloseButton = close->GetGameObject();
    return root;
}

engine::GameObject* BuildInputPopUp() {
    engine::CanvasGroup* container = nullptr;
    engine::GameObject* root = Root("InputPopUp", container);
    auto* popUp = root->AddComponent<framework::InputPopUp>();
    // This pop-up's background fades up to fully opaque, so it takes a dim colour.
    popUp->Background = Veil("Background", root->GetTransform(), {0.3f, 0.31f, 0.36f, 0.0f});

    engine::RectTransform* widget =
        SceneKit::CreateRect("PopUpWidget", root->GetTransform(), {.size = {0, 0}});
    popUp->PopUpLayout = widget->GetGameObject();
    engine::RectTransform* panel =
        SceneKit::CreateImage("PopUp", widget,
                              {.picture = kMenu + "popup_panel", .size = PopUpTemplates::BoardSize})
            ->GetRectTransform();
    engine::RectTransform* messageArea =
        SceneKit::CreateArea("Message", panel, {0.075f, 0.62f}, {0.925f, 0.8875f});
    engine::Text* message =
        Label("Text", messageArea, "", engine::TextAnchor::MiddleCenter, kBlack);
    // This pop-up sets its font sizes here and on both pill labels; BuildTextPopUp leaves its
    // labels at the component's own size.
    message->fontSize = 48;
    popUp->Message = message;

    // Sits between the button row, which ends at 0.30, and the message, which begins at 0.62.
    engine::RectTransform* fieldArea =
        SceneKit::CreateArea("Input", panel, {0.1f, 0.36f}, {0.9f, 0.56f});
    // The labels inside the field ignore raycasts, so this white image is what a tap on the field
    // meets.
    auto* fieldBack = fieldArea->GetGameObject()->AddComponent<engine::Image>();
    fieldBack->color = kWhite;
    auto* field = fieldArea->GetGameObject()->AddComponent<framework::InputField>();
    field->textComponent = Label("Text", fieldArea, "", engine::TextAnchor::MiddleLeft, kBlack);
    // Shares the whole area with the entered text, so the two would lie on top of each other if
    // both had words at once.
    field->placeholderComponent = Label("Placeholder", fieldArea, "",
                                        engine::TextAnchor::MiddleLeft, {0.5f, 0.5f, 0.5f, 1.0f});
    popUp->Input = field;

    engine::RectTransform* group = ButtonRow(panel, {0.0f, 0.1125f}, {1.0f, 0.30f});
    engine::GameObject* ok = Pill("OkButton", group, true);
    PillLabel(ok, "OK")->fontSize = 48;
    popUp->OkButton = ok;
    engine::GameObject* cancel = Pill("CancelButton", group, false);
    PillLabel(cancel, "Cancel")->fontSize = 48;
    popUp->CancelButton = cancel;
    return root;
}

engine::GameObject* BuildSimpleImagePopUp(const std::string& foregroundPicture) {
    engine::CanvasGroup* container = nullptr;
    engine::GameObject* root = Root("SimpleImagePopUp", container);
    auto* popUp = root->AddComponent<framework::SimpleImagePopUp>();
    popUp->Container = container;
    popUp->GrayBackground = Veil("GrayBackground", root->GetTransform(), PopUpTemplates::VeilColor);

    // The widget takes the board's size here, unlike in the text pop-up, because the foreground,
    // the button row and the cross are all anchored to the widget and not to the board.
    engine::RectTransform* widget = SceneKit::CreateRect("PopUpWidget", root->GetTransform(),
                                                         {.size = PopUpTemplates::BoardSize});
    popUp->PopUpWidget = widget->GetGameObject();
    engine::Image* board = SceneKit::CreateImage(
        "ColoredBackground", widget,
        {.picture = kMenu + "popup_panel", .size = PopUpTemplates::BoardSize});
    popUp->ColoredBackground = board->GetGameObject();
    // Anchored at 62 % of the height, above the middle, to leave the lower part to the buttons.
    engine::Image* foreground = SceneKit::CreateImage(
        "Foreground", widget,
        {.picture = foregroundPicture, .anchor = {0.5f, 0.62f}, .size = {860, 380}});
    // The caller chooses the picture, so it is fitted into the 860 x 380 box without distortion: a
    // square one is drawn 380 x 380.
    foreground->preserveAspect = true;
    foreground->raycastTarget = false;
    popUp->Foreground = foreground->GetGameObject();

    engine::RectTransform* group = ButtonRow(widget, {0.0f, 0.1125f}, {1.0f, 0.30f});
    engine::GameObject* yes = Pill("YesButton", group, true);
    auto* yesButton = yes->AddComponent<framework::UIButtonLockable>();
    // Only the yes button asks for the child lock; cancel and the cross are plain buttons.
    yesButton->UseChildLock = true;
    popUp->YesButton = yesButton;
    engine::GameObject* cancel = Pill("CancelButton", group, false);
    popUp->CancelButton = cancel->AddComponent<framework::UIButtonSimple>();
    // Both pills get the same kind of words image, with the same size and offset as PillWords
    // uses; a change to one belongs in the other too.
    for (auto [pill, word] : {std::pair{yes, "get_it_now"}, std::pair{cancel, "no_thanks"}}) {
        // Well inside the pill's rounded face, as on the menu's pop-up buttons.
        engine::Image* words = SceneKit::CreateImage("Words", pill->GetTransform(),
                                                     {.position = {0, 2}, .size = {206, 46}});
        words->sprite = LocalizedPictures::Load(word);
        words->preserveAspect = true;
        words->raycastTarget = false;
    }
    // The widget and the board have the same size, so the widget's corner is also the board's.
    engine::Image* cross = SceneKit::CreateImage("CancelCrossButton", widget,
                                                 {.picture = kMenu + "close_button",
                                                  .anchor = {1.0f, 1.0f},
                                                  .position = {-20, -20},
                                                  .size = {130, 130}});
    popUp->CancelCrossButton = cross->GetGameObject()->AddComponent<framework::UIButtonSimple>();
    return root;
}

// Words (a localized picture) well inside a pill's rounded face, as on the menu's pop-ups.
void PillWords(engine::GameObject* pill, const std::string& word) {
    // On a 280 x 92 pill this leaves 37 units at each side, and the 2-unit lift makes it 21 above
    // and 25 below.
    engine::Image* words = SceneKit::CreateImage("Words", pill->GetTransform(),
                                                 {.position = {0, 2}, .size = {206, 46}});
    words->sprite = LocalizedPictures::Load(word);
    // Keeps the words undistorted in any language, however long their picture is.
    words->preserveAspect = true;
    words->raycastTarget = false;
}

engine::GameObject* BuildRateUsPopUp() {
    engine::CanvasGroup* container = nullptr;
    engine::GameObject* root = Root("RateUsPopUp", container);
    auto* popUp = root->AddComponent<CustomSimpleImagePopUp>();
    popUp->Container = container;
    // The whole pop-up fades with its opening, so the veil keeps one colour.
    glm::vec4 veil = PopUpTemplates::VeilColor;
    veil.a = 0.5f;
    // Not stored in the pop-up, unlike the veils of the other builders, as it needs no fade of its
    // own.
    Veil("GrayBackground", root->GetTransform(), veil);

    // Low enough to stay clear of the page's corner buttons on a 4:3 screen.
    engine::Image* board =
        SceneKit::CreateImage("PopUpWidget", root->GetTransform(),
                              {.picture = kMenu + "popup_panel", .size = {1000, 580}});
    // The board itself is the widget here, so everything below is placed relative to the board.
    popUp->PopUpWidget = board;
    engine::Transform* widget = board->GetTransform();
    // Measured from the board's centre, the stars take y 90 to 230, the message -47 to 77, and the
    // button row ends at -290 + 174 = -116. A taller picture or a lower board has to keep these
    // three apart.
    SceneKit::CreateImage(
        "Stars", widget,
        {.picture = kMenu + "rate_stars", .position = {0, 160}, .size = {547, 140}})
        ->raycastTarget = false;
    engine::Image* message =
        SceneKit::CreateImage("Message", widget, {.position = {0, 15}, .size = {700, 124}});
    // Set apart from the creation because the words depend on the language and come from
    // LocalizedPictures, not from a fixed path.
    message->sprite = LocalizedPictures::Load("rate_message");
    message->preserveAspect = true;
    message->raycastTarget = false;

    // Three pills need 3 x 280 + 2 x 24 = 888 units, which leaves 56 at each side of the 1000-unit
    // board. A fourth would not fit.
    engine::RectTransform* group = ButtonRow(widget, {0.0f, 0.1125f}, {1.0f, 0.30f});
    engine::GameObject* yes = Pill("YesButton", group, true);
    auto* yesButton = yes->AddComponent<framework::UIButtonLockable>();
    yesButton->UseChildLock = true;
    popUp->YesButton = yesButton;
    engine::GameObject* later = Pill("LaterButton", group, false);
    popUp->LaterButton = later->AddComponent<framework::UIButtonSimple>();
    engine::GameObject* cancel = Pill("CancelButton", group, false);
    popUp->CancelButton = cancel->AddComponent<framework::UIButtonSimple>();
    PillWords(yes, "rate_it");
    PillWords(later, "later");
    PillWords(cancel, "no_thanks");
    engine::Image* cross = SceneKit::CreateImage("CancelCrossButton", widget,
                                                 {.picture = kMenu + "close_button",
                                                  .anchor = {1.0f, 1.0f},
                                                  .position = {-20, -20},
                                                  .size = {130, 130}});
    popUp->CancelCrossButton = cross->GetGameObject()->AddComponent<framework::UIButtonSimple>();
    return root;
}

}  // namespace

engine::Prefab PopUpTemplates::RateUsPopUp() { return {"RateUsPopUp", BuildRateUsPopUp}; }

engine::Prefab PopUpTemplates::TextPopUp() { return {"TextPopUp", BuildTextPopUp}; }

engine::Prefab PopUpTemplates::ImagePopUp() { return {"ImagePopUp", BuildImagePopUp}; }

engine::Prefab PopUpTemplates::InputPopUp() { return {"InputPopUp", BuildInputPopUp}; }

engine::Prefab PopUpTemplates::SimpleImagePopUp(const std::string& foregroundPicture) {
    // The picture's name is captured by value, because the builder runs later, when the caller's
    // string may be gone.
    return {"SimpleImagePopUp",
            [foregroundPicture] { return BuildSimpleImagePopUp(foregroundPicture); }};
}

}  // namespace game
