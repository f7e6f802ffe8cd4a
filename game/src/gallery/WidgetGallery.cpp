/*
 * Builds a page that shows the framework's widgets side by side and logs what the user does with
 * several of them. BuildGallery creates the fixed layout and leaves two references on the
 * WidgetGallery component: the place for the settings panel and the strip's manager. Start then
 * redraws the strip, picks a panel prefab and adds it at that place, and FillSettings fills it
 * with controls through its SettingsHelper. The panel is therefore absent from the built tree
 * until Start has run.
 */
#include "game/gallery/WidgetGallery.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIButtonSimple.h"
#include "framework/hints/HandHintTemplates.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/popups/InputField.h"
#include "framework/widgets/ProgressBarTemplates.h"
#include "framework/widgets/SettingsButtonSimple.h"
#include "framework/widgets/SettingsCheckbox.h"
#include "framework/widgets/SettingsHelper.h"
#include "framework/widgets/SettingsRadioButtonGroup.h"
#include "framework/widgets/SettingsRedirect.h"
#include "framework/widgets/SettingsSlider.h"
#include "framework/widgets/SettingsTitle.h"
#include "framework/widgets/StripItem.h"
#include "framework/widgets/StripManager.h"
#include "game/application/GameScenes.h"
#include "game/application/SceneKit.h"
#include "game/gallery/SettingsPanelTemplate.h"
#include "game/gallery/StripRestReporter.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace game {
namespace {
const std::string kWidgets = "Graphics/Widgets/";
const std::string kMenu = "Graphics/Menu/";
const std::string kDigits = "Graphics/Common/Digits/";
// The safe area's left half holds the settings panel; the right half, from the top, a text
// field and the close button, room for a progress bar, room for three hint hands and the strip.
const glm::vec2 kPanelPlace{-360, 0};
const glm::vec2 kCloseButtonPlace{650, 460};
const glm::vec2 kNameFieldPlace{300, 430};
const glm::vec2 kNameFieldSize{520, 100};
constexpr float kCloseButtonSize = 130;
// The bar's six stars are wider than the room left on 4:3, so it is shown at three quarters.
const glm::vec2 kProgressBarRoom{340, 250};
// Scaling shrinks the 900-wide room to 675 units, which around its centre at 340 runs from 2.5 to
// 677.5, inside the right half.
constexpr float kProgressBarScale = 0.75f;
const glm::vec2 kProgressBarRoomSize{900, 140};
const glm::vec2 kHintHandsRoom{360, -20};
const glm::vec2 kHintHandsRoomSize{660, 340};
const glm::vec2 kStripPlace{360, -330};
const glm::vec2 kStripViewSize{660, 260};
constexpr float kCardSize = 200;
constexpr float kCardDigitSize = 110;
constexpr int kCardCount = 8;
// The strip's objects and its camera share a layer of their own.
constexpr int kStripLayer = 8;
// One colour for each of the eight cards; with more cards the colours repeat.
const std::vector<glm::vec4> kCardColours{{0.94f, 0.28f, 0.44f, 1}, {1.0f, 0.62f, 0.11f, 1},
                                          {1.0f, 0.82f, 0.25f, 1},  {0.49f, 0.81f, 0.35f, 1},
                                          {0.18f, 0.77f, 0.71f, 1}, {0.23f, 0.53f, 1.0f, 1},
                                          {0.61f, 0.36f, 0.9f, 1},  {1.0f, 0.56f, 0.67f, 1}};

// The values serve as indexes into the speed names and the radio labels, so their order must match
// the list in FillSettings.
enum class Speed { Slow, Normal, Fast };

engine::RectTransform* Room(const std::string& name, engine::Transform* parent,
                            const glm::vec2& position, const glm::vec2& size) {
    return SceneKit::CreateRect(name, parent, {.position = position, .size = size});
}

// Makes a fixed point with a spring that can pull the strip to it. The point has a static body
// because a joint needs a body at its own end, and the static type keeps it from being pulled
// towards the strip instead.
engine::SpringJoint2D* AddSpring(const std::string& name, engine::Transform* parent,
                                 engine::Rigidbody2D* strip) {
    engine::RectTransform* place = SceneKit::CreateRect(name, parent, {.size = {0, 0}});
    engine::GameObject* object = place->GetGameObject();
    object->SetLayer(kStripLayer);
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    auto* spring = object->AddComponent<engine::SpringJoint2D>();
    spring->connectedBody = strip;
    // Must be off, or the rest length would be taken from the current gap and replace the zero set
    // below.
    spring->autoConfigureDistance = false;
    spring->distance = 0.0f;
    spring->frequency = 2.5f;
    // A ratio of 1 is critical damping: the strip settles on the point without swinging past it.
    spring->dampingRatio = 1.0f;
    // Both springs start disabled, so neither acts on the strip until something switches it on.
    spring->SetEnabled(false);
    return spring;
}

// A one-line text field: tap it, then type.
void AddNameField(engine::Transform* content) {
    engine::Image* board = SceneKit::CreateImage(
        "NameField", content,
        {.picture = kWidgets + "text_field", .position = kNameFieldPlace, .size = kNameFieldSize});
    auto* field = board->GetGameObject()->AddComponent<framework::InputField>();
    field->placeholder = "Tap and type a name";
    field->fontSize = 40;
    // The typed text and the placeholder are built alike and lie on the same spot, 460 by 80
    // inside the 520 by 100 field. The placeholder is only fainter, with an alpha of 0.45.
    auto label = [&](const std::string& name, const glm::vec4& colour) {
        engine::RectTransform* area = SceneKit::CreateRect(
            name, board->GetTransform(), {.size = kNameFieldSize - glm::vec2(60, 20)});
        auto* text = area->GetGameObject()->AddComponent<engine::Text>();
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->wrap = false;
        text->color = colour;
        // Lets taps through to the board, which carries the InputField.
        text->raycastTarget = false;
        return text;
    };
    field->textComponent = label("Text", {0.24f, 0.17f, 0.12f, 1});
    field->placeholderComponent = label("Placeholder", {0.24f, 0.17f, 0.12f, 0.45f});
    field->onValueChanged.Subscribe(
        [](std::string text) { engine::Log::Info("Widget gallery: Name is now {0}", text); });
}

// Numbers start at 1, because the number also picks the digit's picture. Cards get no position
// here.
void AddCard(int number, engine::Transform* strip) {
    engine::Image* card =
        SceneKit::CreateImage(std::string("Card_").append(std::to_string(number)), strip,
                              {.picture = kWidgets + "strip_tile", .size = {kCardSize, kCardSize}});
    // Card 1 takes colour 0 and card 8 colour 7; a ninth would wrap round to colour 0.
    card->color = kCardColours[static_cast<size_t>(number - 1) % kCardColours.size()];
    engine::GameObject* object = card->GetGameObject();
    object->SetLayer(kStripLayer);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    // Matches the picture's size, so the collider covers the card exactly.
    collider->size = {kCardSize, kCardSize};
    object->AddComponent<framework::StripItem>()->ItemCollider = collider;
    engine::Image* digit = SceneKit::CreateImage(
        "Digit", card->GetTransform(),
        {.picture = kDigits + std::to_string(number), .size = {kCardDigitSize, kCardDigitSize}});
    digit->raycastTarget = false;
}

// The strip of cards in its clipped view, with its springs, snap point and camera.
framework::StripManager* AddStrip(engine::Transform* content) {
    engine::Image* view = SceneKit::CreateImage(
        "StripView", content,
        {.picture = kMenu + "popup_panel", .position = kStripPlace, .size = kStripViewSize});
    // Cuts off the cards that lie outside the view.
    view->GetGameObject()->AddComponent<engine::RectMask2D>();
    engine::Transform* viewTransform = view->GetTransform();

    // Converts canvas units to the units the camera and the drag settings work in; every length
    // passed to them below is multiplied by it.
    const float scale = SceneKit::CanvasScaleFactor();
    engine::RectTransform* cameraPlace =
        SceneKit::CreateRect("StripCamera", viewTransform, {.size = {0, 0}});
    auto* camera = cameraPlace->GetGameObject()->AddComponent<engine::Camera>();
    // A mask has one bit per layer, so this leaves only the strip's layer visible to the camera.
    camera->cullingMask = 1 << kStripLayer;
    // An orthographic size is half the visible height, so half the view's width, 330, has to be
    // multiplied by height / width. At scale 1 on a 1920 by 1080 screen that gives 330 * 0.5625 =
    // 185.625. With a zero width the division is skipped and the camera keeps its default size.
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // The camera sees exactly the view's width, so the strip's ends are measured on it.
    if (width > 0) camera->orthographicSize = kStripViewSize.x * 0.5f * scale * height / width;

    engine::RectTransform* stripRect =
        SceneKit::CreateRect("Strip", viewTransform, {.size = {0, 0}});
    engine::GameObject* strip = stripRect->GetGameObject();
    strip->SetLayer(kStripLayer);
    auto* body = strip->AddComponent<engine::Rigidbody2D>();
    // A kinematic body moves only as code tells it and ignores gravity. The zero gravity scale
    // matters if the body is ever switched to dynamic: the strip would otherwise fall out of its
    // view.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0.0f);
    for (int number = 1; number <= kCardCount; ++number) AddCard(number, stripRect);

    auto* manager = view->GetGameObject()->AddComponent<framework::StripManager>();
    manager->Strip = strip;
    manager->Camera = camera;
    // The springs need the strip's body, so they are made after it. Both start at the view's
    // centre.
    manager->LeftSpring = AddSpring("LeftSpring", viewTransform, body);
    manager->RightSpring = AddSpring("RightSpring", viewTransform, body);
    manager->AutoLayoutRightSpring = true;
    manager->AutoCorrectingPoint =
        SceneKit::CreateRect("SnapPoint", viewTransform, {.size = {0, 0}});
    // The finger moves the strip one to one, and a medium swipe flings it about one card.
    manager->ScaleCoeffForDrag = scale;
    // Multiplied by the manager's own drag factor, this gives one card's width, 200 canvas units,
    // at any screen scale. A change of that factor is therefore evened out here.
    manager->SenseCoefficient = kCardSize * scale / manager->DragFactorForOnePosition;
    // Sits under the cards: its centre is at -100 - 6 = -106 and its lower edge at -128.5, just
    // inside the view's edge at -130.
    engine::Image* pointer = SceneKit::CreateImage("SnapPointer", viewTransform,
                                                   {.picture = kWidgets + "strip_pointer",
                                                    .position = {0, -kCardSize / 2 - 6},
                                                    .size = {60, 45}});
    // Keeps the pointer from catching swipes meant for the strip.
    pointer->raycastTarget = false;
    view->GetGameObject()->AddComponent<StripRestReporter>()->Manager = manager;
    return manager;
}

// Siblings are created from back to front: the veil, then the background, then the content with
// the widgets.
engine::GameObject* BuildGallery() {
    engine::GameObject* root = engine::GameObject::CreateUI("WidgetGallery");
    static_cast<engine::RectTransform*>(root->GetTransform())->Stretch();
    auto* gallery = root->AddComponent<WidgetGallery>();
    SceneKit::CreateVeil(root->GetTransform(), {1.0f, 0.96f, 0.84f, 1.0f});
    // Wider than the 1920-wide content, so screens broader than 16:9 are still filled at the
    // sides. It takes no raycasts.
    SceneKit::CreateImage("Background", root->GetTransform(),
                          {.picture = kMenu + "background", .size = {2560, 1080}})
        ->raycastTarget = false;
    engine::RectTransform* content =
        SceneKit::CreateRect("Content", root->GetTransform(), {.size = {1920, 1080}});
    // Has no size: it only marks the point where Start adds the panel.
    gallery->PanelPlace = Room("SettingsPanelPlace", content, kPanelPlace, {0, 0});
    // A progress bar that lights its next star at each tap, and the three hint hands playing.
    engine::RectTransform* barRoom =
        Room("ProgressBarRoom", content, kProgressBarRoom, kProgressBarRoomSize);
    barRoom->SetLocalScale({kProgressBarScale, kProgressBarScale, 1.0f});
    framework::ProgressBarTemplates::BuildDemo(barRoom);
    framework::HandHintTemplates::BuildDemo(
        Room("HintHandsRoom", content, kHintHandsRoom, kHintHandsRoomSize));
    AddNameField(content);
    gallery->Strip = AddStrip(content);
    SceneKit::CreateButton(
        "CloseButton", content,
        {.picture = kMenu + "close_button",
         .position = kCloseButtonPlace,
         .size = {kCloseButtonSize, kCloseButtonSize}},
        [] {
            // Without a navigation controller the button does nothing.
            if (auto* navigation = framework::EntryPointBase::NavigationController())
                navigation->GoBack();
        });
    return root;
}

void LogChange(const std::string& control, const std::string& value) {
    engine::Log::Info("Widget gallery: {0} is now {1}", control, value);
}
}  // namespace

