/*
 * Owns the root objects of a scene in their order and hands them over when they move or are
 * destroyed.
 */
#include "engine/scene/Scene.h"

#include "scene/Lifecycle.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : buildIndex_(buildIndex) {
    SetName(std::move(name));
}

Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        // Destroyed roots can still be listed while their handlers run. The result is a snapshot
        // of borrowed pointers.
        if (!root->IsDestroyed()) roots.push_back(root.get());
    }
    return roots;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, size_t index) {
    object->scene_ = this;
    object->parent_ = nullptr;
    // An index past the end appends.
    if (index > roots_.size()) index = roots_.size();
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == object) {
            // The caller becomes the owner; dropping the result deletes the object.
            std::unique_ptr<GameObject> owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

}  // namespace engine
