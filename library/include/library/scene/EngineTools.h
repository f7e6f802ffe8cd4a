#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

namespace library {

// Copies of templates in the usual places, activation of whole branches, scene numbers
// and one-off sounds.
class EngineTools {
public:
    using RootProvider = std::function<engine::Transform*()>;

    // The object that pop-ups and windows open under: the navigation controller's active
    // page. The framework sets it at start-up (this layer cannot see the navigation); an
    // empty provider clears it.
    static void SetRootProvider(RootProvider provider);

    // A copy under `parent` with its local placement reset (see SceneObjectExtendetMethods).
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::Prefab& prefab);
    // A copy without a parent.
    static engine::GameObject* AddChild(const engine::Prefab& prefab);
    // A copy under the active page; without one it is logged and stays a root.
    static engine::GameObject* AddChildToRoot(const engine::Prefab& prefab);
    // A copy under the first active object tagged "UI"; nullptr when there is none.
    static engine::GameObject* AddChildToUICanvas(const engine::Prefab& prefab);

    // Activates the object, and then, when none of its direct children is active,
    // each child in the same way.
    static void Activate(engine::Transform* transform);
    static void Deactivate(engine::Transform* transform);

    // The scene number a scene's name spells ("12" is 12, "" is 0). A name that is not a
    // number of at most nine digits is logged and gives 0, the main menu.
    static int GetSceneIdByName(std::string_view name);

    // The volume of sounds played through PlaySound, 0..1, kept in the preferences.
    static float SoundVolume();
    static void SetSoundVolume(float volume);

    // Plays the clip once, at SoundVolume() × volume, on an audio source of the scene's
    // listener (a listener is added to a camera when the scene has none). Nothing plays for
    // no clip, a volume of 0.01 or less, or when no listener can be had. Returns the source.
    static engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                                          float volume = 1.0f, float pitch = 1.0f);

private:
    static RootProvider& Provider();
    // The cached listener, found again (or added) when it is gone or inactive.
    static engine::AudioListener* Listener();
};

}  // namespace library
