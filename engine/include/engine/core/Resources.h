#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class Texture;

// The built-in store: the folder Application::ResourcesPath(). Paths are relative to it and have
// no extension ("Graphics/Common/star"). Pictures are tried as .svg, .png, .jpg, .jpeg; a sprite
// sheet is a picture with a description "<path>.meta" beside it (see SpriteSheet). The same
// path gives back the same loaded object until it is unloaded. A missing asset gives nullptr
// (or nothing) and one warning naming the path.
class Resources {
public:
    // The first sprite of the picture (the whole picture when it has no sheet description).
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    // Every sprite of the sheet, in the order of its description.
    static std::vector<std::shared_ptr<Sprite>> LoadSprites(const std::string& path);
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    // Tried as .txt, .json, .bytes, then the path as given.
    static std::shared_ptr<const std::string> LoadText(const std::string& path);
    // Tried as .bytes, then the path as given.
    static std::shared_ptr<const std::vector<uint8_t>> LoadBytes(const std::string& path);
    // Whether a picture, text or bytes exist under the path.
    static bool Exists(const std::string& path);
    // Forgets what was loaded from the path (objects still held elsewhere live on).
    static void Unload(const std::string& path);
    // Forgets every loaded object nobody else holds.
    static void UnloadUnusedAssets();
};

}  // namespace engine
