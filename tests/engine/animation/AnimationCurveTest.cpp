/*
 * Checks the values that number curves and sprite curves give between, at and outside their keys.
 * A curve of each kind is built from keys in the wrong order, so the sorting is tested along the
 * way. Sprites are compared by pointer.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
    using Mode = AnimationCurve::Interpolation;
    // Keys given out of order, with a jump at 2: the curve must sort them and keep the jump.
    const AnimationCurve linear({{2, 50}, {0, 0}, {1, 100}, {2, 10}}, Mode::Linear);
    const AnimationCurve steps({{0, 1}, {0.5f, 2}, {1, 3}}, Mode::Constant);
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // Linear at 1.5 lies between (1, 100) and (2, 50), so 75; at exactly 2 the later of the two
    // keys wins and gives 10. That needs a sort that keeps keys of equal time in the order given.
    const Case cases[] = {
        {&linear, -1.0f, 0},  {&linear, 0.0f, 0},  {&linear, 0.25f, 25}, {&linear, 0.5f, 50},
        {&linear, 1.0f, 100}, {&linear, 1.5f, 75}, {&linear, 2.0f, 10},  {&linear, 9.0f, 10},
        {&steps, 0.0f, 1},    {&steps, 0.49f, 1},  {&steps, 0.5f, 2},    {&steps, 0.99f, 2},
        {&steps, 1.0f, 3},    {&steps, 5.0f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.expected, c.curve->Evaluate(c.time))
            << (c.curve == &linear ? "linear" : "steps") << " at " << c.time;
    }
    // A curve without keys gives 0.
    EXPECT_EQ(0.0f, AnimationCurve().Evaluate(1.0f));
}

TEST(AnimationCurveTest, SpriteCurveHoldsEachSpriteUntilTheNextKey) {
    auto a = std::make_shared<Sprite>(nullptr, glm::vec4(0, 0, 1, 1), glm::vec2(0.5f), 100.0f, "A");
    auto b = std::make_shared<Sprite>(nullptr, glm::vec4(0, 0, 1, 1), glm::vec2(0.5f), 100.0f, "B");
    AnimationClip clip("Blink", 1.0f);
    clip.SetSpriteCurve("", {{0.5f, b}, {0.0f, a}});
    const auto& curve = clip.SpriteCurves().at(0);
    EXPECT_EQ(a, curve.Evaluate(-0.1f));
    EXPECT_EQ(a, curve.Evaluate(0.49f));
    EXPECT_EQ(b, curve.Evaluate(0.5f));
    EXPECT_EQ(b, curve.Evaluate(3.0f));
}

}  // namespace
