/*
 * Checks how pop-ups open, close and guard against early touches, and how text and image pop-ups
 * size their panels, texts and buttons. Two builder functions assemble the objects and fill in the
 * component fields; tests instantiate them through engine::Prefab and then step the engine of a
 * UiTestCanvas to reach the moment they inspect. PopUpTest supplies a fresh canvas for each test,
 * while the font and size tests make their own for every screen size. PopUpBase::AnimateOpenClose
 * is static and shared by all pop-ups, so a test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/layout/RectTransformOffsets.h"
#include "framework/layout/UiTestCanvas.h"
#include "framework/popups/ImagePopUp.h"
#include "framework/popups/PopUpBase.h"
#include "framework/popups/TextPopUp.h"

using engine::GameObject;
using engine::RectTransform;
using uitest::UiTestCanvas;

namespace {

// Taken from the class so that the waits around a close follow it. The frame counts in the fly-in
// test are written for 0.6 s and would need changing by hand.
constexpr float kSeconds = framework::PopUpBase::AnimationSeconds;
const glm::vec2 kDesignSize{1600.0f, 1230.7692f};

RectTransform* RectOf(GameObject* object) { return UiTestCanvas::RectOf(object); }

GameObject* Child(const std::string& name, engine::Transform* parent) {
    return GameObject::CreateUI(name, parent);
}

// A text pop-up laid out as the game's: its own canvas, a veil, the flying layout with the
// panel, and a row of three buttons stretched across the panel.
GameObject* BuildTextPopUp() {
    GameObject* root = GameObject::CreateUI("TestTextPopUp");
    RectOf(root)->Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    // Closing turns off blocksRaycasts on this group, which stops touches for everything below the
    // root at once.
    auto* container = root->AddComponent<engine::CanvasGroup>();
    auto* popUp = root->AddComponent<framework::TextPopUp>();
    popUp->Container = container;
    GameObject* veil = Child("Veil", root->GetTransform());
    RectOf(veil)->Stretch();
    popUp->GrayBackground = veil->AddComponent<engine::Image>();
    // Starts fully transparent; the opening raises only the alpha, up to 0.5.
    popUp->GrayBackground->color = {0.2f, 0.2f, 0.2f, 0.0f};
    GameObject* layout = Child("Layout", root->GetTransform());
    popUp->PopUpLayout = layout;
    GameObject* panel = Child("PopUp", layout->GetTransform());
    RectOf(panel)->sizeDelta = kDesignSize;
    panel->AddComponent<engine::Image>();
    popUp->PopUp = RectOf(panel);
    GameObject* group = Child("Group", panel->GetTransform());
    // The row spans the panel's full width between 10 % and 30 % of its height. With a zero
    // sizeDelta its size is exactly the area between the anchors, so any narrowing seen later
    // comes from the pop-up.
    RectOf(group)->anchorMin = {0.0f, 0.1f};
    RectOf(group)->anchorMax = {1.0f, 0.3f};
    RectOf(group)->sizeDelta = {0.0f, 0.0f};
    popUp->Group = RectOf(group);
    // Pointers to members let one loop make and assign the objects. They all share one name, so
    // tests reach them through the fields and not by searching.
    for (auto field : {&framework::TextPopUp::OkButton, &framework::TextPopUp::LaterButton,
                       &framework::TextPopUp::CancelButton, &framework::TextPopUp::CrossCancel}) {
        GameObject* button = Child("Button", group->GetTransform());
        button->AddComponent<engine::Image>();
        popUp->*field = button;
    }
    for (auto field :
         {&framework::TextPopUp::Title, &framework::TextPopUp::Message,
          &framework::TextPopUp::OkButtonLable, &framework::TextPopUp::LaterButtonLabel,
          &framework::TextPopUp::CancelButtonLable}) {
        popUp->*field = Child("Text", panel->GetTransform())->AddComponent<engine::Text>();
    }
    return root;
}

class PopUpTest : public ::testing::Test {
protected:
    // Returns the pop-up in the frame it is made in. With animation on, its layout is still
    // hidden, so a test has to step at least one frame before it can see the fly-in.
    framework::TextPopUp* Open() {
        GameObject* copy = engine::Prefab("TestTextPopUp", BuildTextPopUp).Instantiate();
        return copy->GetComponent<framework::TextPopUp>();
    }
    // Zero at rest, positive above the screen's middle and negative below it.
    static float LayoutY(const framework::TextPopUp* popUp) {
        return popUp->PopUpLayout->GetTransform()->LocalPosition().y;
    }
    static float VeilAlpha(const framework::TextPopUp* popUp) {
        return popUp->GrayBackground->color.a;
    }

    UiTestCanvas ui;
};

TEST_F(PopUpTest, FliesInFromJustAboveTheScreenInSixTenthsOfASecondWithTheVeil) {
    framework::TextPopUp* popUp = Open();
    EXPECT_FALSE(popUp->PopUpLayout->ActiveSelf()) << "hidden in the frame it is made in";
    EXPECT_EQ(0.0f, VeilAlpha(popUp));
    ui.engine.Frames(1);
    ASSERT_TRUE(popUp->PopUpLayout->ActiveSelf());
    EXPECT_FLOAT_EQ(1080.0f, LayoutY(popUp)) << "one screen height up: just out of sight";

    std::vector<float> heights, alphas;
    for (int frame = 0; frame < 38; ++frame) {  // a little over 0.6 s
        ui.engine.Frames(1);
        heights.push_back(LayoutY(popUp));
        alphas.push_back(VeilAlpha(popUp));
    }
    // Index 8 is the ninth frame: 9 / 60 = 0.15 s, a quarter of the way. The 38 frames of the loop
    // come to about 0.63 s.
    EXPECT_GT(heights[8], 0.0f) << "still on its way at 0.15 s";
    EXPECT_LT(heights[8], 1080.0f);
    EXPECT_GT(alphas[8], 0.0f);
    EXPECT_LT(alphas[8], 0.5f);
    // Compared exactly: the end of the flight has to set the resting place itself, not stop near
    // it.
    EXPECT_EQ(0.0f, heights.back());
    EXPECT_FLOAT_EQ(0.5f, alphas.back()) << "MaxAlphaForGrayBackground";
    EXPECT_LT(*std::min_element(heights.begin(), heights.end()), 0.0f)
        << "the back ease overshoots the resting place";
}

TEST_F(PopUpTest, ClosingIgnoresTouchesFliesDownAndRunsItsStepOnceAtTheEnd) {
    framework::TextPopUp* popUp = Open();
    // Longer than the fly-in, so the close starts from the resting place.
    ui.engine.Seconds(1.0);
    int closed = 0, closedEvents = 0;
    popUp->ClosedEvent.Subscribe([&] { ++closedEvents; });
    // Reads as null once the object is destroyed, so it can be tested afterwards, when `popUp` can
    // no longer be used.
    engine::Ref<GameObject> object(popUp->GetGameObject());
    popUp->Close([&] {
        ++closed;
        // Switching off a closing pop-up runs its step too. Doing so inside the step shows that
        // the step is given up before it is called; otherwise `closed` would reach 2.
        object->SetActive(false);
        GameObject::Destroy(object.Get());
    });
    // Checked without stepping a frame: touches are cut off by the call to Close itself.
    EXPECT_FALSE(popUp->Container->blocksRaycasts);
    EXPECT_TRUE(popUp->IsClosing());
    // 0.5 s into a flight of 0.6 s the layout is below the middle and the veil still visible. The
    // next 0.15 s pass the end.
    ui.engine.Seconds(kSeconds - 0.1);
    EXPECT_EQ(0, closed);
    EXPECT_LT(LayoutY(popUp), 0.0f);
    EXPECT_GT(VeilAlpha(popUp), 0.0f);
    ui.engine.Seconds(0.15);
    EXPECT_EQ(1, closed);
    ui.engine.Frames(2);
    EXPECT_FALSE(object) << "the step destroyed it";
    EXPECT_EQ(1, closed) << "switching it off in the step does not run the step again";
    EXPECT_EQ(1, closedEvents);
}

TEST_F(PopUpTest, ASwitchedOffPopUpRunsTheStepOfItsCloseAtOnceAndOnlyThen) {
    framework::TextPopUp* popUp = Open();
    ui.engine.Seconds(1.0);
    int closed = 0;
    popUp->Close([&] { ++closed; });
    ui.engine.Frames(5);
    engine::Ref<GameObject> object(popUp->GetGameObject());
    object->SetActive(false);
    // No frame has passed since SetActive, so the step ran inside that call. The second waited
    // next covers what was left of the flight and would show a repeat.
    EXPECT_EQ(1, closed);
    ui.engine.Seconds(1.0);
    EXPECT_EQ(1, closed);
    EXPECT_FALSE(object) << "a text pop-up never survives being switched off";
}

TEST_F(PopUpTest, AClosingDuringTheFlyInTakesOverAndEndsSixTenthsLater) {
    framework::TextPopUp* popUp = Open();
    // A third of the way through the fly-in, so the layout is still moving when Close is called.
    ui.engine.Seconds(0.2);
    int closed = 0;
    popUp->Close([&] { ++closed; });
    // Close runs its own full 0.6 s: nothing has happened after 0.55 s, and the step has run after
    // 0.65 s. On the fly-in's clock it would have ended after 0.4 s.
    ui.engine.Seconds(kSeconds - 0.05);
    EXPECT_EQ(0, closed);
    ui.engine.Seconds(0.1);
    EXPECT_EQ(1, closed);
    // One screen height below the resting place, just out of sight. The step here does not destroy
    // the pop-up, so it can still be read.
    EXPECT_FLOAT_EQ(-1080.0f, LayoutY(popUp));
    EXPECT_FLOAT_EQ(0.0f, VeilAlpha(popUp));
}

TEST_F(PopUpTest, WithoutAnimationItOpensFullyShownAndClosesAtOnce) {
    // Turns animation back on when the test leaves its scope, so the tests that run after it in
    // the same process still see pop-ups fly.
    struct Restore {
        ~Restore() { framework::PopUpBase::AnimateOpenClose = true; }
    } restore;
    framework::PopUpBase::AnimateOpenClose = false;
    framework::TextPopUp* popUp = Open();
    // No frame is stepped after Open, so the pop-up must already be in its final state when
    // Instantiate returns.
    EXPECT_TRUE(popUp->PopUpLayout->ActiveSelf());
    EXPECT_FLOAT_EQ(0.5f, VeilAlpha(popUp));
    int closed = 0;
    popUp->Close([&] { ++closed; });
    EXPECT_EQ(1, closed);

    // A bare pop-up has nothing to fly: the same.
    auto* bare = GameObject::Create("Bare")->AddComponent<framework::PopUpBase>();
    // With the flag on again, the immediate close comes from the bare pop-up having no layout to
    // move and not from the setting.
    framework::PopUpBase::AnimateOpenClose = true;
    bare->Close([&] { ++closed; });
    EXPECT_EQ(2, closed);
}

TEST(PopUpTouchGuardTest, AnAppearingPopUpTakesNoTapsAndNoPressFromBeforeIt) {
    UiTestCanvas ui;
    const glm::vec2 centre{960.0f, 540.0f};
    // A pop-up without a fly-in: one button in the middle of the screen.
    GameObject* root = ui.Box("PopUp", centre, {400.0f, 400.0f});
    // Switched off while it is being built, so it first appears, button included, at the SetActive
    // call below.
    root->SetActive(false);
    root->AddComponent<framework::PopUpBase>();
    GameObject* button = GameObject::CreateUI("Button", root->GetTransform());
    RectOf(button)->sizeDelta = {200.0f, 200.0f};
    button->AddComponent<engine::Image>();
    int clicks = 0;
    button->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });

    struct Step {
        const char* what;
        double waitBeforeTap;
        int clicksAfter;
    };
    root->SetActive(true);
    // The waits add up: the first tap comes 0.1 s after the pop-up appears and is ignored, the
    // second at least 0.6 s after and counts.
    for (const Step& step : {Step{"the second tap of a double tap", 0.1, 0},
                             Step{"a tap once it has appeared", 0.5, 1}}) {
        ui.engine.Seconds(step.waitBeforeTap);
        ui.Tap(centre);
        EXPECT_EQ(step.clicksAfter, clicks) << step.what;
    }

    // A finger already down when the pop-up appears does not click it on release.
    root->SetActive(false);
    // The finger goes down while the pop-up is off. The second that follows is longer than the
    // wait after which a tap counted above, so only the early press can be what blocks the click.
    ui.Press(centre);
    root->SetActive(true);
    ui.engine.Seconds(1.0);
    ui.Release(centre);
    EXPECT_EQ(1, clicks);
}

TEST(TextPopUpFontTest, FontSizesFollowTheScreenHeightAndItsOrientationInPixels) {
    struct Case {
        int width, height;
        float canvasScale;
        std::vector<int> sizes;  // title, message, cancel, later, ok, in the canvas's units
    };
    // In landscape the sizes follow the height alone: 1920 and 2340 wide give the same, and 59 at
    // 1080 becomes 59 × 1536 / 1080 ≈ 84. Portrait takes a smaller share, 76 at a height of 1920
    // where the landscape share would give about 105. The pixel size is then divided by the canvas
    // scale: 84 / 1.42 ≈ 59.
    const std::vector<Case> cases = {
        {1920, 1080, 1.0f, {59, 56, 53, 59, 59}},
        {2340, 1080, 1.0f, {59, 56, 53, 59, 59}},
        {2048, 1536, 1.0f, {84, 80, 76, 84, 84}},
        // 84, 80 and 76 pixels on a canvas drawn 1.42 times larger.
        {2048, 1536, 1536.0f / 1080.0f, {59, 56, 53, 59, 59}},
        {1080, 1920, 1.0f, {76, 72, 69, 76, 76}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.canvasScale);
        UiTestCanvas ui(c.width, c.height);
        float scale = c.canvasScale;
        // The scale is set inside the builder because the sizes are read right after Instantiate,
        // with no frame in between for a later change to take effect.
        engine::Prefab scaled("P", [scale] {
            GameObject* root = BuildTextPopUp();
            root->GetComponent<engine::Canvas>()->scaleFactor = scale;
            return root;
        });
        auto* popUp = scaled.Instantiate()->GetComponent<framework::TextPopUp>();
        std::vector<int> sizes;
        // Read in the order in which Case lists its sizes.
        for (auto* text : {popUp->Title.Get(), popUp->Message.Get(), popUp->CancelButtonLable.Get(),
                           popUp->LaterButtonLabel.Get(), popUp->OkButtonLable.Get()}) {
            sizes.push_back(text->fontSize);
        }
        EXPECT_EQ(c.sizes, sizes);
    }
}

TEST(TextPopUpSizeTest, ThePanelTakesItsShareOfTheScreenAsTheCanvasSeesIt) {
    struct Case {
        int width, height;
        float canvasScale;
        glm::vec2 relative;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 1.0f, {0.75f, 0.65f}}, {1440, 1080, 1.0f, {0.75f, 0.65f}},
        {2340, 1080, 1.0f, {0.75f, 0.65f}}, {2048, 1536, 1536.0f / 1080.0f, {0.75f, 0.65f}},
        {1920, 1080, 1.0f, {0.94f, 0.94f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        UiTestCanvas ui(c.width, c.height);
        GameObject* copy = engine::Prefab("P", BuildTextPopUp).Instantiate();
        // Set before the frame stepped below, so that the panel is fitted with this scale.
        copy->GetComponent<engine::Canvas>()->scaleFactor = c.canvasScale;
        auto* popUp = copy->GetComponent<framework::TextPopUp>();
        ui.engine.Frames(1);
        // The share also selects the type: 0.94 stands for the full-screen pop-up, the others keep
        // the default. No frame follows, so SetSizeType must refit the panel itself.
        if (c.relative.x > 0.9f) popUp->SetSizeType(framework::TextPopupType::FullScreenPopup);
        // The screen in canvas units: 2048 × 1536 at a scale of 1.42 is 1440 × 1080, the same room
        // as in the second case.
        glm::vec2 visible = glm::vec2(c.width, c.height) / c.canvasScale;
        // The largest scale at which the whole design fits the screen. For 1920 × 1080 it is
        // min(1.2, 0.8775) = 0.8775, which makes the default panel 1600 × 0.75 × 0.8775 = 1053
        // wide and 702 high.
        float k = std::min(visible.x / kDesignSize.x, visible.y / kDesignSize.y);
        glm::vec2 size = popUp->PopUp->Size();
        EXPECT_NEAR(kDesignSize.x * c.relative.x * k, size.x, 0.5f);
        EXPECT_NEAR(kDesignSize.y * c.relative.y * k, size.y, 0.5f);
        EXPECT_LE(size.x, visible.x);
        EXPECT_LE(size.y, visible.y);
    }
}

TEST_F(PopUpTest, ButtonCountsHideButtonsAndOneButtonNarrowsTheRow) {
    struct Case {
        int count;
        bool later, cancel;
        float inset;  // share of the panel's width on each side of the row
    };
    // Two buttons keep OK and Cancel, one keeps only OK. With a single button the row gives up 0.4
    // of the width on each side: a panel 1000 wide leaves a row of 200 that starts 400 from its
    // left edge.
    const std::vector<Case> cases = {
        {3, true, true, 0.0f}, {2, false, true, 0.0f}, {1, false, false, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        framework::TextPopUp* popUp = Open();
        popUp->SetButtonsCount(c.count, true);  // before the panel is fitted, as pages do
        ui.engine.Frames(2);
        EXPECT_EQ(c.later, popUp->LaterButton->ActiveSelf());
        EXPECT_EQ(c.cancel, popUp->CancelButton->ActiveSelf());
        EXPECT_TRUE(popUp->OkButton->ActiveSelf());
        float width = popUp->PopUp->Size().x;
        EXPECT_NEAR(width * (1.0f - 2.0f * c.inset), popUp->Group->Size().x, 0.5f);
        EXPECT_NEAR(width * c.inset, framework::RectTransformOffsets::OffsetMin(*popUp->Group).x,
                    0.5f);
        // Removed at once, so the next case does not open its pop-up beside this one.
        GameObject::DestroyImmediate(popUp->GetGameObject());
    }
}

TEST_F(PopUpTest, OutOfRangeTypesAndAlignmentsAreLoggedAndIgnored) {
    framework::TextPopUp* popUp = Open();
    // Neither value is a valid choice. Both setters must log one error and keep the defaults
    // checked below; the valid alignment set afterwards shows that the pop-up still accepts
    // changes.
    popUp->SetSizeType(static_cast<framework::TextPopupType>(7));
    popUp->SetMessageAlignment(static_cast<framework::TextAlignment>(9));
    EXPECT_EQ(framework::TextPopupType::CenteredPopup, popUp->SizeType());
    EXPECT_EQ(framework::TextAlignment::Center, popUp->MessageAlignment());
    EXPECT_EQ(2, ui.engine.Logs().Count("TextPopUp:", engine::LogLevel::Error));
    popUp->SetMessageAlignment(framework::TextAlignment::Right);
    EXPECT_EQ(engine::TextAnchor::UpperRight, popUp->Message->alignment);
}

// An image pop-up over the whole screen: the picture with three button areas along its bottom.
GameObject* BuildImagePopUp() {
    GameObject* root = GameObject::CreateUI("TestImagePopUp");
    RectOf(root)->Stretch();
    root->AddComponent<engine::Canvas>();
    auto* popUp = root->AddComponent<framework::ImagePopUp>();
    GameObject* veil = Child("Veil", root->GetTransform());
    RectOf(veil)->Stretch();
    veil->AddComponent<engine::Image>();
    popUp->BackgroundTransform = RectOf(veil);
    popUp->Message = Child("Picture", root->GetTransform())->AddComponent<engine::Image>();
    const std::vector<glm::vec2> anchors = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}};
    // The order matches `anchors`: Yes at the bottom left, Cancel at the bottom right, Later in
    // the bottom middle.
    auto fields = {&framework::ImagePopUp::YesButton, &framework::ImagePopUp::CancelButton,
                   &framework::ImagePopUp::LaterButton};
    size_t i = 0;
    for (auto field : fields) {
        GameObject* button = Child("Button", popUp->Message->GetTransform());
        // Anchors and pivot share one point, so each button stays against its spot on the
        // picture's bottom edge whatever its size. The chained assignment reads the table and
        // advances `i` once per button.
        RectOf(button)->anchorMin = RectOf(button)->anchorMax = RectOf(button)->pivot =
            anchors[i++];
        popUp->*field = button;
    }
    popUp->CloseButton = Child("Close", popUp->Message->GetTransform());
    return root;
}

TEST_F(PopUpTest, AnImagePopUpFitsItsPictureAndLaysItsButtonsAlongTheBottom) {
    auto* popUp =
        engine::Prefab("I", BuildImagePopUp).Instantiate()->GetComponent<framework::ImagePopUp>();
    auto texture = engine::Resources::LoadTexture("Graphics/Menu/popup_panel");
    ASSERT_NE(nullptr, texture);
    glm::vec2 picture(texture->Width(), texture->Height());

    popUp->Init(texture, 1);
    // Room: the screen less 2 × 5 % of its width (96 pixels) each way.
    float k = std::min((1920.0f - 192.0f) / picture.x, (1080.0f - 192.0f) / picture.y);
    // The picture keeps its pixel size and is fitted through its scale. The buttons are its
    // children and shrink or grow with it, so their sizes below are in the picture's own pixels.
    EXPECT_FLOAT_EQ(k, popUp->Message->GetTransform()->LocalScale().x);
    EXPECT_EQ(picture, popUp->Message->GetRectTransform()->Size());
    // The veil must stay the first sibling so that it is drawn behind the picture.
    EXPECT_EQ(0u, popUp->BackgroundTransform->GetSiblingIndex());
    EXPECT_TRUE(popUp->YesButton->ActiveSelf());
    EXPECT_FALSE(popUp->CancelButton->ActiveSelf());
    EXPECT_FALSE(popUp->LaterButton->ActiveSelf());
    RectTransform* yes = RectOf(popUp->YesButton.Get());
    // A single button moves from the left corner, where the builder put it, to the middle, and
    // takes half the picture's width and a fifth of its height.
    EXPECT_EQ(glm::vec2(0.5f, 0.0f), yes->pivot);
    EXPECT_EQ(glm::vec2(0.5f, 0.0f), yes->anchorMin);
    EXPECT_EQ(glm::vec2(picture.x / 2, picture.y / 5), yes->Size());
    EXPECT_EQ(glm::vec2(picture.y / 5), RectOf(popUp->CloseButton.Get())->Size());

    popUp->SetButtonsCount(3);
    for (auto* button : {&popUp->YesButton, &popUp->CancelButton, &popUp->LaterButton}) {
        EXPECT_TRUE((*button)->ActiveSelf());
        // Each button gets a third of the width, cut to a whole number: a picture 1000 wide would
        // give 333.
        EXPECT_EQ(glm::vec2(static_cast<int>(picture.x / 3), picture.y / 5),
                  RectOf(button->Get())->Size());
    }
}

TEST_F(PopUpTest, APopUpSwitchedOffBeforeItsFlyInShowsItsPictureWhenSwitchedOnAgain) {
    GameObject* copy = engine::Prefab("I", BuildImagePopUp).Instantiate();
    auto* popUp = copy->GetComponent<framework::ImagePopUp>();
    EXPECT_FALSE(popUp->Message->GetGameObject()->ActiveSelf());
    // Comes before any frame is stepped, so the fly-in that would show the picture has not begun.
    // Switching on again has to start it anew, or the picture would stay hidden.
    copy->SetActive(false);
    ui.engine.Frames(2);
    copy->SetActive(true);
    ui.engine.Frames(2);
    EXPECT_TRUE(popUp->Message->GetGameObject()->ActiveInHierarchy());
    int closed = 0;
    // The pop-up must also still close normally: the step runs once within the usual flight time
    // and the 0.1 s added to it.
    popUp->Close([&] { ++closed; });
    ui.engine.Seconds(kSeconds + 0.1);
    EXPECT_EQ(1, closed);
}

}  // namespace
