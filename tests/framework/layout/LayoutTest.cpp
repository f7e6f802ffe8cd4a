/*
 * Tests the layout components by the geometry they produce: scale ratios, corner placement, touch
 * areas, positions for wide screens and the width of list entries. The pure ratio functions are
 * called directly. Components are added to an object, configured through their public fields and
 * then either given a frame to act in or called by hand. Expected numbers are in screen pixels,
 * because the test canvas has a scale of 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/layout/ForceUpdateChildWidth.h"
#include "framework/layout/LocalScaler.h"
#include "framework/layout/Scaler.h"
#include "framework/layout/ScreenRatioEvent.h"
#include "framework/layout/ScreenRatioManager.h"
#include "framework/layout/Stretch.h"
#include "framework/layout/UICornerLayout.h"
#include "framework/layout/UiTestCanvas.h"

using framework::BoxColliderExtension;
using framework::Position;
using framework::Stretch;
using uitest::UiTestCanvas;

namespace {

// Both functions start from the two ratios parent/child. For 1920x1080 over 1024x768 these are
// 1.875 in width and 1.40625 in height: the smaller keeps the whole child inside, the larger
// leaves no gap. The portrait parent, 1080x1920, checks that the deciding axis can change over.
TEST(StretchTest, FitTakesTheSmallerRatioAndCoverTheLarger) {
    struct Case {
        glm::vec2 parent, child;
        float fit, cover;
    };
    const std::vector<Case> cases = {
        {{1920, 1080}, {1024, 768}, 1.40625f, 1.875f},
        {{1440, 1080}, {1920, 1080}, 0.75f, 1.0f},
        {{2340, 1080}, {1920, 1080}, 1.0f, 1.21875f},
        {{2048, 1536}, {1440, 1080}, 1536.0f / 1080.0f, 2048.0f / 1440.0f},
        {{1080, 1920}, {1440, 1080}, 0.75f, 1920.0f / 1080.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent.x << "x" << c.parent.y);
        EXPECT_FLOAT_EQ(c.fit, Stretch::FindScaleCoefficientUniform(c.parent, c.child));
        EXPECT_FLOAT_EQ(c.cover, Stretch::FindScaleCoefficientUniformToFill(c.parent, c.child));
    }
}

// A zero side would mean a division by zero, so 1 is returned instead. One zero width and one zero
// height show that either side is enough, and each call logs its own warning.
TEST(StretchTest, AnEmptyChildIsLoggedAndScalesByOne) {
    testkit::TestEngine engine;
    EXPECT_FLOAT_EQ(1.0f, Stretch::FindScaleCoefficientUniform({1920, 1080}, {0, 100}));
    EXPECT_FLOAT_EQ(1.0f, Stretch::FindScaleCoefficientUniformToFill({1920, 1080}, {100, 0}));
    EXPECT_EQ(2, engine.Logs().Count("Stretch: cannot scale", engine::LogLevel::Warning));
}

TEST(StretchTest, TheLayoutCoefficientFitsTheDesignIntoTheCurrentScreen) {
    UiTestCanvas ui(2048, 1536);
    EXPECT_EQ(glm::vec2(2048, 1536), Stretch::ScreenSize());
    EXPECT_FLOAT_EQ(1536.0f / 1080.0f, Stretch::FindLayoutScaleCoefficient({1440, 1080}));
    // 1280/1440 is about 0.889 and 1024/1080 about 0.948, so the smaller one now comes from the
    // width. The size changes on a running engine, so the coefficient must be worked out from the
    // present screen and not from the one at start.
    ui.engine->SetScreenSize(1280, 1024);  // narrower than 4:3: the width decides
    EXPECT_FLOAT_EQ(1280.0f / 1440.0f, Stretch::FindLayoutScaleCoefficient({1440, 1080}));
}

// Builds corner widgets of 100x50 on a 1920x1080 canvas and reads back where their edges land.
class CornerLayoutTest : public ::testing::Test {
protected:
    // The fields are set before the frame runs, because the component lays itself out in that
    // frame and by default does so just once. The box's own position of {0, 0} does not matter,
    // since the layout replaces it.
    framework::UICornerLayout* Widget(Position position, glm::vec2 pivot = {0.5f, 0.5f},
                                      BoxColliderExtension mode = BoxColliderExtension::None) {
        engine::GameObject* object = ui.Box("Widget", {0, 0}, {100, 50});
        UiTestCanvas::RectOf(object)->pivot = pivot;
        auto* layout = object->AddComponent<framework::UICornerLayout>();
        layout->PositionLayout = position;
        layout->ColliderExtensionMode = mode;
        ui.engine.Frames(1);
        return layout;
    }
    static engine::RectTransform* Rect(const engine::Component* component) {
        return static_cast<engine::RectTransform*>(component->GetTransform());
    }
    // Left, bottom, right, top in screen pixels.
    static glm::vec4 Edges(const engine::RectTransform* rect) {
        // Corners 0 and 2 lie diagonally opposite each other, so together they give all four edges
        // of an unrotated rectangle.
        auto corners = rect->WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    UiTestCanvas ui;
};

// The anchored position is that of the pivot, so it changes with the pivot while the edges stay
// put. With the margin of 10 and a centred pivot, LeftBottom gives 10 + 100/2 = 60 and 10 + 50/2 =
// 35. For RightTop with pivot {0, 1} the whole width lies right of the pivot and no height above
// it, hence -(10 + 100) = -110 and -10.
TEST_F(CornerLayoutTest, EveryCornerKeepsTheMarginWhateverThePivot) {
    struct Case {
        Position position;
        glm::vec2 pivot;
        glm::vec2 anchoredPosition;
        glm::vec4 edges;
    };
    // The middles of the sides are not corners of their own: they mean the right-top corner.
    const std::vector<Case> cases = {
        {Position::LeftBottom, {0.5f, 0.5f}, {60, 35}, {10, 10, 110, 60}},
        {Position::RightTop, {0.5f, 0.5f}, {-60, -35}, {1810, 1020, 1910, 1070}},
        {Position::LeftTop, {0.5f, 0.5f}, {60, -35}, {10, 1020, 110, 1070}},
        {Position::RightBottom, {0.5f, 0.5f}, {-60, 35}, {1810, 10, 1910, 60}},
        {Position::LeftMiddle, {0.5f, 0.5f}, {-60, -35}, {1810, 1020, 1910, 1070}},
        {Position::RightMiddle, {0.5f, 0.5f}, {-60, -35}, {1810, 1020, 1910, 1070}},
        {Position::LeftBottom, {0.0f, 0.0f}, {10, 10}, {10, 10, 110, 60}},
        {Position::RightTop, {0.0f, 1.0f}, {-110, -10}, {1810, 1020, 1910, 1070}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        engine::RectTransform* rect = Rect(Widget(c.position, c.pivot));
        EXPECT_EQ(c.anchoredPosition, rect->anchoredPosition);
        glm::vec4 edges = Edges(rect);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.edges[i], edges[i], 0.01f) << "edge " << i;
        // Removes the widget so that each case starts with an empty canvas; rect dangles from here
        // on.
        engine::GameObject::DestroyImmediate(rect->GetGameObject());
    }
}

// Equally adds a tenth of the widget's size on each side: 10 in width and 5 in height turn {10,
// 10, 110, 60} into {0, 5, 120, 65}. FillCorner stretches the area across the margin to the screen
// corner and leaves the two inner edges alone. The combined mode does both, but its top edge lies
// at 70 and not at the 65 of Equally.
TEST_F(CornerLayoutTest, TheTouchAreaGrowsAsTheModeSays) {
    struct Case {
        Position position;
        BoxColliderExtension mode;
        glm::vec4 edges;  // of the touch area
    };
    // Widget (100, 50) with the default margin (10, 10) and a share of 0.1.
    const std::vector<Case> cases = {
        {Position::LeftBottom, BoxColliderExtension::None, {10, 10, 110, 60}},
        {Position::LeftBottom, BoxColliderExtension::Equally, {0, 5, 120, 65}},
        {Position::LeftBottom, BoxColliderExtension::FillCorner, {0, 0, 110, 60}},
        {Position::RightTop, BoxColliderExtension::FillCorner, {1810, 1020, 1920, 1080}},
        {Position::LeftBottom, BoxColliderExtension::EquallyAndFillCorner, {0, 0, 120, 70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        framework::UICornerLayout* layout = Widget(c.position, {0.5f, 0.5f}, c.mode);
        engine::Image* area = layout->ForManipulations.Get();
        // An assertion, not an expectation, because the lines below dereference the area.
        ASSERT_NE(nullptr, area);
        EXPECT_EQ("ForManipulations", area->GetGameObject()->Name());
        // The area is invisible yet must still catch presses, so its alpha is 0 while it stays a
        // raycast target.
        EXPECT_EQ(0.0f, area->color.a);
        EXPECT_TRUE(area->raycastTarget);
        glm::vec4 edges = Edges(area->GetRectTransform());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.edges[i], edges[i], 0.01f) << "edge " << i;
        engine::GameObject::DestroyImmediate(layout->GetGameObject());
    }
}

// Both widgets have already been laid out at the left bottom when their position changes. The
// default one ignores the change and stays at {60, 35}; the one with RunOnlyOnce off follows it in
// the next frame.
TEST_F(CornerLayoutTest, RedrawsEveryFrameOnlyWhenAskedTo) {
    framework::UICornerLayout* once = Widget(Position::LeftBottom);
    framework::UICornerLayout* always = Widget(Position::LeftBottom);
    always->RunOnlyOnce = false;
    for (auto* layout : {once, always}) layout->PositionLayout = Position::RightTop;
    ui.engine.Frames(1);
    EXPECT_EQ(glm::vec2(60, 35), Rect(once)->anchoredPosition);
    EXPECT_EQ(glm::vec2(-60, -35), Rect(always)->anchoredPosition);
}

TEST(CornerLayoutErrorTest, AnObjectWithoutARectangleIsLogged) {
    testkit::TestEngine engine;
    engine.MakeScene();
    // Create gives a plain transform, unlike CreateUI, so the layout has no rectangle to work on
    // and must report that.
    engine::GameObject::Create("Plain")->AddComponent<framework::UICornerLayout>();
    engine.Frames(1);
    EXPECT_EQ(1, engine.Logs().Count("cannot find its RectTransform", engine::LogLevel::Error));
}

// Between the two ratios the position is interpolated. For a width of 2276 the ratio is about
// 2.1074, which is 0.0574 past 2.05; divided by the span of 0.115 that is about 0.499, so x is
// near 199.8. Beyond 2.165 it stops at the maximum of 300, and at or below 2.05 it keeps the
// default.
TEST(ScreenRatioTest, VeryWideScreensTakeTheMaximumPositionsAndTheOtherEvent) {
    struct Case {
        int width;
        float x;  // of the moved object
        bool greater;
    };
    // Default ratio 2.05, maximum 2.165; default x 100, maximum x 300.
    const std::vector<Case> cases = {
        {2160, 100.0f, false},  // 2.0
        {2214, 100.0f, false},  // exactly 2.05: still "less"
        {2276, 100.0f + 200.0f * ((2276.0f / 1080.0f - 2.05f) / 0.115f), true},
        {2340, 300.0f, true},  // about 2.167
        {1440, 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The screen width is part of the engine's configuration here, so each case gets an engine
        // of its own.
        testkit::TestEngine engine({}, UiTestCanvas::Config(c.width, 1080));
        engine.MakeScene();
        engine::GameObject* moved = engine::GameObject::Create("Moved");
        moved->GetTransform()->SetLocalPosition({100, 50, 0});
        engine::GameObject* rules = engine::GameObject::Create("Rules");
        auto* manager = rules->AddComponent<framework::ScreenRatioManager>();
        manager->MoveRules.push_back({{0, 0, 0}, {300, 50, 0}, moved->GetTransform()});
        // Takes the object's present position as the rule's default. The rule was added with zeros
        // there, so without this call the narrow screens would not give x = 100.
        manager->CachePositions();
        manager->UpdatePositions();
        EXPECT_NEAR(c.x, moved->GetTransform()->LocalPosition().x, 0.01f);

        auto* event = rules->AddComponent<framework::ScreenRatioEvent>();
        int less = 0, greater = 0;
        event->OnLess.Subscribe([&] { ++less; });
        event->OnGreaterOrEqual.Subscribe([&] { ++greater; });
        event->UpdatePositions();
        EXPECT_EQ(c.greater ? 0 : 1, less);
        EXPECT_EQ(c.greater ? 1 : 0, greater);
    }
}

// The component covers its container: 1920/1024 = 1.875 wins over 1080/768 = 1.40625. A scale
// below 0.1 is replaced by 1, so a huge source does not shrink the content to almost nothing.
TEST(ScalerTest, ScalesToCoverTheContainerAndFallsBackToOneWhenTiny) {
    UiTestCanvas ui;
    engine::GameObject* container = ui.Box("Container", {960, 540}, {1920, 1080});
    struct Case {
        glm::vec2 source;
        bool uniform;
        float scale;
    };
    const std::vector<Case> cases = {
        {{1024, 768}, false, 1.875f},
        {{1024, 768}, true, 1.875f},      // the uniform flag does not make it fit
        {{100000, 100000}, false, 1.0f},  // 0.0192: below 0.1
    };
    for (const Case& c : cases) {
        engine::GameObject* content =
            engine::GameObject::CreateUI("Content", ui.canvas->GetTransform());
        auto* scaler = content->AddComponent<framework::Scaler>();
        scaler->Container = container;
        scaler->SourceSize = c.source;
        scaler->IsUniform = c.uniform;
        ui.engine.Frames(1);
        EXPECT_FLOAT_EQ(c.scale, content->GetTransform()->LocalScale().x);
        scaler->SetDefaultScale();
        EXPECT_EQ(glm::vec3(1.0f), content->GetTransform()->LocalScale());
    }
    // Called directly with the flag set, the static function returns the fitting ratio, unlike the
    // component above, which covers with either flag value.
    EXPECT_FLOAT_EQ(1.40625f,
                    framework::Scaler::GetSimpleScaleCoefficient(true, {1920, 1080}, {1024, 768}));
}

// Both setters take effect at once, without a frame in between.
TEST(LocalScalerTest, SwitchesBetweenOneAndTheConfiguredScale) {
    testkit::TestEngine engine;
    engine.MakeScene();
    auto* scaler = engine::GameObject::Create("Scaled")->AddComponent<framework::LocalScaler>();
    scaler->ScaleValue = {0.8f, 0.8f, 1.0f};
    scaler->SetCustomScale();
    EXPECT_EQ(glm::vec3(0.8f, 0.8f, 1.0f), scaler->GetTransform()->LocalScale());
    scaler->SetDefaultScale();
    EXPECT_EQ(glm::vec3(1.0f), scaler->GetTransform()->LocalScale());
}

// The inner width is the list's width less its left and right padding: 600 - 20 - 30 = 550, and
// after the list grows 900 - 50 = 850. The entry keeps its own height of 80, and its pivot is
// moved to the left-top corner.
TEST(ForceUpdateChildWidthTest, AListEntryTakesTheListsInnerWidthAndFollowsIt) {
    UiTestCanvas ui;
    engine::GameObject* list = ui.Box("List", {960, 540}, {600, 800});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.left = 20;
    layout->padding.right = 30;
    engine::GameObject* entry = engine::GameObject::CreateUI("Entry", list->GetTransform());
    UiTestCanvas::RectOf(entry)->sizeDelta = {100, 80};
    entry->AddComponent<framework::ForceUpdateChildWidth>();
    ui.engine.Frames(1);
    EXPECT_EQ(glm::vec2(550, 80), UiTestCanvas::RectOf(entry)->Size());
    EXPECT_EQ(glm::vec2(0, 1), UiTestCanvas::RectOf(entry)->pivot);
    // Nothing is called on the entry after this; a single frame has to be enough for it to notice
    // the new list width.
    UiTestCanvas::RectOf(list)->sizeDelta = {900, 800};
    ui.engine.Frames(1);
    EXPECT_EQ(glm::vec2(850, 80), UiTestCanvas::RectOf(entry)->Size());
}

}  // namespace
