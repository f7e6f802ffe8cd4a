/*
 * Finds how much of the remaining distance a spring covers in one frame, compounding a small pull
 * per millisecond for at most one second.
 */
#include "game/menu/SpringMath.h"

#include <algorithm>
#include <cmath>

namespace game {

float SpringMath::SpringLerp(float strength, float deltaTime) {
    deltaTime = std::min(deltaTime, 1.0f);
    int milliseconds = static_cast<int>(std::nearbyint(deltaTime * 1000.0f));
    float k = std::clamp(0.001f * strength, 0.0f, 1.0f);
    float share = 0.0f;
    // Strength 10 makes k 0.01, so two milliseconds give 0.01, then 0.0199.
    for (int i = 0; i < milliseconds; ++i) share += (1.0f - share) * k;
    return share;
}

glm::vec3 SpringMath::SpringLerp(const glm::vec3& from, const glm::vec3& to, float strength,
                                 float deltaTime) {
    return from + (to - from) * std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
}

}  // namespace game
