#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

// Pictures that carry words, in the interface language: "Graphics/LocalizedTextures/<code>/<name>",
// the English one when the language has none.
class LocalizedPictures {
public:
    static std::shared_ptr<engine::Sprite> Load(const std::string& name);
};

}  // namespace game
