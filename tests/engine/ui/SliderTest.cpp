/*
 * Drives a slider with simulated finger events and direct calls, then checks its value, the
 * changes it reports and where its fill and handle end up. The fixture builds the widgets and
 * collects the reported values in one vector, in order. Comparing that vector as a whole also
 * catches an extra or repeated report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerTestScene.h"
#include "engine/ui/Slider.h"

using namespace engine;
using pointertest::PointerTestScene;

namespace {

// A slider 1000 px long from x 400 to 1400 at y 500, from 0 to 10, with a fill and a handle.
class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        GameObject* track = scene.Box("track", scene.canvas, {900, 500}, {1000, 60});
        slider = track->AddComponent<Slider>();
        fill = static_cast<RectTransform*>(
            scene.Box("fill", track, {0, 30}, {0, 60}, false)->GetTransform());
        handle = static_cast<RectTransform*>(
            scene.Box("handle", track, {0, 30}, {80, 80}, false)->GetTransform());
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->SetLimits(0, 10);
        // Subscribed after the limits are set, so nothing that call might report gets into the
        // journal.
        slider->onValueChanged.Subscribe([this](float value) { values.push_back(value); });
        scene.testEngine.Frames(1);
    }

    PointerTestScene scene;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, APressPutsTheValueUnderTheFingerAndADragCarriesIt) {
    // The value is the finger's share of the track times the range: (650 - 400) / 1000 * 10 = 2.5,
    // and x 1150 gives 7.5.
    scene.Press({650, 500});
    EXPECT_FLOAT_EQ(2.5f, slider->Value());
    scene.Move({1150, 500});
    EXPECT_FLOAT_EQ(7.5f, slider->Value());
    // Past the end, and off the track: the value stays at the limit.
    scene.Move({1800, 900});
    scene.Release({1800, 900});
    EXPECT_FLOAT_EQ(10.0f, slider->Value());
    EXPECT_EQ((std::vector<float>{2.5f, 7.5f, 10.0f}), values);
    EXPECT_FLOAT_EQ(1.0f, fill->anchorMax.x);
    EXPECT_FLOAT_EQ(1.0f, handle->anchorMin.x);
}

TEST_F(SliderTest, ValuesAreKeptInsideTheLimitsAndRoundedToWholeNumbersWhenAsked) {
    slider->wholeNumbers = true;
    const struct {
        float set;
        float kept;
    } cases[] = {{3.4f, 3.0f}, {3.6f, 4.0f}, {-5.0f, 0.0f}, {99.0f, 10.0f}};
    // Starting from 0, each input lands on a value other than the one before it (3, 4, 0, 10), so
    // each adds one report.
    for (const auto& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(c.kept, slider->Value()) << c.set;
    }
    // Moves the handle to 5 / 10 of the track but adds nothing to the journal.
    slider->SetValueWithoutNotify(5.0f);
    EXPECT_FLOAT_EQ(0.5f, handle->anchorMin.x);
    EXPECT_EQ((std::vector<float>{3.0f, 4.0f, 0.0f, 10.0f}), values);

    // Limits given the wrong way round are swapped, and the value moves inside them.
    slider->SetLimits(4, 2);
    EXPECT_FLOAT_EQ(2.0f, slider->MinValue());
    EXPECT_FLOAT_EQ(4.0f, slider->MaxValue());
    // The value was 5, above the new upper limit, so it drops to 4, and that change is reported.
    EXPECT_FLOAT_EQ(4.0f, slider->Value());
    EXPECT_FLOAT_EQ(4.0f, values.back());
}

TEST_F(SliderTest, ANotInteractableSliderIgnoresTheFinger) {
    slider->interactable = false;
    scene.Drag({650, 500}, {1150, 500});
    EXPECT_FLOAT_EQ(0.0f, slider->Value());
    EXPECT_TRUE(values.empty());
}

}  // namespace
