#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A loaded scene: a name, its build index and the root objects it owns.
class Scene : public Object {
public:
    Scene(std::string name, int buildIndex);
    ~Scene() override;

    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    std::vector<GameObject*> RootObjects() const;
    size_t RootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Lifecycle;

    void AddRoot(std::unique_ptr<GameObject> object, size_t index);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    // After an unload: references to the scene read as empty.
    void MarkUnloaded() {
        loaded_ = false;
        Invalidate();
    }

    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
