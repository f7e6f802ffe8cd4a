#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

// Shows the number of the activity being loaded with digit pictures, or the
// main menu's picture for 0.
class LoadingAnimationController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> Container1;                        // a single digit
    engine::Ref<engine::Image> Container2;                        // tens of a two-digit number
    engine::Ref<engine::Image> Container3;                        // units of a two-digit number
    std::vector<std::shared_ptr<engine::Sprite>> NumbersSprites;  // digits 0 to 9
    engine::Ref<engine::Image> Container4;                        // shown for the main menu

    void SetNumber(int number);
    // Digit 1 is the units digit, 2 the tens.
    static int GetDigit(int number, int digit);

private:
    static void Enable(engine::Image* image, bool enabled);
};

}  // namespace game
