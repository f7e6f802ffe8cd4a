/*
 * Checks the steam puffs of a vehicle. SteamController shows its puffs one by one with short
 * pauses and then calls back, while a SteamMover on each shown puff drifts, grows and fades it.
 * The rates depend on the name of the scene, so Open has to create the scene under the right name
 * before any puff is shown. Time moves only when a test runs frames, which lets the tests count
 * steps exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/effects/SteamController.h"
#include "game/effects/SteamMover.h"
#include "testkit/TestEngine.h"

using namespace engine;
using game::SteamController;
using game::SteamMover;

namespace {

// The scenes are registered with empty builders, since only their names matter and Open adds the
// objects. "7" is there as a scene the mover has no rates for.
SceneRegistry PuffScenes() {
    SceneRegistry registry;
    for (const char* name : {"5", "6", "15", "7"}) registry.Register(name, [](Scene&) {});
    return registry;
}

// A vehicle with its puffs in a scene named like the activity that shows them.
class SteamTest : public ::testing::Test {
protected:
    SteamTest() : engine(PuffScenes()) {}

    void Open(const std::string& sceneName, int puffCount) {
        engine.MakeScene(sceneName);
        GameObject* vehicle = GameObject::CreateUI("Vehicle");
        controller = vehicle->AddComponent<SteamController>();
        for (int i = 0; i < puffCount; ++i) {
            GameObject* puff =
                GameObject::CreateUI("Puff" + std::to_string(i), vehicle->GetTransform());
            // The puff is inactive before its mover is added, so nothing moves until the
            // controller shows it.
            puff->SetActive(false);
            puff->AddComponent<Image>();
            puff->AddComponent<SteamMover>();
            puffs.push_back(puff);
            // Puffs are shown in the order of this list.
            controller->steamGOs.push_back(puff);
        }
    }
    Image* ImageOf(int puff) const {
        return puffs[static_cast<size_t>(puff)]->GetComponent<Image>();
    }

    // Declared before the pointers because it owns what they point to; the test itself never
    // deletes the controller or the puffs.
    testkit::TestEngine engine;
    SteamController* controller = nullptr;
    std::vector<GameObject*> puffs;
};

TEST_F(SteamTest, ShowsPuffsInOrderWithShortPausesThenCallsBack) {
    Open("5", 3);
    int calls = 0;
    // -1 means not seen yet. Real times begin at 0, so the two cannot be confused.
    std::vector<double> shownAt(3, -1.0);
    double calledAt = -1.0;
    const double start = Time::TimeSinceStart();
    controller->Activate([&] {
        ++calls;
        calledAt = Time::TimeSinceStart() - start;
    });
    // The limit of two seconds ends the loop if the callback never comes. Puffs are looked at
    // before each frame runs, so the first one is recorded at exactly 0.0.
    while (calls == 0 && Time::TimeSinceStart() - start < 2.0) {
        for (size_t i = 0; i < puffs.size(); ++i) {
            if (shownAt[i] < 0 && puffs[i]->ActiveSelf())
                shownAt[i] = Time::TimeSinceStart() - start;
        }
        engine.Frames(1);
    }
    ASSERT_EQ(1, calls);
    EXPECT_EQ(0.0, shownAt[0]) << "the first puff is shown inside Activate";
    // A pause can end only on a frame, so it may be seen up to 1/60 of a second late, but never
    // early. That is why only the upper bound gets this allowance.
    const double frame = 1.0 / 60.0 + 1e-6;
    const double gaps[] = {shownAt[1] - shownAt[0], shownAt[2] - shownAt[1], calledAt - shownAt[2]};
    for (double gap : gaps) {
        EXPECT_GE(gap, SteamController::kShortestPause - 1e-6);
        EXPECT_LE(gap, SteamController::kLongestPause + frame);
    }
    engine.Seconds(1.0);
    EXPECT_EQ(1, calls) << "called once only";
}

TEST_F(SteamTest, ActivateReplacesTheCallbackAndAnEmptyListCallsBackAtOnce) {
    Open("6", 0);
    int earlier = 0, later = 0;
    // Subscribed directly on the controller, to show that Activate drops earlier listeners and
    // does not add to them.
    controller->callback.Subscribe([&] { ++earlier; });
    controller->Activate([&] { ++later; });
    EXPECT_EQ(1, later) << "no puffs: called inside Activate";
    EXPECT_EQ(0, earlier);
    controller->Activate({});
    EXPECT_EQ(1, later) << "an empty callback clears the earlier one";
}

// What one activity expects of its puffs. The rates are per frame at 60 frames a second, and the
// fade time is when the puff becomes invisible.
struct PuffCase {
    const char* scene;
    glm::vec2 movePerFrame;
    float growthPerFrame;
    double secondsToFade;
};

class PuffMotionTest : public SteamTest, public ::testing::WithParamInterface<PuffCase> {};

TEST_P(PuffMotionTest, DriftsGrowsAndFadesAtTheActivityRateThenStaysStill) {
    const PuffCase& c = GetParam();
    Open(c.scene, 1);
    Transform* puff = puffs[0]->GetTransform();
    // The depth is 3 and not 0, so a mover that resets it would be noticed.
    puff->SetPosition({100.0f, 200.0f, 3.0f});
    controller->Activate({});
    // The first step runs before the first frame; every frame after adds one more.
    engine.Frames(10);
    // Ten frames and the step made inside Activate give 11 steps. In scene 5 that is a move of
    // (22, 11) and a scale of 1.11; in scene 15 the puff sinks by 11 and grows to 2.1.
    const glm::vec3 moved = puff->Position() - glm::vec3(100.0f, 200.0f, 3.0f);
    EXPECT_NEAR(c.movePerFrame.x * 11, moved.x, 1e-3);
    EXPECT_NEAR(c.movePerFrame.y * 11, moved.y, 1e-3);
    EXPECT_FLOAT_EQ(0.0f, moved.z);
    EXPECT_NEAR(1.0f + c.growthPerFrame * 11, puff->LocalScale().x, 1e-4);
    EXPECT_NEAR(1.0f + c.growthPerFrame * 11, puff->LocalScale().y, 1e-4);

    // The ten frames already run are subtracted, so this stops 0.1 seconds before the fade ends.
    // In scene 5 that is 1.9 seconds after the start, and the next 0.15 seconds reach 2.05.
    engine.Seconds(c.secondsToFade - 0.1 - 10.0 / 60.0);
    EXPECT_GT(ImageOf(0)->color.a, 0.0f) << "still visible shortly before";
    engine.Seconds(0.15);
    // The last step may take the alpha slightly below zero, so the check is not for exactly 0.
    EXPECT_LE(ImageOf(0)->color.a, 0.0f) << "invisible after " << c.secondsToFade << " s";
    EXPECT_FLOAT_EQ(1.0f, ImageOf(0)->color.r) << "the colour stays";

    const glm::vec3 faded = puff->Position();
    // Drifting has to stop together with the fade; otherwise the invisible puff would keep moving.
    engine.Frames(5);
    EXPECT_EQ(faded, puff->Position()) << "a faded puff stays still";
}

// The last argument names each case after its scene, such as Scene5, so a failure shows the
// activity and not just a number.
INSTANTIATE_TEST_SUITE_P(Activities, PuffMotionTest,
                         ::testing::Values(PuffCase{"5", {2.0f, 1.0f}, 0.01f, 2.0},
                                           PuffCase{"6", {1.0f, 0.5f}, 0.02f, 1.0},
                                           PuffCase{"15", {0.0f, -1.0f}, 0.1f, 1.0}),
                         [](const auto& info) { return std::string("Scene") + info.param.scene; });

TEST_F(SteamTest, InAnUnknownSceneAPuffLogsAndStaysAsShown) {
    Open("7", 1);
    Transform* puff = puffs[0]->GetTransform();
    puff->SetPosition({50.0f, 60.0f, 0.0f});
    bool called = false;
    controller->Activate([&] { called = true; });
    engine.Seconds(1.0);
    EXPECT_TRUE(puffs[0]->ActiveSelf());
    EXPECT_EQ(glm::vec3(50.0f, 60.0f, 0.0f), puff->Position());
    EXPECT_EQ(glm::vec3(1.0f), puff->LocalScale());
    EXPECT_FLOAT_EQ(1.0f, ImageOf(0)->color.a);
    EXPECT_EQ(2, engine.Logs().Count("SteamMover: Unknown level!", LogLevel::Error))
        << "once from each routine";
    EXPECT_TRUE(called) << "the vehicle still goes on";
}

TEST_F(SteamTest, APuffShownAgainDoesNotStartOver) {
    Open("6", 1);
    controller->Activate({});
    engine.Seconds(1.2);
    ASSERT_LE(ImageOf(0)->color.a, 0.0f);
    // Made visible again by hand. If showing the puff restarted its fade, the alpha would fall
    // from here.
    ImageOf(0)->color.a = 1.0f;
    puffs[0]->SetActive(false);
    puffs[0]->SetActive(true);
    // Half of the one-second fade in scene 6, long enough for a restarted fade to be plain to see.
    engine.Seconds(0.5);
    EXPECT_FLOAT_EQ(1.0f, ImageOf(0)->color.a);
}

}  // namespace
