#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/layout/MoveRule.h"

namespace framework {

// Moves objects outwards on very wide screens (wider than DefaultScreenRatio), so that the
// extra width is used.
class ScreenRatioManager : public engine::MonoBehaviour {
public:
    float DefaultScreenRatio = 2.05f;
    float MaxScreenRatio = 2.165f;
    std::vector<MoveRule> MoveRules;

    // Takes each rule's present local position as its default position.
    void CachePositions();
    void UpdatePositions();

    // How far towards the maximum positions a screen of width / height `ratio` goes, 0..1.
    float Progress(float ratio) const;

protected:
    void Awake() override;
};

}  // namespace framework
