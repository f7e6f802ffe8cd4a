/*
 * Runs the game at several screen sizes and measures where the interface lands, in screen pixels
 * with y pointing up. Each test builds or opens something, lets the engine run so that layout and
 * animation can settle, and then compares rectangles: inside the screen, clear of one another, or
 * at a set distance from an edge. Measuring before those frames have run would read positions that
 * are not final. Design sizes are multiplied by the canvas scale factor wherever they are compared
 * with pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/buttons/UIButtonLockable.h"
#include "framework/buttons/UIChildLockBannerBase.h"
#include "framework/layout/UICornerLayout.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/popups/TextPopUp.h"
#include "game/application/SceneKit.h"
#include "game/layout/ScreenRects.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using engine::RectTransform;
using game::SceneKit;

namespace {

using screen_rects::Bounds;
using screen_rects::Describe;
using screen_rects::Inside;
using screen_rects::Overlap;
using screen_rects::Screen;

// 4:3 tablet, 16:9 phone or monitor, wide phone, retina tablet.
const std::vector<Screen> kScreens = {{1440, 1080}, {1920, 1080}, {2340, 1080}, {2048, 1536}};

// The cast is unchecked, so pass only components of UI objects, whose transform is a
// RectTransform.
RectTransform* RectOf(const engine::Component* component) {
    return static_cast<RectTransform*>(component->GetTransform());
}

class ScreenAdaptationTest : public ::testing::TestWithParam<Screen> {
protected:
    ScreenAdaptationTest()
        : session(testkit::GameSession::Options{.width = GetParam().width,
                                                .height = GetParam().height}) {}
    // The wait is here and not in the constructor because a fatal assertion can only be used in a
    // function that returns void.
    void SetUp() override { ASSERT_TRUE(session.WaitForMenu()); }
    glm::vec4 ScreenBounds() const {
        return {0.0f, 0.0f, static_cast<float>(GetParam().width),
                static_cast<float>(GetParam().height)};
    }
    testkit::GameSession session;
};

TEST_P(ScreenAdaptationTest, TheSafeCentreIsWholeAndTheDesignHeightFillsTheScreen) {
    // Only the height sets the scale: 1 on the three screens 1080 high, and 1536 / 1080, about
    // 1.42, on the retina tablet.
    float expected = GetParam().height / 1080.0f;
    EXPECT_FLOAT_EQ(expected, SceneKit::CanvasScaleFactor());
    GameObject* canvas = SceneKit::CreateCanvas("Probe");
    // Both 4:3 screens are 1440 design units wide (2048 / 1.422 = 1440), so they are the ones that
    // limit how large SafeWidth may be.
    engine::RectTransform* safe =
        SceneKit::CreateRect("Safe", canvas->GetTransform(), {.size = {SceneKit::SafeWidth, 1080}});
    session.Engine().Frames(1);
    glm::vec4 bounds = Bounds(safe);
    EXPECT_TRUE(Inside(bounds, ScreenBounds())) << Describe(bounds);
    // 1080 design units times the scale must give the full pixel height, to within half a pixel.
    EXPECT_NEAR(GetParam().height, bounds.w - bounds.y, 0.5f);
}

TEST_P(ScreenAdaptationTest, CornerWidgetsSitInTheirCornersWithoutOverlapping) {
    GameObject* canvas = SceneKit::CreateCanvas("Probe", 5);
    std::vector<framework::UICornerLayout*> widgets;
    // The activity's home button and counter plate sizes, at every corner.
    for (auto [position, size] :
         {std::pair{framework::Position::RightTop, glm::vec2(180, 180)},
          std::pair{framework::Position::LeftTop, glm::vec2(300, 220)},
          std::pair{framework::Position::LeftBottom, glm::vec2(180, 180)},
          std::pair{framework::Position::RightBottom, glm::vec2(180, 180)}}) {
        GameObject* widget = GameObject::CreateUI("Widget", canvas->GetTransform());
        RectOf(widget->GetTransform())->sizeDelta = size;
        widget->AddComponent<engine::Image>();
        auto* layout = widget->AddComponent<framework::UICornerLayout>();
        layout->PositionLayout = position;
        layout->DefaultMarginSize = {40, 30};
        layout->ColliderExtensionMode = framework::BoxColliderExtension::FillCorner;
        widgets.push_back(layout);
    }
    // The layout settings were filled in after the component was added, so frames have to pass
    // before the positions are read.
    session.Engine().Frames(2);
    float scale = SceneKit::CanvasScaleFactor();
    // In the same order as the widgets above; x 1 is the right edge and y 1 the top. Change both
    // lists together.
    const std::vector<glm::vec2> corners = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(i);
        glm::vec4 bounds = Bounds(RectOf(widgets[i]));
        EXPECT_TRUE(Inside(bounds, ScreenBounds())) << Describe(bounds);
        glm::vec2 corner = corners[i] * glm::vec2(GetParam().width, GetParam().height);
        // The gap between the widget's outer edge and the screen edge on its own side. At
        // 2048x1536 the margin of 40 becomes about 56.9 pixels and the 30 below about 42.7.
        float nearX = corners[i].x == 0 ? bounds.x : GetParam().width - bounds.z;
        float nearY = corners[i].y == 0 ? bounds.y : GetParam().height - bounds.w;
        EXPECT_NEAR(40.0f * scale, nearX, 0.5f) << "corner " << corner.x << "," << corner.y;
        EXPECT_NEAR(30.0f * scale, nearY, 0.5f);
        // The touch area reaches the screen corner.
        glm::vec4 area = Bounds(widgets[i]->ForManipulations->GetRectTransform());
        // On each axis only the side facing the corner is checked: the left edge must be at 0 for
        // a left corner, the right edge at the screen's width for a right one.
        EXPECT_NEAR(corners[i].x == 0 ? 0.0f : GetParam().width,
                    corners[i].x == 0 ? area.x : area.z, 0.5f);
        EXPECT_NEAR(corners[i].y == 0 ? 0.0f : GetParam().height,
                    corners[i].y == 0 ? area.y : area.w, 0.5f);
        // Starting at i + 1 compares each pair once and never a widget with itself.
        for (size_t j = i + 1; j < widgets.size(); ++j) {
            EXPECT_FALSE(Overlap(bounds, Bounds(RectOf(widgets[j])))) << i << " and " << j;
        }
    }
}

TEST_P(ScreenAdaptationTest, ATextPopUpFitsTheScreenWithItsButtonsApart) {
    // The cast gives null if the page's pop-up is of another kind, and the check below then ends
    // the test before the pointer is used.
    auto* popUp = dynamic_cast<framework::TextPopUp*>(session.CurrentPage()->CreatePopUp());
    ASSERT_NE(nullptr, popUp);
    popUp->SetTitle("Title");
    popUp->SetMessage("A message for a grown-up");
    popUp->SetCrossCancelVisible(true);
    // Gives the pop-up time to finish opening, so that its final place is measured.
    session.Engine().Seconds(1.0);
    glm::vec4 panel = Bounds(popUp->PopUp.Get());
    EXPECT_TRUE(Inside(panel, ScreenBounds())) << Describe(panel);
    std::vector<glm::vec4> parts;
    // The order counts: the loops below treat the first three as the buttons on the panel and the
    // fourth as the cross.
    for (auto* button :
         {&popUp->OkButton, &popUp->LaterButton, &popUp->CancelButton, &popUp->CrossCancel}) {
        parts.push_back(Bounds(RectOf((*button)->GetTransform())));
        EXPECT_TRUE(Inside(parts.back(), ScreenBounds())) << Describe(parts.back());
    }
    // The cross is left out here because it need not lie inside the panel. It still has to be on
    // the screen, and the inner loop keeps it clear of the other buttons.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Inside(parts[i], panel)) << Describe(parts[i]);
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i], parts[j])) << i << j;
    }
    glm::vec4 message = Bounds(popUp->MessageTransform.Get());
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Overlap(message, parts[i]));
}

TEST_P(ScreenAdaptationTest, TheBannerOfAGatedCornerButtonStaysOnScreen) {
    GameObject* button = GameObject::CreateUI("Gated", session.CurrentPage()->GetTransform());
    RectOf(button->GetTransform())->sizeDelta = {180, 180};
    button->AddComponent<engine::Image>();
    // With the child lock on, holding the button brings up the banner that this test measures.
    button->AddComponent<framework::UIButtonLockable>()->UseChildLock = true;
    auto* layout = button->AddComponent<framework::UICornerLayout>();
    layout->PositionLayout = framework::Position::RightTop;
    layout->DefaultMarginSize = {40, 30};
    session.Engine().Frames(2);
    glm::vec4 bounds = Bounds(RectOf(layout));
    glm::vec2 centre{(bounds.x + bounds.z) / 2, (bounds.y + bounds.w) / 2};
    // Only the press is queued, so the button stays held while the banner is measured.
    engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Began, centre});
    session.Engine().Seconds(0.5);
    auto* banner = framework::UIButtonLockableBase::CurrentBanner();
    ASSERT_NE(nullptr, banner);
    glm::vec4 balloon = Bounds(RectOf(banner));
    EXPECT_TRUE(Inside(balloon, ScreenBounds())) << Describe(balloon);
    // It hangs from the button's bottom edge: only the bit of picture above its tail's tip
    // (6 of its 260 rows, empty) reaches up past that edge.
    glm::vec4 held = Bounds(RectOf(layout));
    EXPECT_LT(balloon.y, held.y);
    // The allowance grows with the balloon: one 260 pixels high may reach 6 pixels above the
    // button's bottom edge, plus half a pixel for rounding.
    EXPECT_LE(balloon.w - held.y, (balloon.w - balloon.y) * 6.0f / 260.0f + 0.5f)
        << Describe(balloon) << " " << Describe(held);
    // Ends the hold and runs a frame to deliver the release, so the test does not finish with a
    // finger down.
    engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Ended, centre});
    session.Engine().Frames(1);
}

// Each test runs once per screen size and carries the size in its name, such as 2048x1536, so a
// failure shows which screen it was.
INSTANTIATE_TEST_SUITE_P(FourScreens, ScreenAdaptationTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return screen_rects::ScreenName(info.param); });

}  // namespace