engine::Prefab WidgetGallery::Template() { return {"WidgetGallery", BuildGallery}; }

// An application that brings its own settings prefab gets that one shown; otherwise the panel
// built in code is used. If the place has been lost, the panel goes directly under the gallery's
// own object.
void WidgetGallery::Start() {
    if (framework::StripManager* strip = Strip.Get()) strip->Redraw();
    framework::EntryPointBase* application = framework::EntryPointBase::Current();
    engine::Prefab panelTemplate = application && application->SettingsTemplate
                                       ? application->SettingsTemplate
                                       : SettingsPanelTemplate::Panel();
    engine::Transform* place = PanelPlace.Get();
    engine::GameObject* panel = library::SceneObjectExtendetMethods::AddChild(
        place ? place->GetGameObject() : GetGameObject(), panelTemplate, false);
    if (!panel) {
        engine::Log::Error("Widget gallery: there is no settings panel to show");
        return;
    }
    FillSettings(panel);
}

// Each control is set up only if AddControl returns one, so a missing control costs its own row
// and the others still appear.
void WidgetGallery::FillSettings(engine::GameObject* panel) {
    auto* settings = panel->GetComponent<framework::SettingsHelper>();
    if (!settings) {
        engine::Log::Error("Widget gallery: the settings panel has no SettingsHelper");
        return;
    }
    if (auto* title = settings->AddControl<framework::SettingsTitle>()) title->SetLabel("Settings");

    if (auto* music = settings->AddControl<framework::SettingsCheckbox>()) {
        music->SetLabel("Music");
        // The starting value is set before the handler is subscribed, so setting it cannot write a
        // log line. The speed group below keeps the same order.
        music->InitValue(true);
        music->OnChange.Subscribe([](bool on) { LogChange("Music", on ? "on" : "off"); });
    }
    if (auto* volume = settings->AddControl<framework::SettingsSlider>()) {
        // The limits come before the value, so that 5 is set against the range it belongs to.
        volume->SetMin(0);
        volume->SetMax(10);
        volume->InitValue(5);
        // The handler below only runs on a change, so the first text is written by hand and must
        // keep the same form.
        volume->SetLabel("Volume: 5");
        volume->OnChange.Subscribe(
            [owner = engine::Ref<framework::SettingsSlider>(volume)](float value) {
                // The cast drops any fraction: 7.9 would be shown as 7. The slider built in code
                // moves in whole steps and loses nothing.
                std::string shown = std::to_string(static_cast<int>(value));
                if (owner) owner->SetLabel(std::string("Volume: ").append(shown));
                LogChange("Volume", shown);
            });
    }
    if (auto* speed = settings->AddControl<framework::SettingsRadioButtonGroup>()) {
        // Built on the first call and then shared, so the names outlive this function for the
        // values that refer to them.
        static const auto names = std::make_shared<const std::vector<std::string>>(
            std::vector<std::string>{"Slow", "Normal", "Fast"});
        speed->SetTitle("Speed");
        // Replaces only the label of the third button; the list of names still says "Fast".
        speed->RadiobuttonsLabels[static_cast<int>(Speed::Fast)] = "Very fast";
        speed->InitValue(framework::EnumValue::Of(Speed::Normal, names));
        speed->OnChange.Subscribe([](const std::optional<framework::EnumValue>& value) {
            // An empty value, or one that is not an enum value, is skipped without a log line.
            if (value && value->IsEnumValue()) LogChange("Speed", value->Name());
        });
    }
    if (auto* redirect = settings->AddControl<framework::SettingsRedirect>()) {
        redirect->SetLabel("Open activity 1");
        redirect->TargetPage = PageLinkOf("1");
    }
    if (auto* hello = settings->AddControl<framework::SettingsButtonSimple>()) {
        // The text and the button are reached through the control's own references, and each is
        // tested, since a different panel prefab may leave either unset.
        if (engine::Text* label = hello->Label.Get()) label->text = "Say hello";
        if (framework::UIButtonSimple* button = hello->UiButtonSimple.Get()) {
            button->Click.Subscribe(
                [](framework::UIButtonSimpleBase*) { LogChange("Hello button", "pressed"); });
        }
    }
}

}  // namespace game
