/*
 * Runs particle systems inside a test engine and checks how many particles live, how they move and
 * which pixels they draw. A test takes a silent system from MakeSystem, sets its fields and then
 * advances time by frames, which trigger bursts and steady emission; Emit adds particles at once.
 * Results come from Particles(), from IsPlaying and IsAlive, or from a drawn frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

// Multiply before dividing when making a frame count: 60 * 6 / 5 is 72 frames, or 1.2 s, while 6 /
// 5 first would give 60.
constexpr int kFramesPerSecond = 60;
const glm::vec4 kBlack{0, 0, 0, 1};

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() : engine({}, Screen(200, 100)) { engine.MakeScene(); }

    // A system that emits only what a test asks for, with particles that stay put.
    ParticleSystem* MakeSystem(Transform* parent = nullptr) {
        GameObject* object = GameObject::Create("Sparks", parent);
        auto* system = object->AddComponent<ParticleSystem>();
        system->emissionRate = 0;
        system->startSpeed = 0;
        // Long enough to outlast the tests that leave it alone, so their counts include every
        // particle emitted so far.
        system->startLifetime = 10;
        system->looping = false;
        return system;
    }

    testkit::TestEngine engine;
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountOncePerCycle) {
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        ParticleSystem* system = MakeSystem();
        system->duration = 0.5f;
        system->looping = looping;
        system->bursts = {{0.0f, 3}, {0.25f, 2}};
        engine.Frames(1);
        EXPECT_EQ(3u, system->Particles().size()) << "the burst at 0 comes with the first frame";
        // 1.2 s: cycles start at 0, 0.5 and 1.0 s; their second bursts come at 0.25 and 0.75 s.
        engine.Frames(kFramesPerSecond * 6 / 5 - 1);
        // 13 when looping, 5 when not. Nothing has died yet, and the third cycle's second burst
        // would come at 1.25 s, just after the end.
        EXPECT_EQ(looping ? 3u * 3 + 2u * 2 : 5u, system->Particles().size());
        EXPECT_EQ(looping, system->IsPlaying());
        GameObject::Destroy(system->GetGameObject());
    }

    // The cycle is [0, duration): a burst at its end would come twice with the next start.
    ParticleSystem* late = MakeSystem();
    late->duration = 0.5f;
    late->looping = true;
    late->bursts = {{0.5f, 4}};
    engine.Frames(kFramesPerSecond);
    EXPECT_TRUE(late->Particles().empty());
    // Two cycles have passed, yet the warning may come just once.
    EXPECT_EQ(1, engine.Logs().Count("a burst at 0.5 s lies outside its cycle", LogLevel::Warning));
}

// IsPlaying covers the 0.1 s cycle, IsAlive also the particles it left behind. The checks at 0.4 s
// and 0.6 s lie on both sides of the 0.5 s lifetime.
TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* system = MakeSystem();
    system->duration = 0.1f;
    system->startLifetime = 0.5f;
    system->bursts = {{0.0f, 5}};
    engine.Frames(kFramesPerSecond * 2 / 5);  // 0.4 s
    EXPECT_EQ(5u, system->Particles().size());
    EXPECT_FALSE(system->IsPlaying()) << "a cycle that does not loop ends";
    EXPECT_TRUE(system->IsAlive());
    engine.Frames(kFramesPerSecond / 5);  // 0.6 s
    EXPECT_EQ(0u, system->Particles().size());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLiveParticlesFinishTheirLives) {
    ParticleSystem* system = MakeSystem();
    system->looping = true;
    system->emissionRate = 20;
    system->startLifetime = 1.0f;
    engine.Frames(kFramesPerSecond / 2);
    size_t live = system->Particles().size();
    // 20 per second for half a second makes 10, and none has reached its 1 s lifetime; the
    // tolerance allows for where the frames fall.
    EXPECT_NEAR(10.0, static_cast<double>(live), 1.0);
    system->Stop();
    // Emissions are 1 / 20 = 0.05 s apart, so the youngest particle may be that old here; the
    // final time check allows for it.
    double stoppedAt = Time::TimeSinceStart();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    engine.Frames(3);
    EXPECT_LE(system->Particles().size(), live) << "nothing new after Stop";
    ASSERT_TRUE(engine.RunUntil([&] { return !system->IsAlive(); }, 3.0));
    // The youngest particle was emitted just before Stop and lives 1 s.
    EXPECT_NEAR(1.0, Time::TimeSinceStart() - stoppedAt, 0.05);

    system->Play();
    engine.Frames(kFramesPerSecond / 2);
    EXPECT_FALSE(system->Particles().empty()) << "it can play again";
    system->Clear();
    EXPECT_TRUE(system->Particles().empty());
}

// Burst, steady rate and Emit all push against the same limit. With a 10 s lifetime no particle
// dies to make room, so the count stays at exactly 25.
TEST_F(ParticleSystemTest, EmissionStopsAtMaxParticles) {
    ParticleSystem* system = MakeSystem();
    system->looping = true;
    system->emissionRate = 1000;
    system->bursts = {{0.0f, 40}};
    system->maxParticles = 25;
    engine.Frames(kFramesPerSecond / 2);
    EXPECT_EQ(25u, system->Particles().size());
    system->Emit(10);
    EXPECT_EQ(25u, system->Particles().size());
}

TEST_F(ParticleSystemTest, ParticlesMoveInWorldSpaceFromWhereTheyWereEmitted) {
    ParticleSystem* system = MakeSystem();
    system->GetTransform()->SetPosition({10, 20, 0});
    system->startSpeed = 100;
    system->coneAngle = 0;
    system->gravity = {0, -100};
    system->bursts = {{0.0f, 1}};
    // The burst has to leave from (10, 20) before the object moves.
    engine.Frames(1);
    system->GetTransform()->SetPosition({500, 500, 0});  // the particle does not follow
    engine.Frames(kFramesPerSecond - 1);
    ASSERT_EQ(1u, system->Particles().size());
    const ParticleSystem::Particle& particle = system->Particles()[0];
    // One second up at 100 against gravity of 100: about 50 higher, at rest.
    EXPECT_NEAR(10.0f, particle.position.x, 0.01f);
    // 20 + 100 * 1 - 100 * 1 * 1 / 2 = 70. The tolerance allows for stepping: one frame at full
    // speed is 100 / 60, about 1.7.
    EXPECT_NEAR(70.0f, particle.position.y, 2.0f);
    EXPECT_NEAR(0.0f, particle.velocity.y, 2.0f);
}

TEST_F(ParticleSystemTest, TheDirectionConeTurnsAndScalesWithTheObject) {
    ParticleSystem* system = MakeSystem();
    system->GetTransform()->SetLocalEulerAngles({0, 0, 90});  // local up points left
    system->GetTransform()->SetLocalScale({2, 2, 1});
    system->startSpeed = 10;
    system->startSize = 3;
    system->coneAngle = 30;
    system->bursts = {{0.0f, 50}};
    engine.Frames(1);
    ASSERT_EQ(50u, system->Particles().size());
    for (const auto& particle : system->Particles()) {
        EXPECT_NEAR(20.0f, glm::length(particle.velocity), 0.01f);
        // Within 30° of straight left.
        EXPECT_LT(particle.velocity.x, -20.0f * std::cos(glm::radians(30.0f)) + 0.01f);
        EXPECT_NEAR(6.0f, particle.size, 0.01f);
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // Speed and direction are drawn at random, so the seed has to be set before Emit. Velocities
    // are read before a frame runs, just as they were drawn.
    auto emit = [&](uint32_t seed) {
        ParticleSystem* system = MakeSystem();
        system->startSpeed = {10, 50};
        system->startLifetime = {1, 2};
        system->coneAngle = 180;
        system->SetRandomSeed(seed);
        system->Emit(20);
        std::vector<glm::vec2> velocities;
        for (const auto& particle : system->Particles()) velocities.push_back(particle.velocity);
        return velocities;
    };
    EXPECT_EQ(emit(7), emit(7));
    // Without this, a system that ignored its seed and used one fixed sequence would pass.
    EXPECT_NE(emit(7), emit(8));
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnOnACanvasAndInTheWorld) {
    // On a canvas: a 20-pixel red square at (50, 50) fading out over its 1 s life.
    GameObject* canvas = MakeCanvas();
    ParticleSystem* onCanvas = MakeSystem(canvas->GetTransform());
    onCanvas->GetTransform()->SetPosition({50, 50, 0});
    onCanvas->startSize = 20;
    onCanvas->startColor = kRed;
    onCanvas->startLifetime = 1;
    onCanvas->endAlpha = 0;
    onCanvas->bursts = {{0.0f, 1}};

    // In the world: a camera showing one unit as 100 pixels, the origin at the screen centre;
    // a green particle of half a unit at (0.5, 0), so around pixel (150, 50).
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 0.5f;
    camera->backgroundColor = kBlack;
    ParticleSystem* inWorld = MakeSystem();
    inWorld->GetTransform()->SetPosition({0.5f, 0, 0});
    inWorld->startSize = 0.5f;
    inWorld->startColor = kGreen;
    inWorld->bursts = {{0.0f, 1}};

    Frame frame = DrawFrame(engine);
    ASSERT_TRUE(frame);
    EXPECT_PIXEL(frame, 50, 49, kRed);
    // Near a corner of the square from 40 to 60, so a round or smaller shape would fail.
    EXPECT_PIXEL(frame, 58, 42, kRed);
    EXPECT_PIXEL(frame, 65, 49, kBlack);
    EXPECT_PIXEL(frame, 150, 49, kGreen);
    // Half a unit is 50 pixels, so the green square spans x 125 to 175 and y 25 to 75.
    EXPECT_PIXEL(frame, 170, 30, kGreen);
    EXPECT_PIXEL(frame, 180, 49, kBlack);
    EXPECT_PIXEL(frame, 100, 49, kBlack);

    // The two DrawFrame calls make up the 2 frames left out. Alpha is then about a half over
    // black, so red is near 255 / 2; one frame shifts it by about 4.
    engine.Frames(kFramesPerSecond / 2 - 2);
    frame = DrawFrame(engine);  // half way through the red particle's life
    EXPECT_NEAR(128, PixelAt(frame, 50, 49).r, 6);

    // The green particle has more than 9 s left, so only disabling can remove it.
    inWorld->SetEnabled(false);
    frame = DrawFrame(engine);
    SCOPED_TRACE("a disabled system is not drawn");
    EXPECT_PIXEL(frame, 150, 49, kBlack);
}

// Each quadrant has its own colour, so a wrong orientation shows: upside down would put blue where
// red belongs, and mirrored would put green there.
TEST_F(ParticleSystemTest, SpriteParticlesShowTheirPictureUpright) {
    GameObject* canvas = MakeCanvas();
    ParticleSystem* system = MakeSystem(canvas->GetTransform());
    system->GetTransform()->SetPosition({100, 50, 0});
    system->sprite = Sprite::WholeTexture(QuadrantTexture(), "quadrants");
    system->startSize = 40;
    system->bursts = {{0.0f, 1}};
    Frame frame = DrawFrame(engine);
    ASSERT_TRUE(frame);
    // 40 pixels around (100, 50): rows 30..70 from the top.
    EXPECT_PIXEL(frame, 90, 40, kRed);
    EXPECT_PIXEL(frame, 110, 40, kGreen);
    EXPECT_PIXEL(frame, 90, 60, kBlue);
    EXPECT_PIXEL(frame, 110, 60, kYellow);
    EXPECT_PIXEL(frame, 125, 50, kBlack);
}

}  // namespace
