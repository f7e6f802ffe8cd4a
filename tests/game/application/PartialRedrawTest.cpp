#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/scripting/RandomInput.h"
#include "gamekit/GameSession.h"

// Drawing only the areas that changed must leave the screen exactly as drawing everything
// would. The same restless-child session is played twice, once each way, and the frames are
// compared pixel by pixel as it goes: menus, pop-ups, transitions, animations, activities.

namespace {

struct Restless {
    unsigned seed = 0;
    int activity = 0;  // 0: the main menu
    double seconds = 0;
};

// The game's own random draws follow the seed while it is set.
struct SeededGame {
    explicit SeededGame(unsigned seed) {
        setenv("COUNT_ALONG_RANDOM_SEED", std::to_string(seed).c_str(), 1);
    }
    ~SeededGame() { unsetenv("COUNT_ALONG_RANDOM_SEED"); }
    SeededGame(const SeededGame&) = delete;
    SeededGame& operator=(const SeededGame&) = delete;
};

// Every sampled frame of the session, drawn partly or whole.
std::vector<engine::Frame> Play(const Restless& plan, bool partialRedraw, int64_t& drawnPixels) {
    SeededGame seeded(plan.seed);
    testkit::GameSession::Options options;
    options.width = 800;
    options.height = 450;
    testkit::GameSession session(options);
    auto* renderer = engine::Renderer::Current();
    renderer->SetPartialRedraw(partialRedraw);
    std::vector<engine::Frame> frames;
    if (!session.WaitForMenu()) return frames;
    if (plan.activity > 0 && !session.OpenActivity(plan.activity)) return frames;
    session.Engine()->AddSystem(std::make_unique<game::RandomInput>(plan.seed));
    const int total = static_cast<int>(plan.seconds * 60.0);
    drawnPixels = 0;
    for (int frame = 1; frame <= total; ++frame) {
        session.Engine().Frames(1);
        drawnPixels += renderer->LastDrawnPixels();
        if (frame % 6 == 0) frames.push_back(renderer->CaptureFrame());
    }
    return frames;
}

// A picture stretched across the edge of a redrawn area is sampled from a starting point a
// fraction of a pixel away by the blitter, which can move its colours by a level: that much is
// no difference. Anything left over from an earlier frame or drawn short differs far more.
constexpr int kSamplingTolerance = 2;

// The first pixel that differs, as "x,y", or empty.
std::string FirstDifference(const engine::Frame& a, const engine::Frame& b) {
    if (a.width != b.width || a.height != b.height) return "size";
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = a.Pixel(x, y);
            const uint8_t* q = b.Pixel(x, y);
            for (int channel = 0; channel < 4; ++channel) {
                if (std::abs(p[channel] - q[channel]) > kSamplingTolerance) {
                    return std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    return {};
}

class PartialRedrawTest : public ::testing::TestWithParam<Restless> {};

TEST_P(PartialRedrawTest, LooksExactlyLikeDrawingEverything) {
    const Restless& plan = GetParam();
    int64_t partlyDrawn = 0, wholeDrawn = 0;
    std::vector<engine::Frame> whole = Play(plan, false, wholeDrawn);
    std::vector<engine::Frame> partly = Play(plan, true, partlyDrawn);
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(whole.size(), partly.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        std::string at = FirstDifference(whole[i], partly[i]);
        ASSERT_TRUE(at.empty()) << "sample " << i << " (frame " << (i + 1) * 6
                                << ") differs first at " << at;
    }
    EXPECT_LT(partlyDrawn, wholeDrawn) << "drawing only what changed draws less";
}

INSTANTIATE_TEST_SUITE_P(Sessions, PartialRedrawTest,
                         ::testing::Values(Restless{3, 0, 20}, Restless{4, 0, 20},
                                           Restless{10, 0, 20}, Restless{5, 1, 12},
                                           Restless{8, 6, 12}, Restless{11, 11, 10},
                                           Restless{13, 20, 12}, Restless{21, 14, 10},
                                           Restless{17, 18, 10}, Restless{23, 10, 10},
                                           Restless{2, 5, 12}, Restless{6, 9, 10},
                                           Restless{7, 16, 10}, Restless{12, 19, 10},
                                           Restless{9, 3, 10}, Restless{4, 12, 10}),
                         [](const auto& info) {
                             return "seed" + std::to_string(info.param.seed) + "_activity" +
                                    std::to_string(info.param.activity);
                         });

}  // namespace
