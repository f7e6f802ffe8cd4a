#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "framework/widgets/ProgressBar.h"

namespace framework {

// The star and segment a progress bar is drawn with, and a demonstration bar.
class ProgressBarTemplates {
public:
    static constexpr float StarSize = 120.0f;

    // A 120 x 120 star: golden when lit, pale when not, the goal on a purple halo. It zooms
    // and chimes when lit with a flourish.
    static engine::Prefab Star();
    // A rounded track filled from the left in warm yellow.
    static engine::Prefab Segment();
    // A progress bar of five steps across the top of `parent`, drawn and ready; every tap on
    // `parent` lights the next star, and a tap after the last starts again from the first.
    static ProgressBar* BuildDemo(engine::RectTransform* parent);
};

}  // namespace framework
