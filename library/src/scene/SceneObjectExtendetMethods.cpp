/*
 * Copies prefabs into the scene and takes objects out of it. AddChild does its instantiation and
 * placement between BeginCreation and EndCreation. The calls that remove children or a rejected
 * copy end in Destroy for game objects, which detaches the object from its parent first, so the
 * parent's child list no longer holds it even if the engine destroys it later.
 */
#include "library/scene/SceneObjectExtendetMethods.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "library/scene/TransformExtensions.h"

namespace library {

engine::GameObject* SceneObjectExtendetMethods::AddChild(engine::GameObject* parent,
                                                         const engine::Prefab& prefab,
                                                         bool worldPositionStays) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Warning("AddChild: no engine runs; '{0}' is not copied", prefab.Name());
        return nullptr;
    }
    // A destroyed parent counts as no parent, so the copy is still made.
    if (parent && parent->IsDestroyed()) parent = nullptr;
    // Creation handlers wait until the copy sits in its final place, so they see it there.
    engine->BeginCreation();
    engine::GameObject* copy =
        prefab.Instantiate(parent ? parent->GetTransform() : nullptr, worldPositionStays);
    // With a parent, the copy's local position, rotation and scale are overwritten whatever
    // worldPositionStays was, and it takes the parent's layer. Without one it keeps what the
    // prefab gave it.
    if (copy && parent) {
        TransformExtensions::ResetLocal(copy->GetTransform());
        copy->SetLayer(parent->Layer());
    }
    // Pairs with BeginCreation and has to be reached even when no copy was made, so nothing may
    // return between the two.
    engine->EndCreation();
    return copy;
}

void SceneObjectExtendetMethods::RemoveCopyWithout(engine::GameObject* copy,
                                                   const std::string& typeName) {
    engine::Log::Warning("AddChildByComponent: the copy '{0}' has no {1}; it is removed",
                         copy->Name(), typeName);
    Destroy(copy);
}

void SceneObjectExtendetMethods::Destroy(engine::GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    if (!engine::Engine::Current()) {
        engine::GameObject::DestroyImmediate(object);
        return;
    }
    engine::Transform* transform = object->GetTransform();
    if (transform->Parent()) {
        // Leaving an inactive parent would wake the object just before it dies.
        if (!object->ActiveInHierarchy()) object->SetActive(false);
        transform->SetParent(nullptr, true);
    }
    engine::GameObject::Destroy(object);
}

void SceneObjectExtendetMethods::Destroy(engine::Component* component) {
    if (component) engine::GameObject::Destroy(component);
}

void SceneObjectExtendetMethods::RemoveAllChild(engine::GameObject* object) {
    if (!object) return;
    // The pointers are gathered first because Destroy detaches each child, which changes the list
    // that would otherwise be walked.
    std::vector<engine::GameObject*> children;
    for (const auto& child : object->Children()) children.push_back(child.get());
    for (engine::GameObject* child : children) Destroy(child);
}

void SceneObjectExtendetMethods::Remove(engine::GameObject* root, engine::GameObject* child) {
    if (!root || !child) return;
    for (const auto& candidate : root->Children()) {
        if (candidate.get() == child) {
            Destroy(child);
            // The loop must end here, as Destroy has just changed the list it walks. Only direct
            // children are looked at, so a deeper descendant is left alone.
            return;
        }
    }
}

}  // namespace library
