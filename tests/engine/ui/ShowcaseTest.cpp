#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ShowcaseScene.h"

using namespace engine;
using namespace rendertest;
using showcase::Layout;

namespace {

// Rows of the 1920×1080 frame count from the top.
int Row(float y) { return 1079 - static_cast<int>(y); }

// The centre of the pixels near `colour` within `radius` of `around`, relative to it.
glm::vec2 CentreOf(const Frame& frame, const glm::vec2& around, float radius, const Rgba& colour,
                   int* count) {
    glm::vec2 sum(0.0f);
    *count = 0;
    for (int y = int(around.y - radius); y <= int(around.y + radius); ++y) {
        for (int x = int(around.x - radius); x <= int(around.x + radius); ++x) {
            if (!Near(PixelAt(frame, x, Row(y)), colour, 12)) continue;
            sum += glm::vec2(x, y) - around;
            ++*count;
        }
    }
    return *count ? sum / float(*count) : sum;
}

int InkIn(const Frame& frame, const glm::vec4& area, const Rgba& ink) {
    int count = 0;
    for (int y = int(area.y); y < int(area.y + area.w); y += 2) {
        for (int x = int(area.x); x < int(area.x + area.z); x += 2) {
            if (Near(PixelAt(frame, x, Row(y)), ink, 40)) ++count;
        }
    }
    return count;
}

TEST(ShowcaseTest, SceneRendersHeadlessAtFullHdWithEveryPartInPlace) {
    testkit::TestEngine engine({}, Screen(1920, 1080, FixtureAssets()));
    engine.MakeScene();
    showcase::Build();
    engine.Frames(2);
    std::filesystem::path png = std::filesystem::current_path() / "render-showcase.png";
    ASSERT_TRUE(Renderer::Current()->SaveScreenshot(png));
    Frame frame = Renderer::Current()->CaptureFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(1920, frame.width);
    ASSERT_EQ(1080, frame.height);
    const Frame& f = frame;
    EXPECT_EQ(0, engine.Logs().Count("", LogLevel::Warning)) << engine.Logs().Dump();

    EXPECT_PIXEL(frame, 5, Row(5), showcase::kSky);
    EXPECT_PIXEL(frame, 1915, Row(700), showcase::kSky);

    // The rocket's window lies left of its middle; mirrored, right of it; turned 30° clockwise,
    // almost straight above it.
    const Rgba window{168, 218, 220, 255};
    const float s = Layout::kRocketScale;
    int count = 0;
    glm::vec2 upright = CentreOf(f, Layout::kSvgRocket, 130, window, &count);
    ASSERT_GT(count, 200);
    EXPECT_NEAR(-14 * s, upright.x, 4);
    EXPECT_NEAR(24 * s, upright.y, 4);
    glm::vec2 mirrored = CentreOf(f, Layout::kMirroredRocket, 130, window, &count);
    ASSERT_GT(count, 200);
    EXPECT_NEAR(14 * s, mirrored.x, 4);
    EXPECT_NEAR(24 * s, mirrored.y, 4);
    glm::vec2 turned = CentreOf(f, Layout::kRotatedRocket, 130, window, &count);
    ASSERT_GT(count, 200);
    float radians = glm::radians(Layout::kRotatedDegrees);
    glm::vec2 expected{upright.x * std::cos(radians) - upright.y * std::sin(radians),
                       upright.x * std::sin(radians) + upright.y * std::cos(radians)};
    EXPECT_NEAR(expected.x, turned.x, 4);
    EXPECT_NEAR(expected.y, turned.y, 4);

    // The PNG ball: orange at its middle.
    Rgba ball = PixelAt(f, int(Layout::kPngBall.x), Row(Layout::kPngBall.y));
    EXPECT_GT(ball.r, 200);
    EXPECT_LT(ball.b, 150);

    // Titles in Latin and Cyrillic have ink in their bands; the sky above the title has none.
    const Rgba navy = ToRgba(showcase::kNavy);
    EXPECT_GT(InkIn(f, Layout::kTitle, navy), 1500);
    EXPECT_GT(InkIn(f, Layout::kSubtitle, navy), 800);
    EXPECT_EQ(0, InkIn(f, {0, 1075, 1300, 5}, navy));

    // The strip: cut at both edges of its window, the frame untouched beyond them.
    const glm::vec4 view = Layout::kViewport;
    float y = view.y + view.w / 2 - 60;  // below the tile numbers
    EXPECT_PIXEL(frame, int(view.x - 5), Row(y), showcase::kNavy);
    EXPECT_PIXEL(frame, int(view.x + 5), Row(y), showcase::TileColour(0));       // first tile, cut
    EXPECT_PIXEL(frame, int(view.x + 110), Row(y), showcase::kStripBackground);  // gap
    EXPECT_PIXEL(frame, int(view.x + view.z - 5), Row(y), showcase::TileColour(8));  // cut
    EXPECT_PIXEL(frame, int(view.x + view.z + 5), Row(y), showcase::kNavy);
    EXPECT_PIXEL(frame, int(view.x + view.z + 40), Row(y), showcase::kSky);  // tile 9 is clipped

    // The bar is filled on its left half only.
    const glm::vec4 bar = Layout::kBar;
    EXPECT_PIXEL(frame, int(bar.x + bar.z * 0.25f), Row(bar.y + bar.w / 2), showcase::kBarFill);
    EXPECT_PIXEL(frame, int(bar.x + bar.z * 0.49f), Row(bar.y + bar.w / 2), showcase::kBarFill);
    EXPECT_PIXEL(frame, int(bar.x + bar.z * 0.51f), Row(bar.y + bar.w / 2), showcase::kBarGrey);
    EXPECT_PIXEL(frame, int(bar.x + bar.z * 0.75f), Row(bar.y + bar.w / 2), showcase::kBarGrey);

    // Radial fill 0.6 clockwise from the top (216°): the right half and a little past the bottom.
    const glm::vec4 radial = Layout::kRadial;
    glm::vec2 centre{radial.x + radial.z / 2, radial.y + radial.w / 2};
    EXPECT_GT(PixelAt(f, int(centre.x + 30), Row(centre.y + 30)).r, 200);
    EXPECT_GT(PixelAt(f, int(centre.x + 30), Row(centre.y - 30)).r, 200);
    EXPECT_GT(PixelAt(f, int(centre.x - 10), Row(centre.y - 40)).r, 200);         // 194°
    EXPECT_PIXEL(frame, int(centre.x - 30), Row(centre.y - 30), showcase::kSky);  // 225°
    EXPECT_PIXEL(frame, int(centre.x - 30), Row(centre.y + 30), showcase::kSky);
}

}  // namespace
