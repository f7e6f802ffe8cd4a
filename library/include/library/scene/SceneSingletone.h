#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "library/utility/TypeName.h"

namespace library {

// A component of which one lives in the loaded scenes: `class SoundController : public
// SceneSingletone<SoundController>`. Instance() finds it, or adds it on a new object named
// after the type. A second copy that awakes destroys its own object.
template <class T>
class SceneSingletone : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (!instance_) {
            T* found = engine::FindObjectOfType<T>();
            if (!found) found = AddToScene();
            instance_ = found;
        }
        return instance_.Get();
    }

    // Makes the candidate the instance when there is none. When another one exists, logs
    // it and destroys the candidate's object. Returns whether the candidate is the instance.
    static bool InitSingletone(T* candidate) {
        if (!candidate) return false;
        if (!instance_) instance_ = candidate;
        if (instance_.Get() == candidate) return true;
        engine::GameObject* object = candidate->GetGameObject();
        engine::Log::Warning("SceneSingletone: {0} singleton already exists! Destroying new one",
                             object->Name());
        engine::GameObject::Destroy(object);
        return false;
    }

protected:
    // A subclass with an Awake of its own begins it with `if (!InitSingletone(this)) return;`.
    void Awake() override { InitSingletone(static_cast<T*>(this)); }

private:
    static T* AddToScene() {
        std::string name = TypeName<T>();
        engine::Log::Info("Adding new {0} singleton to the scene.", name);
        engine::GameObject* object = engine::GameObject::Create(name);
        return object ? object->AddComponent<T>() : nullptr;
    }

    inline static engine::Ref<T> instance_;
};

}  // namespace library
