/*
 * Scene-wide helpers for copying prefabs, switching objects on and off, reading scene numbers and
 * playing one-shot sounds. The prefab calls differ in how they choose a parent, and they all end
 * in SceneObjectExtendetMethods::AddChild. PlaySound multiplies its volume by the one stored in
 * the preferences and plays on the object that carries the audio listener. The root provider and
 * the listener found last sit in one state object fetched from the current engine::Services, so
 * SetRootProvider has to run before AddChildToRoot can find a parent.
 */
#include "library/scene/EngineTools.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace library {
namespace {

// What the game's root objects come from, and the listener found last.
struct EngineToolsState {
    EngineTools::RootProvider rootProvider;
    engine::Ref<engine::AudioListener> listener;
};
EngineToolsState& State() { return engine::Services::Current().Get<EngineToolsState>(); }

constexpr std::string_view kUiTag = "UI";
constexpr size_t kMostSceneIdDigits = 9;  // every such number fits in an int
constexpr const char* kSoundVolumeKey = "soundVolume";
constexpr float kQuietestAudible = 0.01f;

// Searches depth first and returns the first match. An inactive or destroyed object ends the
// search of its whole branch, so a tagged object below an inactive parent is not found.
engine::GameObject* FindActiveWithTag(engine::GameObject* object, std::string_view tag) {
    if (!object->ActiveSelf() || object->IsDestroyed()) return nullptr;
    if (object->Tag() == tag) return object;
    for (const auto& child : object->Children()) {
        if (engine::GameObject* found = FindActiveWithTag(child.get(), tag)) return found;
    }
    return nullptr;
}

engine::GameObject* FindActiveWithTag(std::string_view tag) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    engine::SceneManager& scenes = engine->Scenes();
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        for (engine::GameObject* root : scenes.GetSceneAt(i)->RootObjects()) {
            if (engine::GameObject* found = FindActiveWithTag(root, tag)) return found;
        }
    }
    return nullptr;
}

}  // namespace

EngineTools::RootProvider& EngineTools::Provider() { return State().rootProvider; }

void EngineTools::SetRootProvider(RootProvider provider) { Provider() = std::move(provider); }

engine::GameObject* EngineTools::AddChild(engine::GameObject* parent,
                                          const engine::Prefab& prefab) {
    return SceneObjectExtendetMethods::AddChild(parent, prefab, false);
}

engine::GameObject* EngineTools::AddChild(const engine::Prefab& prefab) {
    return AddChild(nullptr, prefab);
}

engine::GameObject* EngineTools::AddChildToRoot(const engine::Prefab& prefab) {
    // The provider may be unset or may return null. Either way the copy is still made, just
    // without a parent, while AddChildToUICanvas makes no copy when its parent is missing.
    engine::Transform* root = Provider() ? Provider()() : nullptr;
    if (!root) {
        engine::Log::Warning("AddChildToRoot: no active page; '{0}' is copied without a parent",
                             prefab.Name());
    }
    return AddChild(root ? root->GetGameObject() : nullptr, prefab);
}

engine::GameObject* EngineTools::AddChildToUICanvas(const engine::Prefab& prefab) {
    engine::GameObject* canvas = FindActiveWithTag(kUiTag);
    if (!canvas || !prefab) {
        engine::Log::Warning("Object with tag <UI> not found or prefab is Null");
        return nullptr;
    }
    return AddChild(canvas, prefab);
}

// Switches the object on, and goes down to its children only if none of them is switched on
// already. With children A on and B off, B stays off, which keeps a chosen selection; with both
// off, both are activated, and the same rule then applies to their own children.
void EngineTools::Activate(engine::Transform* transform) {
    if (!transform) return;
    transform->GetGameObject()->SetActive(true);
    for (size_t i = 0; i < transform->ChildCount(); ++i) {
        if (transform->GetChild(i)->GetGameObject()->ActiveSelf()) return;
    }
    for (size_t i = 0; i < transform->ChildCount(); ++i) Activate(transform->GetChild(i));
}

void EngineTools::Deactivate(engine::Transform* transform) {
    if (transform) transform->GetGameObject()->SetActive(false);
}

int EngineTools::GetSceneIdByName(std::string_view name) {
    // Nine digits reach at most 999999999, below the int limit of 2147483647, so the sum further
    // down cannot overflow. An empty name passes the test and gives 0 without a warning.
    bool digitsOnly = name.size() <= kMostSceneIdDigits;
    for (char c : name) digitsOnly = digitsOnly && c >= '0' && c <= '9';
    if (!digitsOnly) {
        engine::Log::Warning("GetSceneIdByName: '{0}' is not a scene number; using 0", name);
        return 0;
    }
    int id = 0;
    // Each digit shifts the earlier ones up by one decimal place: "42" gives 4, then 4 * 10 + 2 =
    // 42.
    for (char c : name) id = id * 10 + (c - '0');
    return id;
}

float EngineTools::SoundVolume() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Prefs().GetFloat(kSoundVolumeKey, 1.0f) : 1.0f;
}

void EngineTools::SetSoundVolume(float volume) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    engine->Prefs().SetFloat(kSoundVolumeKey, std::clamp(volume, 0.0f, 1.0f));
    engine->Prefs().Save();
}

engine::AudioListener* EngineTools::Listener() {
    engine::Ref<engine::AudioListener>& cached = State().listener;
    // The remembered listener is used only while it is active and enabled. Otherwise the search
    // starts again and replaces it, so a listener that was switched off or destroyed is not handed
    // out.
    if (cached && cached->IsActiveAndEnabled()) return cached.Get();
    cached = engine::AudioListener::Active();
    if (cached) return cached.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) camera = engine::FindObjectOfType<engine::Camera>();
    if (camera) {
        cached = BehaviourExtensions::GetOrAddComponent<engine::AudioListener>(camera);
    }
    // A listener just added to an inactive camera is not usable yet, so the state is checked once
    // more before it is returned.
    return cached && cached->IsActiveAndEnabled() ? cached.Get() : nullptr;
}

engine::AudioSource* EngineTools::PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                                            float volume, float pitch) {
    // A stored volume of 0.5 and a requested one of 0.01 give 0.005, which is under the audible
    // limit, so nothing is played and no listener is looked up or created.
    float heard = SoundVolume() * volume;
    if (!clip || heard <= kQuietestAudible) return nullptr;
    engine::AudioListener* listener = Listener();
    if (!listener) return nullptr;
    auto* source = BehaviourExtensions::GetOrAddComponent<engine::AudioSource>(listener);
    // Calls that find the same listener share one source, so the pitch set here replaces the one
    // left by the previous sound.
    source->pitch = pitch;
    source->PlayOneShot(clip, heard);
    return source;
}

}  // namespace library
