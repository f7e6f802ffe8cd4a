/*
 * Fits a pop-up board between the areas reserved in the screen's corners. If it passes at the
 * preferred scale, its position is left alone; otherwise it is limited to the band between floor
 * and Ceiling and centred there.
 */
#include "game/popups/PopUpBoardLayout.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/RectTransform.h"
#include "game/application/SceneKit.h"

namespace game {

bool PopUpBoardLayout::PassesBetweenCorners(float boardWidth, float scale, float overhang) const {
    // Converts pixels to canvas units: 2000 pixels at factor 2 give a half width of 500.
    float halfScreen =
        static_cast<float>(engine::Screen::Width()) / SceneKit::CanvasScaleFactor() / 2.0f;
    float left = scale * boardWidth / 2.0f;
    float right = scale * (boardWidth / 2.0f + overhang);
    return left <= halfScreen - LeftCornerRoom - Clearance &&
           right <= halfScreen - RightCornerRoom - Clearance;
}

void PopUpBoardLayout::Place(engine::RectTransform* board, float preferredScale,
                             float overhang) const {
    const glm::vec2 size = board->sizeDelta;
    float scale = preferredScale;
    if (!PassesBetweenCorners(size.x, preferredScale, overhang)) {
        const float floor = -SceneKit::DesignHeight / 2.0f + Clearance;
        const float band = Ceiling - floor;
        // A band of 600 and a height of 800 with no overhang allow 0.75; a smaller preferred scale
        // wins.
        scale = std::min(preferredScale, band / (size.y + overhang));
        const float bottom = floor + (band - scale * (size.y + overhang)) / 2.0f;
        board->anchoredPosition = {0.0f, bottom + scale * size.y / 2.0f};
    }
    board->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace game
