#include "game/sound/MusicObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/sound/SoundController.h"

namespace game {

engine::Prefab MusicObjectTemplate() {
    return engine::Prefab("Music", [] {
        engine::GameObject* object = engine::GameObject::Create("Music");
        auto* source = object->AddComponent<engine::AudioSource>();
        // A long tune: played from its file rather than held decoded.
        source->clip = engine::AudioClip::Stream("Sounds/Music/background");
        source->loop = true;
        // The controller starts it, and only when the music option is on.
        source->playOnAwake = false;
        auto* controller = object->AddComponent<SoundController>();
        controller->_audioSource = source;
        controller->ClickSound = engine::AudioClip::Load("Sounds/Effects/click");
        return object;
    });
}

}  // namespace game
