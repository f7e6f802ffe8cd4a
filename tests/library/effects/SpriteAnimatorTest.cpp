/*
 * Checks the timing and callback rules of a sprite animation by stepping the engine's clock and
 * reading which picture the image shows. The fixture builds one UI object with an image and an
 * animator holding three pictures, each shown for 0.5 s, so a full run takes 1.5 s. The tests then
 * replay, stop, deactivate, loop or starve that run and count how often its callback comes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/effects/SpriteAnimator.h"
#include "testkit/TestEngine.h"

using namespace engine;
using library::SpriteAnimator;

namespace {

// Works without a texture because the tests tell pictures apart by name alone.
std::shared_ptr<Sprite> Picture(const std::string& name) {
    return std::make_shared<Sprite>(nullptr, glm::vec4(0, 0, 8, 8), glm::vec2(0.5f), 100.0f, name);
}

class SpriteAnimatorTest : public ::testing::Test {
protected:
    SpriteAnimatorTest() {
        engine.MakeScene();
        // Built inactive, so the pictures are in place at creation, as a scene sets them.
        object = GameObject::CreateUI("Apple");
        object->SetActive(false);
        image = object->AddComponent<Image>();
        animator = object->AddComponent<SpriteAnimator>();
        // The null entry sits in the middle, so dropping it must close the gap without disturbing
        // the order of the others.
        animator->animationSprites = {first, nullptr, second, third};
        object->SetActive(true);
    }
    std::string Shown() const { return image->sprite ? image->sprite->Name() : "none"; }

    testkit::TestEngine engine;
    // Initialized before the constructor body runs, so the pictures exist when the animator's list
    // is filled.
    std::shared_ptr<Sprite> first = Picture("first"), second = Picture("second"),
                            third = Picture("third");
    GameObject* object = nullptr;
    Image* image = nullptr;
    SpriteAnimator* animator = nullptr;
};

TEST_F(SpriteAnimatorTest, ShowsEachPictureForTheDelayThenCallsBack) {
    EXPECT_EQ(3u, animator->animationSprites.size()) << "the empty entry went at creation";
    int calls = 0;
    animator->PlayAnimation([&] { ++calls; });
    EXPECT_EQ("first", Shown()) << "shown inside PlayAnimation";
    struct Step {
        double seconds;  // since PlayAnimation
        const char* shown;
        int calls;
    };
    // Changes fall at 0.5, 1.0 and 1.5 s, and the probes sit 0.05 s before and after them. The
    // last step, at 3.0 s, shows that the final picture stays and the callback does not come
    // twice.
    const Step steps[] = {{0.45, "first", 0}, {0.55, "second", 0}, {0.95, "second", 0},
                          {1.05, "third", 0}, {1.45, "third", 0},  {1.55, "third", 1},
                          {3.0, "third", 1}};
    double elapsed = 0;
    for (const Step& step : steps) {
        // The table holds times since the start, so the difference is what has to run: the second
        // step advances 0.55 - 0.45 = 0.1 s.
        engine.Seconds(step.seconds - elapsed);
        elapsed = step.seconds;
        EXPECT_EQ(step.shown, Shown()) << "at " << step.seconds << " s";
        EXPECT_EQ(step.calls, calls) << "at " << step.seconds << " s";
    }
}

TEST_F(SpriteAnimatorTest, ANewPlayReplacesTheCallbackAndStartsOver) {
    int earlier = 0, later = 0;
    animator->PlayAnimation([&] { ++earlier; });
    engine.Seconds(0.75);
    EXPECT_EQ("second", Shown());
    animator->PlayAnimation([&] { ++later; });
    EXPECT_EQ("first", Shown());
    // This is 2.2 s after the first play, past the 1.5 s at which the replaced run would have
    // ended.
    engine.Seconds(1.45);
    EXPECT_EQ(0, later) << "the new run takes its full 1.5 s";
    engine.Seconds(0.1);
    EXPECT_EQ(1, later);
    engine.Seconds(2.0);
    EXPECT_EQ(0, earlier);
    EXPECT_EQ(1, later);
}

TEST_F(SpriteAnimatorTest, StopKeepsThePictureAndCallsNothing) {
    int calls = 0;
    animator->PlayAnimation([&] { ++calls; });
    engine.Seconds(0.75);
    animator->StopAnimation();
    engine.Seconds(2.0);
    EXPECT_EQ("second", Shown());
    EXPECT_EQ(0, calls);
    animator->StopAnimation();  // nothing left to stop
}

TEST_F(SpriteAnimatorTest, DeactivatingTheObjectEndsTheRunWithoutItsCallback) {
    int calls = 0;
    animator->PlayAnimation([&] { ++calls; });
    engine.Seconds(0.75);
    object->SetActive(false);
    engine.Seconds(0.1);
    object->SetActive(true);
    // Long enough for the remaining 0.75 s to finish, had activation resumed the run.
    engine.Seconds(2.0);
    EXPECT_EQ(0, calls);
    EXPECT_EQ("second", Shown());
}

TEST_F(SpriteAnimatorTest, ACallbackThatPlaysAgainLoopsTheAnimation) {
    int loops = 0;
    // A named std::function lets the callback pass itself on. It captures itself by reference, so
    // it has to outlive the last run that may call it.
    std::function<void()> again = [&] {
        ++loops;
        animator->PlayAnimation(again);
    };
    animator->PlayAnimation(again);
    engine.Seconds(3.2);  // two runs of 1.5 s and the start of a third
    EXPECT_EQ(2, loops);
    // The third run began at 3.0 s, so at 3.2 s its first picture is still up.
    EXPECT_EQ("first", Shown());
    animator->StopAnimation();
    engine.Seconds(2.0);
    EXPECT_EQ(2, loops) << "the running loop is the one StopAnimation stops";
}

TEST_F(SpriteAnimatorTest, WithoutPicturesTheCallbackComesAtOnceAndCannotRecurseForever) {
    animator->animationSprites.clear();
    int calls = 0;
    animator->PlayAnimation([&] { ++calls; });
    EXPECT_EQ(1, calls) << "inside PlayAnimation";

    int restarts = 0;
    std::function<void()> again = [&] {
        ++restarts;
        animator->PlayAnimation(again);
    };
    animator->PlayAnimation(again);
    // The callback's nested play logs an error and returns without calling back, which ends the
    // chain after one restart.
    EXPECT_EQ(1, restarts);
    EXPECT_EQ(
        1, engine.Logs().Count("has no pictures and its callback plays it again", LogLevel::Error));
    animator->PlayAnimation(nullptr);  // an empty callback is allowed
}

TEST_F(SpriteAnimatorTest, WithoutAnImageTheRunKeepsItsTimeAndCallback) {
    GameObject* bare = GameObject::Create("Bare");
    bare->SetActive(false);
    auto* lonely = bare->AddComponent<SpriteAnimator>();
    lonely->animationSprites = {first, second};
    bare->SetActive(true);
    EXPECT_EQ(1, engine.Logs().Count("'Bare' has invalid 'currentImage' value", LogLevel::Warning));
    int calls = 0;
    lonely->PlayAnimation([&] { ++calls; });
    // Two pictures of 0.5 s make a run of 1.0 s, so the callback is due even though nothing could
    // be shown.
    engine.Seconds(1.1);
    EXPECT_EQ(1, calls);
}

}  // namespace
