#pragma once

#include <glm/glm.hpp>

namespace game {

// Spring-like easing that does not depend on the frame rate: it steps in whole milliseconds.
class SpringMath {
public:
    // The share of the remaining distance covered in `deltaTime` seconds.
    static float SpringLerp(float strength, float deltaTime);
    static glm::vec3 SpringLerp(const glm::vec3& from, const glm::vec3& to, float strength,
                                float deltaTime);
};

}  // namespace game
