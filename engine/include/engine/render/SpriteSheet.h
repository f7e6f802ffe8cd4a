#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The description of the named sprites in one image, read from the `.meta` text next to it:
// one sprite per line, `name x y width height [pivotX pivotY]`, in image pixels with y measured
// from the top of the image; the pivot is a fraction of the sprite (0..1, y up, default the
// centre). `#` starts a comment.
class SpriteSheet {
public:
    struct Frame {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        glm::vec2 pivot{0.5f, 0.5f};
        bool operator==(const Frame&) const = default;
    };

    // Lines that do not describe a sprite inside the image are skipped, as is a second sprite of
    // the same name; one warning per text names `imageName`, how many lines were skipped, and the
    // first of them and why. When nothing valid is left the whole image is one frame called
    // `imageName`.
    static std::vector<Frame> Parse(std::string_view text, int imageWidth, int imageHeight,
                                    std::string_view imageName);
};

}  // namespace engine
