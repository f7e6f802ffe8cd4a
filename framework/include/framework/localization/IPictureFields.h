#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace framework {

// A component's picture field, found by name: a single texture or sprite, or a collection of
// them; monostate when there is no such field.
using PictureField =
    std::variant<std::monostate, std::shared_ptr<engine::Texture>*,
                 std::shared_ptr<engine::Sprite>*, std::vector<std::shared_ptr<engine::Texture>>*,
                 std::vector<std::shared_ptr<engine::Sprite>>*>;

// A component whose picture fields a page's loader settings may fill by name:
//
//   PictureField FindPictureField(const std::string& name) override {
//       if (name == "wheels") return &wheels;
//       return {};
//   }
class IPictureFields {
public:
    virtual ~IPictureFields() = default;
    virtual PictureField FindPictureField(const std::string& name) = 0;
};

}  // namespace framework
