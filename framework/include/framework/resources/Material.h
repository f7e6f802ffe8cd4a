#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace framework {

// What a textured surface draws with. Components that draw their own meshes share one; a page's
// loader settings put the page's large pictures into it while the page is shown.
class Material {
public:
    std::shared_ptr<engine::Texture> mainTexture;
};

}  // namespace framework
