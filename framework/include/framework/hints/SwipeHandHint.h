#pragma once

#include "framework/hints/HandHintBase.h"

namespace framework {

enum class SwipeDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A hand that swipes across its start point. Its clip swipes left to right; the hint mirrors
// or turns itself for the other directions.
class SwipeHandHint : public HandHintBase {
public:
    SwipeDirection Direction = SwipeDirection::LeftToRight;

    void Init(glm::vec2 from, SwipeDirection direction, bool isLocalPosition);
    void Play() override;
    void Stop() override;

    // Clip event: the end of the swipe.
    void Finished();

protected:
    void Awake() override;
};

}  // namespace framework
