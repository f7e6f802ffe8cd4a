/*
 * Draws small UI trees on a 200×100 screen and checks group alpha, mask clipping, image filling,
 * aspect fitting and the layout groups. The fixture builds a scene with one canvas; a test hangs
 * objects under it and then compares single pixels, or, for layouts, the rectangles the children
 * ended up with. Several tests draw the same tree with rectangle blits on and off and expect the
 * same picture from both ways. Pixel rows count from the top while UI positions count from the
 * bottom, so the two must not be mixed. Layout results are there only after a frame has run or
 * ApplyLayout has been called.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace rendertest;

namespace {

// What a pixel shows where no image covers it.
const glm::vec4 kBlack{0, 0, 0, 1};

class UiRenderTest : public ::testing::Test {
protected:
    UiRenderTest() : engine({}, Screen(200, 100)) {
        engine.MakeScene();
        canvas = MakeCanvas();
    }
    testkit::TestEngine engine;
    GameObject* canvas = nullptr;
};

TEST_F(UiRenderTest, CanvasGroupsMultiplyAlphaUnlessTheyIgnoreTheirParents) {
    struct Case {
        const char* name;
        float outer, inner;
        bool innerIgnoresParents;
        // White times the effective alpha: 255 × 0.5 rounds to 128, and 255 × 0.5 × 0.5 = 63.75 to
        // 64. When the inner group ignores its parents, the outer 0.25 drops out and 128 is left.
        int grey;  // white over black
    };
    const Case cases[] = {
        {"one group at half", 1.0f, 0.5f, false, 128},
        {"two groups at half", 0.5f, 0.5f, false, 64},
        {"inner ignores the outer", 0.25f, 0.5f, true, 128},
        {"outer at zero", 0.0f, 1.0f, false, 0},
    };
    GameObject* outer = GameObject::CreateUI("Outer", canvas->GetTransform());
    outer->GetComponent<RectTransform>()->Stretch();
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    GameObject* inner = GameObject::CreateUI("Inner", outer->GetTransform());
    inner->GetComponent<RectTransform>()->Stretch();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    // The image hangs below both groups, so its pixels carry whatever the two alphas make
    // together.
    Image* image = MakeImage(inner, {0, 0}, {100, 100}, {1, 1, 1, 1});
    for (bool blits : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The switch belongs to the current renderer and stays as set, so each pass sets it
            // again before drawing.
            Renderer::Current()->SetRectangleBlits(blits);
            outerGroup->alpha = c.outer;
            innerGroup->alpha = c.inner;
            innerGroup->ignoreParentGroups = c.innerIgnoresParents;
            Frame frame = DrawFrame(engine);
            Rgba pixel = PixelAt(frame, 50, 50);
            EXPECT_NEAR(c.grey, pixel.r, 2);
            EXPECT_NEAR(c.grey, pixel.g, 2);
            EXPECT_NEAR(c.grey, pixel.b, 2);
            // The same product is asked for as a number, so a wrong alpha can be told apart from
            // wrong blending.
            EXPECT_NEAR(c.grey / 255.0f, CanvasGroup::EffectiveAlpha(image->GetTransform()), 0.01f);
        }
}

TEST_F(UiRenderTest, ImageAlphaAndGroupAlphaCombine) {
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    MakeImage(canvas, {0, 0}, {100, 100}, {1, 0, 0, 0.5f});
    Frame frame = DrawFrame(engine);
    // 0.5 of the image times 0.5 of the group leaves 255 × 0.25, about 64.
    EXPECT_NEAR(64, PixelAt(frame, 50, 50).r, 2);
}

TEST_F(UiRenderTest, RectMaskClipsEverythingBelowAndNestedMasksIntersect) {
    GameObject* outer = GameObject::CreateUI("OuterMask", canvas->GetTransform());
    // The outer mask covers x 20..120 and y 20..80 of the screen.
    PlaceRect(outer, {20, 20}, {100, 60});
    outer->AddComponent<RectMask2D>();
    // A child far wider than the mask, and a grandchild under a second mask overlapping the first.
    Image* wide = MakeImage(outer, {-20, -20}, {200, 100}, kRed, "Wide");
    GameObject* inner = GameObject::CreateUI("InnerMask", outer->GetTransform());
    // Relative to the outer mask: on screen this is x 100..160, y 30..50, reaching 40 past the
    // outer mask's right edge.
    PlaceRect(inner, {80, 10}, {60, 20});
    inner->AddComponent<RectMask2D>();
    // On screen this starts at x 20, y 20 and reaches past the right and top edges, so only the
    // masks bound what is seen of it.
    Image* deep = MakeImage(inner, {-80, -10}, {200, 100}, kBlue, "Deep");
    // Turns a y-up position into a row of the 100-high frame: y 25 is row 74.
    auto row = [](int y) { return 99 - y; };
    Frame frame;
    for (bool blits : {true, false}) {
        SCOPED_TRACE(blits ? "rectangle blits" : "triangles only");
        Renderer::Current()->SetRectangleBlits(blits);
        frame = DrawFrame(engine);
        EXPECT_PIXEL(frame, 25, row(25), kRed);     // inside the outer mask
        EXPECT_PIXEL(frame, 10, row(25), kBlack);   // left of it
        EXPECT_PIXEL(frame, 130, row(50), kBlack);  // right of it
        EXPECT_PIXEL(frame, 60, row(90), kBlack);   // above it
        EXPECT_PIXEL(frame, 110, row(40), kBlue);   // inside both masks (x 100..120, y 30..50)
        EXPECT_PIXEL(frame, 125, row(40), kBlack);  // inside the inner mask only
        EXPECT_PIXEL(frame, 95, row(40), kRed);     // left of the inner mask: the red child
    }

    // Hits follow the clip.
    EXPECT_TRUE(wide->HitTest({25, 25}));
    // This point lies in the rectangle of Wide but outside the mask, so testing the rectangle
    // alone would report a hit.
    EXPECT_FALSE(wide->HitTest({10, 25}));
    EXPECT_TRUE(deep->HitTest({110, 40}));
    EXPECT_FALSE(deep->HitTest({125, 40}));
    // Within Deep and the outer mask, but left of the inner one: a hit needs both masks to contain
    // the point.
    EXPECT_FALSE(deep->HitTest({95, 40}));

    // Switching a mask off stops its clipping.
    outer->GetComponent<RectMask2D>()->SetEnabled(false);
    frame = DrawFrame(engine);
    // This pixel was black while the mask was on, and Wide has covered it all along.
    EXPECT_PIXEL(frame, 10, row(25), kRed);
}

// Each case samples the middle of the four quadrants, well away from the fill's edges, so
// antialiasing there cannot disturb the result. A radial fill of a quarter from the top covers
// exactly the top-right quadrant when clockwise and the top-left one when not. Three quarters
// clockwise from the bottom pass bottom-left, top-left and top-right, leaving bottom-right empty.
TEST_F(UiRenderTest, FilledImagesShowOnlyTheirFilledPart) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        // Expected at the centres of the four quadrants of the 100×100 image:
        // top-left, top-right, bottom-left, bottom-right.
        bool tl, tr, bl, br;
    };
    using M = Image::FillMethod;
    const Case cases[] = {
        {"horizontal from the left, half", M::Horizontal, Image::Left, 0.5f, true, 1, 0, 1, 0},
        {"horizontal from the right, half", M::Horizontal, Image::Right, 0.5f, true, 0, 1, 0, 1},
        {"vertical from the bottom, half", M::Vertical, Image::Bottom, 0.5f, true, 0, 0, 1, 1},
        {"vertical from the top, half", M::Vertical, Image::Top, 0.5f, true, 1, 1, 0, 0},
        {"radial from the top, quarter clockwise", M::Radial360, Image::RadialTop, 0.25f, true, 0,
         1, 0, 0},
        {"radial from the top, quarter anticlockwise", M::Radial360, Image::RadialTop, 0.25f, false,
         1, 0, 0, 0},
        {"radial from the bottom, three quarters", M::Radial360, Image::RadialBottom, 0.75f, true,
         1, 1, 1, 0},
        {"radial full", M::Radial360, Image::RadialLeft, 1.0f, true, 1, 1, 1, 1},
        {"empty", M::Horizontal, Image::Left, 0.0f, true, 0, 0, 0, 0},
    };
    // The image covers x 50..150 over the full height, so the quadrant centres are at x 75 and
    // 125, rows 25 and 75.
    Image* image = MakeImage(canvas, {50, 0}, {100, 100}, kGreen);
    image->type = Image::Type::Filled;
    for (bool blits : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(blits ? "rectangle blits" : "triangles only");
            Renderer::Current()->SetRectangleBlits(blits);
            image->fillMethod = c.method;
            image->fillOrigin = c.origin;
            image->fillAmount = c.amount;
            image->fillClockwise = c.clockwise;
            Frame frame = DrawFrame(engine);
            EXPECT_PIXEL(frame, 75, 25, c.tl ? kGreen : kBlack);
            EXPECT_PIXEL(frame, 125, 25, c.tr ? kGreen : kBlack);
            EXPECT_PIXEL(frame, 75, 75, c.bl ? kGreen : kBlack);
            EXPECT_PIXEL(frame, 125, 75, c.br ? kGreen : kBlack);
        }
}

TEST_F(UiRenderTest, HalfFilledSpriteShowsTheLeftHalfOfThePicture) {
    Image* image = MakeImage(canvas, {50, 0}, {100, 100}, {1, 1, 1, 1});
    // The four quadrants of the texture differ in colour, which shows which part of the picture
    // lands where.
    image->sprite = std::make_shared<Sprite>(QuadrantTexture(64), glm::vec4(0, 0, 64, 64));
    image->type = Image::Type::Filled;
    image->fillAmount = 0.5f;
    for (bool blits : {true, false}) {
        SCOPED_TRACE(blits ? "rectangle blits" : "triangles only");
        Renderer::Current()->SetRectangleBlits(blits);
        Frame frame = DrawFrame(engine);
        EXPECT_PIXEL(frame, 75, 25, kRed);  // the picture's left half, not squeezed
        EXPECT_PIXEL(frame, 75, 75, kBlue);
        // The fill ends at x 100. Had the whole picture been squeezed into the filled half, its
        // right-hand colours would show here, just before that edge.
        EXPECT_PIXEL(frame, 98, 25, kRed);
        EXPECT_PIXEL(frame, 125, 25, kBlack);
    }
}

TEST_F(UiRenderTest, PreserveAspectFitsTheSpriteInsideItsRectangle) {
    // With the pivot set to the middle on the next line, position {100, 50} makes the rectangle
    // cover the screen exactly.
    Image* image = MakeImage(canvas, {100, 50}, {200, 100}, {1, 1, 1, 1});
    image->GetRectTransform()->pivot = {0.5f, 0.5f};  // the free space is shared as the pivot says
    image->sprite = std::make_shared<Sprite>(QuadrantTexture(64), glm::vec4(0, 0, 64, 64));
    image->preserveAspect = true;
    Frame frame = DrawFrame(engine);
    // The square sprite can be scaled to 100 at most by the rectangle's height, so it spans x
    // 50..150 and leaves 50 free on each side.
    EXPECT_PIXEL(frame, 25, 50, kBlack);  // a square 100×100 in the middle of 200×100
    EXPECT_PIXEL(frame, 175, 50, kBlack);
    EXPECT_PIXEL(frame, 75, 25, kRed);
    EXPECT_PIXEL(frame, 125, 75, kYellow);

    image->GetRectTransform()->pivot = {0.0f, 0.5f};
    // The position places the pivot, so it has to move along with it to keep the rectangle at x
    // 0..200; the square then spans x 0..100.
    image->GetRectTransform()->anchoredPosition = {0, 50};
    frame = DrawFrame(engine);
    EXPECT_PIXEL(frame, 25, 25, kRed);  // pivot on the left: the square keeps to the left
    EXPECT_PIXEL(frame, 150, 50, kBlack);

    // The size now comes from the sprite's 64×64 area instead of the rectangle set above.
    image->SetNativeSize();
    EXPECT_EQ(glm::vec2(64, 64), image->GetRectTransform()->Size());
}

// Centre of a laid-out child in the parent's space, from its world corners.
glm::vec2 Centre(Image* image) {
    auto corners = image->GetRectTransform()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the pivot is.
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

TEST_F(UiRenderTest, HorizontalLayoutPlacesActiveChildrenWithPaddingSpacingAndAlignment) {
    GameObject* row = GameObject::CreateUI("Row", canvas->GetTransform());
    PlaceRect(row, {0, 0}, {200, 100});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {10, 20, 5, 15};
    layout->spacing = 4;
    layout->childAlignment = TextAnchor::MiddleCenter;
    Image* a = MakeImage(row, {0, 0}, {30, 20}, kRed, "A");
    Image* hidden = MakeImage(row, {0, 0}, {50, 50}, kRed, "Hidden");
    // If the layout counted this inactive child, the content would be 54 wider (50 plus one more
    // gap) and both visible images would move.
    hidden->GetGameObject()->SetActive(false);
    Image* b = MakeImage(row, {0, 0}, {40, 60}, kBlue, "B");
    b->GetRectTransform()->pivot = {1, 1};  // the pivot must not shift the placement
    engine.Frames(1);                       // the render pass lays out

    // Inner area: x 10..180, y 15..95 (centre 55). Content 30 + 4 + 40 = 74 wide, centred:
    // it starts at 10 + (170 - 74) / 2 = 58.
    EXPECT_NEAR(58 + 15, Centre(a).x, 0.01f);
    EXPECT_NEAR(55, Centre(a).y, 0.01f);
    // B follows A and one gap: 58 + 30 + 4 = 92, plus half its width of 40 gives 112.
    EXPECT_NEAR(58 + 34 + 20, Centre(b).x, 0.01f);
    EXPECT_NEAR(55, Centre(b).y, 0.01f);
    EXPECT_EQ(glm::vec2(40, 60), b->GetRectTransform()->Size());
    // Along the row the widths and gaps add up, across it only the tallest child counts: 30 + 74 =
    // 104 wide and 20 + 60 = 80 high.
    EXPECT_EQ(glm::vec2(10 + 20 + 74, 5 + 15 + 60), layout->PreferredSize());

    layout->childAlignment = TextAnchor::UpperLeft;
    // Applies the new alignment at once, so the centres can be read without running a frame.
    layout->ApplyLayout();
    EXPECT_NEAR(10 + 15, Centre(a).x, 0.01f);
    // Now A's top edge touches the inner area's top at y 95, and half its height of 20 puts the
    // centre at 85.
    EXPECT_NEAR(95 - 10, Centre(a).y, 0.01f);
    EXPECT_NEAR(10 + 34 + 20, Centre(b).x, 0.01f);
}

// The first child gets the highest place although y grows upwards. Top spans y 40..60 and Bottom y
// 0..30; with both right edges at x 200, their different widths give the centres 190 and 180.
TEST_F(UiRenderTest, VerticalLayoutGoesTopDown) {
    GameObject* column = GameObject::CreateUI("Column", canvas->GetTransform());
    PlaceRect(column, {0, 0}, {200, 100});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::LowerRight;
    Image* top = MakeImage(column, {0, 0}, {20, 20}, kRed, "Top");
    Image* bottom = MakeImage(column, {0, 0}, {40, 30}, kBlue, "Bottom");
    layout->ApplyLayout();
    // Content 20 + 10 + 30 = 60 high, at the bottom: from y 0 to 60; right-aligned.
    EXPECT_NEAR(50, Centre(top).y, 0.01f);
    EXPECT_NEAR(190, Centre(top).x, 0.01f);
    EXPECT_NEAR(15, Centre(bottom).y, 0.01f);
    EXPECT_NEAR(180, Centre(bottom).x, 0.01f);
}

TEST_F(UiRenderTest, GridLayoutFillsRowsOfCells) {
    GameObject* grid = GameObject::CreateUI("Grid", canvas->GetTransform());
    PlaceRect(grid, {0, 0}, {200, 100});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {30, 20};
    layout->spacing = {5, 10};
    layout->padding = {10, 0, 10, 0};
    std::vector<Image*> cells;
    // The images start at 1×1, so the 30×20 checked below can come only from cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(MakeImage(grid, {0, 0}, {1, 1}, kRed));

    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->ApplyLayout();
    // Five cells in two columns need three rows, the last one holding a single cell.
    EXPECT_EQ(glm::ivec2(2, 3), layout->GridShape());
    EXPECT_EQ(glm::vec2(30, 20), cells[0]->GetRectTransform()->Size());
    EXPECT_EQ(glm::vec2(10 + 15, 90 - 10), Centre(cells[0]));
    EXPECT_EQ(glm::vec2(10 + 35 + 15, 90 - 10), Centre(cells[1]));
    // A row further down lies 30 lower: the cell height of 20 plus the gap of 10.
    EXPECT_EQ(glm::vec2(10 + 15, 90 - 30 - 10), Centre(cells[2]));
    EXPECT_EQ(glm::vec2(10 + 15, 90 - 60 - 10), Centre(cells[4]));
    // Two columns take 30 + 5 + 30 = 65 and three rows 3 × 20 + 2 × 10 = 80, each with 10 of
    // padding added.
    EXPECT_EQ(glm::vec2(10 + 65, 10 + 80), layout->PreferredSize());

    // Flexible: as many 30-wide columns with 5 between as fit in 190.
    layout->constraint = GridLayoutGroup::Constraint::Flexible;
    // Five columns need 5 × 30 + 4 × 5 = 170, a sixth would make it 205. GridShape follows the
    // changed constraint without another ApplyLayout.
    EXPECT_EQ(glm::ivec2(5, 1), layout->GridShape());
    layout->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    // constraintCount is still 2 and now means rows, so five cells need three columns.
    EXPECT_EQ(glm::ivec2(3, 2), layout->GridShape());
}

}  // namespace
