/*
 * Holds, taps and interrupts gated buttons and checks the banner, the countdown and the clicks. A
 * press shows a banner as a child of the button; holding for about two seconds raises Click once
 * and removes the banner, while an earlier release raises nothing and lets it fade. The current
 * banner, its owner and the pressed button are read through static functions of
 * UIButtonLockableBase and so are shared by all buttons, which is why some tests use several. The
 * fixture gives each button a prefab around BuildBalloon and records clicks by button name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicHitTester.h"
#include "engine/ui/Image.h"
#include "framework/buttons/UIButtonLockable.h"
#include "framework/buttons/UIChildLockBannerBalloon.h"
#include "framework/layout/UiTestCanvas.h"

using engine::GameObject;
using framework::UIButtonLockable;
using framework::UIButtonLockableBase;
using framework::UIChildLockBannerBalloon;
using uitest::UiTestCanvas;

namespace {

// Tests compare the result with the sprite on show as pointers, so they rely on LoadSprite giving
// the same object for the same path.
std::shared_ptr<engine::Sprite> Digit(int digit) {
    return engine::Resources::LoadSprite("Graphics/Common/Digits/" + std::to_string(digit));
}
std::shared_ptr<engine::Sprite> Word(const std::string& name) {
    return engine::Resources::LoadSprite("Graphics/LocalizedTextures/en/" + name);
}

// A balloon as the game's, reduced to what the gate needs: the opacity group, the words turned
// with the balloon, a digit and a suffix image.
GameObject* BuildBalloon() {
    GameObject* root = GameObject::CreateUI("TestBalloon");
    UiTestCanvas::RectOf(root)->sizeDelta = {700, 130};
    // The pivot lies on the top edge, a tenth of the width from the left. It is the point placed
    // on the button's edge and the one the balloon turns about, so its position stays the same
    // whatever the turn.
    UiTestCanvas::RectOf(root)->pivot = {0.1f, 1.0f};
    root->AddComponent<engine::CanvasGroup>();
    auto* balloon = root->AddComponent<UIChildLockBannerBalloon>();
    GameObject* background = GameObject::CreateUI("Background", root->GetTransform());
    UiTestCanvas::RectOf(background)->Stretch();
    background->AddComponent<engine::Image>();
    balloon->Background = background->GetTransform();
    GameObject* words = GameObject::CreateUI("Text", root->GetTransform());
    balloon->Text = words->GetTransform();
    balloon->Seconds =
        GameObject::CreateUI("Seconds", words->GetTransform())->AddComponent<engine::Image>();
    balloon->Suffix =
        GameObject::CreateUI("Suffix", words->GetTransform())->AddComponent<engine::Image>();
    balloon->SingularSuffix = Word("second");
    balloon->PluralSuffix = Word("seconds");
    // The list starts with digit 1, so the picture for n stands at index n - 1.
    for (int digit = 1; digit <= 3; ++digit) balloon->SecondImages.push_back(Digit(digit));
    return root;
}

class ParentalGateTest : public ::testing::Test {
protected:
    // Makes a 200 x 200 button whose name is also its entry in clicks. The gate and the banner
    // prefab are set before the frame that runs at the end, so the button is ready to be pressed
    // on return.
    UIButtonLockable* Button(const std::string& name, glm::vec2 centre, bool gate = true,
                             engine::Prefab banner = engine::Prefab("TestBalloon", BuildBalloon)) {
        GameObject* object = ui.Box(name, centre, {200, 200});
        auto* button = object->AddComponent<UIButtonLockable>();
        button->UseChildLock = gate;
        button->ChildLockTemplate = std::move(banner);
        button->Click.Subscribe(
            [this, name](framework::UIButtonSimpleBase*) { clicks.push_back(name); });
        ui.engine.Frames(1);
        return button;
    }
    static UIChildLockBannerBalloon* Banner() {
        // Null both when there is no banner and when the current one is of another type.
        return dynamic_cast<UIChildLockBannerBalloon*>(UIButtonLockableBase::CurrentBanner());
    }
    static float Scale(const UIButtonLockable* button) {
        return button->GetTransform()->LocalScale().x;
    }
    // Quaternions q and -q are the same turn.
    static bool SameTurn(const glm::quat& a, const glm::quat& b) {
        // For unit quaternions the dot product is the cosine of half the angle between the two
        // turns, so a magnitude of 1 means they are equal.
        return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-4f;
    }

    UiTestCanvas ui;
    std::vector<std::string> clicks;
    const glm::vec2 kUpperLeft{400, 800};
};

TEST_F(ParentalGateTest, AShortTapOnlyShowsTheBannerWhichFadesTwoSecondsAfterTheRelease) {
    UIButtonLockable* button = Button("Settings", kUpperLeft);
    ui.Press(kUpperLeft);
    UIChildLockBannerBalloon* banner = Banner();
    ASSERT_NE(nullptr, banner);
    EXPECT_EQ(button->GetTransform(), banner->GetTransform()->Parent());
    EXPECT_EQ(3, banner->SecondsShown());
    EXPECT_EQ(Digit(3), banner->Seconds->sprite);
    EXPECT_EQ(Word("seconds"), banner->Suffix->sprite);
    ui.engine.Seconds(0.2);
    EXPECT_FLOAT_EQ(1.2f, Scale(button)) << "held: grown within 0.1 s";
    ui.Release(kUpperLeft);
    EXPECT_TRUE(clicks.empty());
    // The banner is destroyed later in this test, so it is followed through a Ref, which then
    // tests false, where the raw pointer would dangle.
    engine::Ref<GameObject> bannerObject(banner->GetGameObject());

    ui.engine.Seconds(0.2);
    EXPECT_FLOAT_EQ(1.0f, Scale(button)) << "released: shrunk back";
    // The countdown stands still after the release.
    EXPECT_EQ(3, banner->SecondsShown());
    ui.engine.Seconds(1.7);  // 1.9 s after the release
    auto* group = bannerObject->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(1.0f, group->alpha) << "still fully shown";
    // Now 1.9 + 0.45 = 2.35 s after the release, about the middle of the fade, so the opacity lies
    // strictly between 0 and 1. The group belongs to the banner and may be read only while the
    // banner exists.
    ui.engine.Seconds(0.45);
    EXPECT_TRUE(bannerObject);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(group->alpha, 0.0f);
    ui.engine.Seconds(0.6);  // 2.95 s after the release: faded from about 2.0 s to 2.7 s
    EXPECT_FALSE(bannerObject);
    EXPECT_EQ(nullptr, UIButtonLockableBase::CurrentBanner());
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(1.0f, Scale(button));
}

TEST_F(ParentalGateTest, TheCountdownReadsThreeTwoOneAtSevenTenthsOfASecondApart) {
    Button("Settings", kUpperLeft);
    ui.Press(kUpperLeft);
    struct Step {
        double at;  // seconds into the hold
        int shown;
        std::string suffix;
    };
    // The digit changes at 0.7 s and 1.4 s, and the samples lie 0.1 s to either side of each
    // change. The shown seconds therefore run faster than real ones, and the suffix turns singular
    // with the 1.
    const std::vector<Step> steps = {{0.6, 3, "seconds"},
                                     {0.8, 2, "seconds"},
                                     {1.3, 2, "seconds"},
                                     {1.5, 1, "second"},
                                     {1.9, 1, "second"}};
    double now = 0.0;
    for (const Step& step : steps) {
        // Seconds advances by a span, so the time already spent is subtracted: from 0.8 to 1.3 it
        // runs 0.5 s.
        ui.engine.Seconds(step.at - now);
        now = step.at;
        SCOPED_TRACE(step.at);
        ASSERT_NE(nullptr, Banner());
        EXPECT_EQ(step.shown, Banner()->SecondsShown());
        EXPECT_EQ(Digit(step.shown), Banner()->Seconds->sprite);
        EXPECT_EQ(Word(step.suffix), Banner()->Suffix->sprite);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ParentalGateTest, HoldingForTheUnlockTimeActsOnceAndAgainOnlyAfterANewPress) {
    UIButtonLockable* button = Button("Store", kUpperLeft);
    ui.Press(kUpperLeft);
    // Together with the next step this brackets the unlock time: no click at 1.9 s, one at 2.1 s.
    ui.engine.Seconds(1.9);
    EXPECT_TRUE(clicks.empty());
    ui.engine.Seconds(0.2);
    EXPECT_EQ(std::vector<std::string>{"Store"}, clicks);
    ui.engine.Frames(1);
    EXPECT_EQ(nullptr, UIButtonLockableBase::CurrentBanner()) << "destroyed when the click fired";
    EXPECT_FLOAT_EQ(1.0f, Scale(button));
    // Longer than a whole further hold, so a countdown that restarted under the same press would
    // show up as a second click.
    ui.engine.Seconds(3.0);  // still held
    ui.Release(kUpperLeft);
    EXPECT_EQ(1u, clicks.size()) << "no click for the release either";

    ui.Press(kUpperLeft);
    ui.engine.Seconds(2.1);
    ui.Release(kUpperLeft);
    EXPECT_EQ(2u, clicks.size());
}

TEST_F(ParentalGateTest, ReleasingEarlyCancelsTheHold) {
    Button("Store", kUpperLeft);
    ui.Press(kUpperLeft);
    ui.engine.Seconds(1.0);
    ui.Release(kUpperLeft);
    ui.engine.Seconds(4.0);
    EXPECT_TRUE(clicks.empty());
    // The next hold starts from the full time again.
    ui.Press(kUpperLeft);
    // Had the first second been kept, the total would be 2.5 s and the click would have come
    // already; at 1.5 + 0.6 = 2.1 s it is due.
    ui.engine.Seconds(1.5);
    EXPECT_TRUE(clicks.empty());
    ui.engine.Seconds(0.6);
    EXPECT_EQ(1u, clicks.size());
}

TEST_F(ParentalGateTest, WithTheGateOffATapActsAtOnce) {
    Button("Open", kUpperLeft, false);
    ui.Tap(kUpperLeft);
    EXPECT_EQ(std::vector<std::string>{"Open"}, clicks);
    // Without the gate no banner is made at all.
    EXPECT_EQ(nullptr, UIButtonLockableBase::CurrentBanner());
}

TEST_F(ParentalGateTest, ASecondGatedButtonIsIgnoredWhileOneIsHeld) {
    UIButtonLockable* first = Button("First", kUpperLeft);
    Button("Second", {1400, 800});
    ui.Press(kUpperLeft);
    // A second pointer, with id 1, is queued directly so that the first press stays down; the
    // event takes effect in the frame that follows.
    engine::Input::QueuePointer({1, engine::PointerEvent::Phase::Began, {1400, 800}});
    ui.engine.Frames(1);
    EXPECT_EQ(first->GetGameObject(), UIButtonLockableBase::OwnerOfBanner());
    EXPECT_EQ(first->GetGameObject(), UIButtonLockableBase::PressedButton());
    // Long enough for both holds to unlock, so the single click shows that the second press
    // started none.
    ui.engine.Seconds(2.2);
    EXPECT_EQ(std::vector<std::string>{"First"}, clicks);
}

TEST_F(ParentalGateTest, TheBannerTurnsToPointAtTheButtonFromEachQuarter) {
    struct Case {
        // The angles are in degrees: half a turn about y flips the balloon left to right, about x
        // top to bottom, and about z both. It thereby reaches from the button into the screen. In
        // the lower half it stands on the button's top edge, in the upper half it hangs from the
        // bottom edge.
        glm::vec2 centre;
        glm::vec3 euler;
        bool onTopEdge;
    };
    // Buttons are 200 x 200; a centre on the middle lines counts as right and upper.
    const std::vector<Case> cases = {
        {{400, 800}, {0, 0, 0}, false},     // upper left
        {{1500, 800}, {0, 180, 0}, false},  // upper right
        {{1500, 250}, {0, 0, 180}, true},   // lower right
        {{400, 250}, {180, 0, 0}, true},    // lower left
        {{960, 540}, {0, 180, 0}, false},   // the centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y);
        UIButtonLockable* button = Button("Gated", c.centre);
        ui.Press(c.centre);
        UIChildLockBannerBalloon* banner = Banner();
        ASSERT_NE(nullptr, banner);
        glm::quat expected = engine::QuaternionFromEuler(c.euler);
        EXPECT_TRUE(SameTurn(expected, banner->GetTransform()->LocalRotation()));
        // Two equal half turns cancel out, so giving the words the banner's own turn leaves them
        // upright on screen.
        EXPECT_TRUE(SameTurn(expected, banner->Text->LocalRotation())) << "the words turn back";
        EXPECT_TRUE(SameTurn(glm::quat(1, 0, 0, 0), banner->Text->Rotation())) << "readable";
        // The button has begun to grow in the same frame, and the banner, its child, with it.
        float grown = Scale(button);
        glm::vec3 at = banner->GetTransform()->Position();
        EXPECT_NEAR(c.centre.x, at.x, 0.01f);
        // Half the button's height is 100 and grows with it: for the button at y 800 the bottom
        // edge is at 700 at scale 1 and at 680 once it has grown to 1.2.
        EXPECT_NEAR(c.centre.y + (c.onTopEdge ? 100.0f : -100.0f) * grown, at.y, 0.01f);
        // Sized for the screen: 0.7 × 1920 / 960 × 0.7 of its own size.
        EXPECT_NEAR(0.98f * grown, std::abs(banner->GetTransform()->LossyScale().x), 0.001f);
        ui.Release(c.centre);
        // A released banner stays for about two seconds, and a button with the same kind of banner
        // takes it over. Without this call the next case would check the old balloon and not one
        // of its own.
        UIButtonLockableBase::DestroyBanners();
        GameObject::DestroyImmediate(button->GetGameObject());
    }
}

TEST_F(ParentalGateTest, TheBannerNeverTakesThePressFromTheButton) {
    Button("Gated", kUpperLeft);
    ui.Press(kUpperLeft);
    ASSERT_NE(nullptr, Banner());
    // The background is stretched over the whole balloon, so its position is the balloon's middle,
    // where its Image would be hit if it took part in hit testing.
    glm::vec3 inside = Banner()->Background->Position();  // the middle of the balloon
    for (const auto& hit : engine::GraphicHitTester::HitAll({inside.x, inside.y})) {
        EXPECT_FALSE(hit.gameObject->GetTransform()->IsChildOf(Banner()->GetTransform()));
    }
    EXPECT_EQ("Gated", engine::GraphicHitTester::HitFirst(kUpperLeft).gameObject->Name());
    ui.Release(kUpperLeft);
}

TEST_F(ParentalGateTest, SwitchingTheHeldButtonOffReleasesItAndTakesTheBannerAway) {
    UIButtonLockable* button = Button("Gated", kUpperLeft);
    ui.Press(kUpperLeft);
    ui.engine.Seconds(0.5);
    button->GetGameObject()->SetActive(false);
    // An early release leaves the banner to fade, but switching the button off has to clear the
    // banner, the pressed button and the growth within one frame.
    ui.engine.Frames(1);
    EXPECT_EQ(nullptr, UIButtonLockableBase::CurrentBanner());
    EXPECT_EQ(nullptr, UIButtonLockableBase::PressedButton());
    EXPECT_FLOAT_EQ(1.0f, Scale(button));
    // Brings the total to 2.5 s, past the unlock time, so a hold that was still counting would
    // have clicked.
    ui.engine.Seconds(2.0);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ParentalGateTest, LosingFocusReleasesTheHeldButton) {
    Button("Gated", kUpperLeft);
    ui.Press(kUpperLeft);
    // The pointer is still down; losing focus alone has to end the hold, and the banner goes at
    // once without the fade.
    ui.engine->SetFocus(false);
    ui.engine.Frames(1);
    EXPECT_EQ(nullptr, UIButtonLockableBase::CurrentBanner());
    ui.engine.Seconds(2.5);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ParentalGateTest, AButtonWithAnotherBannerReplacesAFadingOneAndTheSameKindMovesOver) {
    Button("First", kUpperLeft);
    Button("Same", {400, 300});
    // Both prefabs use the same build function and component type; only the name differs, and that
    // is enough to count as another banner.
    Button("Other", {1400, 800}, true, engine::Prefab("OtherBalloon", BuildBalloon));
    // A tap leaves the first banner on show for the next press to find.
    ui.Tap(kUpperLeft);
    engine::Ref<framework::UIChildLockBannerBase> fading(UIButtonLockableBase::CurrentBanner());

    ui.Press({400, 300});
    EXPECT_EQ(fading.Get(), UIButtonLockableBase::CurrentBanner()) << "the same banner, moved over";
    EXPECT_EQ("Same", UIButtonLockableBase::OwnerOfBanner()->Name());
    ui.Release({400, 300});

    ui.Press({1400, 800});
    // Gives the replaced banner a frame to go; the Ref then tests false, although it survived the
    // move to the button named Same.
    ui.engine.Frames(1);
    EXPECT_FALSE(fading);
    ASSERT_NE(nullptr, UIButtonLockableBase::CurrentBanner());
    EXPECT_EQ("Other", UIButtonLockableBase::OwnerOfBanner()->Name());
    ui.Release({1400, 800});
}

TEST_F(ParentalGateTest, ABalloonWithoutAnOpacityGroupIsLoggedAndDoesNothing) {
    // Has the balloon component but neither the opacity group nor the words, so the press logs one
    // error while the hold goes on counting towards the click.
    engine::Prefab broken("Broken", [] {
        GameObject* root = GameObject::CreateUI("Broken");
        root->AddComponent<UIChildLockBannerBalloon>();
        return root;
    });
    Button("Gated", kUpperLeft, true, broken);
    ui.Press(kUpperLeft);
    EXPECT_EQ(1, ui.engine.Logs().Count("has no CanvasGroup", engine::LogLevel::Error));
    ui.engine.Seconds(2.1);
    EXPECT_EQ(1u, clicks.size()) << "the gate itself still works";
    ui.Release(kUpperLeft);
}

}  // namespace
