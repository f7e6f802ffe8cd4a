/*
 * Plays one main clip and overlapping one-shots for a component, holding only the voice ids that
 * the current AudioSystem hands out. Play, PlayDelayed and PlayOneShot go through CanPlay first,
 * which warns and refuses when there is no audio system, no clip or the source is inactive. A
 * delayed start is kept as a time in delayedStart_, where a negative value means none, and Update
 * starts the clip once that time is reached. Changes of volume or mute reach running voices
 * through ApplyVolume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
std::string ObjectName(const Component& component) {
    return component.GetGameObject() ? component.GetGameObject()->Name() : component.Name();
}
}  // namespace

void AudioSource::SetVolume(float volume) {
    // Written so that NaN fails the comparison and becomes 0; a plain clamp would let it through
    // to the mixer.
    volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    if (volume == volume_) return;
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (paused_) UnPause();
    // Drops a pending delayed start, which would otherwise restart the clip later from Update.
    delayedStart_ = -1;
    if (!CanPlay(clip.get())) return;
    StartClip();
}

void AudioSource::PlayDelayed(double seconds) {
    if (!(seconds > 0)) {
        Play();
        return;
    }
    if (paused_) UnPause();
    if (!CanPlay(clip.get())) return;
    // The clip being replaced stops now rather than when the new one starts.
    if (AudioSystem* audio = AudioSystem::Current()) audio->StopVoice(clipVoice_);
    clipVoice_ = 0;
    // Pausing does not extend the wait: a start that falls due while paused happens in the first
    // Update after UnPause.
    delayedStart_ = Time::TimeSinceStart() + seconds;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (paused_) UnPause();
    if (!CanPlay(oneShot.get())) return;
    AudioSystem* audio = AudioSystem::Current();
    ForgetFinishedOneShots();
    volumeScale = std::max(volumeScale, 0.0f);
    // The scale is stored with the voice so that ApplyVolume can work out the product again. At
    // volume 0.5 a scale of 1.5 plays at 0.75; StartVoice caps products above 1. Id 0 means that
    // nothing started, so it is not kept.
    VoiceId voice =
        audio->StartVoice(std::move(oneShot), false, VoiceVolume(volumeScale), ObjectName(*this));
    if (voice != 0) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    delayedStart_ = -1;
    paused_ = false;
    AudioSystem* audio = AudioSystem::Current();
    if (audio) {
        audio->StopVoice(clipVoice_);
        for (const OneShot& oneShot : oneShots_) audio->StopVoice(oneShot.voice);
    }
    clipVoice_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    audio->SetVoicePaused(clipVoice_, true);
    for (const OneShot& oneShot : oneShots_) audio->SetVoicePaused(oneShot.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    audio->SetVoicePaused(clipVoice_, false);
    for (const OneShot& oneShot : oneShots_) audio->SetVoicePaused(oneShot.voice, false);
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    // A waiting delayed start already counts as playing, before any voice exists.
    if (delayedStart_ >= 0) return true;
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return false;
    if (audio->IsVoicePlaying(clipVoice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& oneShot) {
        return audio->IsVoicePlaying(oneShot.voice);
    });
}

void AudioSource::OnEnable() {
    // Play on awake gets one chance, at the first enable. Later enables stay silent, even if the
    // clip was missing the first time.
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (delayedStart_ < 0 || paused_ || Time::TimeSinceStart() < delayedStart_) return;
    delayedStart_ = -1;
    if (CanPlay(clip.get())) StartClip();
}

bool AudioSource::CanPlay(const AudioClip* what) const {
    if (!AudioSystem::Current()) {
        Log::Warning("'{0}' cannot play: no engine with audio is running", ObjectName(*this));
        return false;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("'{0}' cannot play: its audio source is disabled or inactive",
                     ObjectName(*this));
        return false;
    }
    if (!what) {
        Log::Warning("'{0}' has no audio clip to play", ObjectName(*this));
        return false;
    }
    return true;
}

// Callers must have passed CanPlay, since the audio system is used here without a null check. The
// old voice is stopped first because its id is about to be overwritten.
void AudioSource::StartClip() {
    AudioSystem* audio = AudioSystem::Current();
    audio->StopVoice(clipVoice_);
    clipVoice_ = audio->StartVoice(clip, loop, VoiceVolume(1.0f), ObjectName(*this));
}

float AudioSource::VoiceVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }

void AudioSource::ApplyVolume() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    audio->SetVoiceVolume(clipVoice_, VoiceVolume(1.0f));
    for (const OneShot& oneShot : oneShots_) {
        audio->SetVoiceVolume(oneShot.voice, VoiceVolume(oneShot.volumeScale));
    }
}

void AudioSource::ForgetFinishedOneShots() {
    AudioSystem* audio = AudioSystem::Current();
    // One-shots are not reported back when they end, so finished ones are dropped before a new one
    // is added; paused voices that have not ended stay.
    std::erase_if(oneShots_,
                  [&](const OneShot& oneShot) { return !audio->IsVoiceAlive(oneShot.voice); });
}

}  // namespace engine
