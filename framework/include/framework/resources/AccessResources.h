#pragma once

#include <functional>
#include <memory>
#include <variant>

namespace engine {
class Component;
class Sprite;
class Texture;
}  // namespace engine

namespace framework {

// How the loader settings reach the picture slot of a component type they know without
// IPictureFields (sprite renderers and images).
struct AccessResources {
    enum class AssetType { Sprite, Texture };
    using Value = std::variant<std::monostate, std::shared_ptr<engine::Texture>,
                               std::shared_ptr<engine::Sprite>>;

    std::function<void(engine::Component*, const Value&)> SetResources;
    std::function<Value(engine::Component*)> GetResources;
    AssetType Type = AssetType::Sprite;
};

}  // namespace framework
