#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template object: a named function that builds an object hierarchy.
// An empty prefab (no function) copies to nothing.
class Prefab {
public:
    using Builder = std::function<GameObject*()>;

    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

    // Builds a copy under `parent` (or as a root of the active scene). All of its
    // components exist before any creation handler runs.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
