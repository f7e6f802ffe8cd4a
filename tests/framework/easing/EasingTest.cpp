/*
 * Checks the easing curves at known points. Function gives the bare curve, which is its ease-in
 * form, and FunctionAndMode applies the mode set with SetEasingMode by mirroring the curve or
 * joining two halves of it. The first tests compare bare values, the bounce test also counts turns
 * in the eased-out form, and the last two cover the modes and the refusal of an unknown one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/easing/BackEase.h"
#include "framework/easing/BounceEase.h"
#include "framework/easing/CircleEase.h"
#include "framework/easing/CubicEase.h"
#include "framework/easing/CurveEase.h"
#include "framework/easing/ElasticEase.h"
#include "framework/easing/ExponentialEase.h"
#include "framework/easing/Linear.h"
#include "framework/easing/PowerEase.h"
#include "framework/easing/QuadraticEase.h"
#include "framework/easing/QuarticEase.h"
#include "framework/easing/QuinticEase.h"
#include "framework/easing/SineEase.h"
#include "testkit/LogCapture.h"

using namespace framework;

namespace {

std::shared_ptr<CurveEase> Curve() {
    auto ease = std::make_shared<CurveEase>();
    // The middle key lies at 0.5, the very point the table reads, so the expected 0.8 does not
    // depend on how the curve runs between keys.
    ease->Curve = engine::AnimationCurve({{0, 0}, {0.5f, 0.8f}, {1, 1}});
    return ease;
}

std::shared_ptr<PowerEase> Power(float power) {
    auto ease = std::make_shared<PowerEase>();
    ease->Power = power;
    return ease;
}

TEST(EasingTest, CurvesAtTheStartTheMiddleAndTheEnd) {
    struct Case {
        const char* name;
        std::shared_ptr<EasingFunctionBase> ease;
        float atZero, atHalf, atOne;
    };
    // Some middles worked out: Quintic is 0.5 to the fifth, 0.03125; Circle is 1 - sqrt(0.75),
    // 0.13397; Exponential is 2 to the power -5, again 0.03125. An unset power is 0, and anything
    // to the power 0 is 1, even at the start. Elastic does not start at 0 but slightly below it,
    // at -1/2048.
    const Case cases[] = {
        {"Linear", std::make_shared<Linear>(), 0, 0.5f, 1},
        {"Quadratic", std::make_shared<QuadraticEase>(), 0, 0.25f, 1},
        {"Cubic", std::make_shared<CubicEase>(), 0, 0.125f, 1},
        {"Quartic", std::make_shared<QuarticEase>(), 0, 0.0625f, 1},
        {"Quintic", std::make_shared<QuinticEase>(), 0, 0.03125f, 1},
        {"Power 3", Power(3), 0, 0.125f, 1},
        {"Power unset", std::make_shared<PowerEase>(), 1, 1, 1},
        {"Sine", std::make_shared<SineEase>(), 0, 0.29289322f, 1},
        {"Circle", std::make_shared<CircleEase>(), 0, 0.13397460f, 1},
        {"Exponential", std::make_shared<ExponentialEase>(), 0, 0.03125f, 1},
        {"Back", std::make_shared<BackEase>(), 0, -0.0876975f, 1},
        {"Bounce", std::make_shared<BounceEase>(), 0, 0.234375f, 1},
        {"Elastic", std::make_shared<ElasticEase>(), -0.00048828125f, -0.015625f, 1},
        {"Curve", Curve(), 0, 0.8f, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.atHalf, c.ease->Function(0.5f), 1e-5f) << c.name;
        EXPECT_NEAR(c.atOne, c.ease->Function(1.0f), 1e-5f) << c.name;
        EXPECT_NEAR(c.atZero, c.ease->Function(0.0f), 1e-5f) << c.name;
    }
}

TEST(EasingTest, ExponentialStartsAtExactlyZeroAndElasticEndsAtExactlyOne) {
    // The bare formula would give 2 to the power -10, about 0.001, at the start, so zero needs a
    // case of its own.
    EXPECT_EQ(0.0f, ExponentialEase().Function(0.0f));
    EXPECT_EQ(1.0f, ElasticEase().Function(1.0f));
}

TEST(EasingTest, BounceArcsMeetAtTheirThresholds) {
    BounceEase bounce;
    // The thresholds are measured back from the end, because the ease-in form is the bouncing end
    // played backwards; hence t = 1 - u. Values just before and just after must nearly agree, so a
    // gap between two arcs would show.
    for (float u : {4.0f / 11.0f, 8.0f / 11.0f, 10.0f / 11.0f}) {
        float t = 1.0f - u;
        EXPECT_NEAR(bounce.Function(t - 1e-4f), bounce.Function(t + 1e-4f), 2e-3f) << u;
    }
    bounce.SetEasingMode(EasingMode::EaseOut);
    float previous = bounce.FunctionAndMode(0.0f);
    int turns = 0;
    bool rising = true;
    for (int i = 1; i <= 100; ++i) {
        float value = bounce.FunctionAndMode(i / 100.0f);
        // A turn is counted when the direction changes; equal neighbours count as rising. Each of
        // the three bounces adds a peak and a dip, which makes six.
        if ((value >= previous) != rising) {
            rising = !rising;
            ++turns;
        }
        previous = value;
    }
    EXPECT_EQ(6, turns) << "three bounces into the end value";
    EXPECT_NEAR(1.0f, previous, 1e-6f);
}

TEST(EasingTest, ModesMirrorAndSplitTheCurve) {
    QuadraticEase ease;  // f(t) = t²
    struct Case {
        EasingMode mode;
        float p;
        float expected;
    };
    // EaseOut is 1 - f(1 - p): at 0.25 that is 1 - 0.5625 = 0.4375. The two-part modes run each
    // half at double speed and half height: EaseInOut at 0.75 is 0.5 + 0.5 × EaseOut(0.5) = 0.5 +
    // 0.375 = 0.875, and EaseOutIn there is 0.5 + 0.5 × 0.25 = 0.625.
    for (Case c :
         {Case{EasingMode::EaseIn, 0.25f, 0.0625f}, Case{EasingMode::EaseOut, 0.25f, 0.4375f},
          Case{EasingMode::EaseInOut, 0.25f, 0.125f}, Case{EasingMode::EaseInOut, 0.5f, 0.5f},
          Case{EasingMode::EaseInOut, 0.75f, 0.875f}, Case{EasingMode::EaseOutIn, 0.25f, 0.375f},
          Case{EasingMode::EaseOutIn, 0.5f, 0.5f}, Case{EasingMode::EaseOutIn, 0.75f, 0.625f}}) {
        ease.SetEasingMode(c.mode);
        EXPECT_FLOAT_EQ(c.expected, ease.FunctionAndMode(c.p))
            << static_cast<int>(c.mode) << " at " << c.p;
    }
    // At p = 0.5 the second half starts: 0.5 × EaseOut(0) + 0.5, whatever the curve.
    CubicEase cubic;
    cubic.SetEasingMode(EasingMode::EaseInOut);
    EXPECT_FLOAT_EQ(0.5f, cubic.FunctionAndMode(0.5f));
}

TEST(EasingTest, AnUnknownModeIsRefused) {
    testkit::LogCapture logs;
    QuadraticEase ease;
    // A mode is set first so that the check can tell keeping the previous mode from falling back
    // to a default.
    ease.SetEasingMode(EasingMode::EaseOut);
    ease.SetEasingMode(static_cast<EasingMode>(9));
    EXPECT_EQ(EasingMode::EaseOut, ease.GetEasingMode());
    EXPECT_EQ(1, logs.Count("Easing mode 9 is unknown", engine::LogLevel::Warning));
}

}  // namespace
