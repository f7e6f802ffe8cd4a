/*
 * Plays a clip on the application's media player when the pointer event that happened is the one
 * chosen as the trigger. Each pointer handler hands its own trigger value to PlayOn, which lets
 * just the matching one through.
 */
#include "framework/sound/UIPlaySound.h"

#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/sound/MediaPlayerBase.h"

namespace framework {

void UIPlaySound::OnPointerClick(engine::PointerEventData&) { PlayOn(Trigger::OnClick); }
void UIPlaySound::OnPointerDown(engine::PointerEventData&) { PlayOn(Trigger::OnPress); }
void UIPlaySound::OnPointerUp(engine::PointerEventData&) { PlayOn(Trigger::OnRelease); }
void UIPlaySound::OnPointerExit(engine::PointerEventData&) { PlayOn(Trigger::OnPointerOut); }
void UIPlaySound::OnPointerEnter(engine::PointerEventData&) { PlayOn(Trigger::OnPointerOver); }

void UIPlaySound::PlayOn(Trigger happened) {
    if (happened == trigger) PlaySound();
}

void UIPlaySound::PlaySound() {
    MediaPlayerBase* player = EntryPointBase::MediaPlayer();
    if (!player) {
        engine::Log::Warning("UIPlaySound on '{0}': there is no media player to play on",
                             GetGameObject()->Name());
        return;
    }
    // Everything else on the player is stopped first, and the clip does not loop. The log line
    // below is written even when the player is muted.
    player->PlaySound(audioClip, true, false);
    engine::Log::Info("Play sound");
}

}  // namespace framework
