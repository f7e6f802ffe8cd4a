#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Sprite;
class Texture;

// What one engine has loaded from its built-in store (behind the Resources facade).
class ResourceCache {
public:
    explicit ResourceCache(std::filesystem::path root);

    std::vector<std::shared_ptr<Sprite>> Sprites(const std::string& path);
    std::shared_ptr<Texture> LoadTexture(const std::string& path);
    std::shared_ptr<const std::string> Text(const std::string& path);
    std::shared_ptr<const std::vector<uint8_t>> Bytes(const std::string& path);
    bool Exists(const std::string& path) const;
    void Unload(const std::string& path);
    void UnloadUnused();

    // Reads a whole file through SDL (which also reaches into an Android package).

private:
    // The first extension under which the file exists, with its content.
    std::optional<std::vector<uint8_t>> ReadFirst(const std::string& path,
                                                  const std::vector<std::string>& extensions,
                                                  std::string* foundExtension = nullptr) const;
    void WarnMissing(const std::string& kind, const std::string& path,
                     const std::vector<std::string>& extensions);

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>> sprites_;
    std::map<std::string, std::shared_ptr<const std::string>> texts_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> bytes_;
    std::set<std::pair<std::string, std::string>> missing_;  // kind and path, reported once
};

}  // namespace engine
