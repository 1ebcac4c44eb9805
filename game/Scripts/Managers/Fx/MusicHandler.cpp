/*
 * Drives one looping audio source from three inputs: the saved switch, the override and a timed
 * glide. The switch and the override set the volume through ApplyVolume, which first ends a
 * running glide, so the last call wins. Muting goes straight to the source and leaves the volume
 * alone.
 */
#include "game/Scripts/Managers/Fx/MusicHandler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Runtime/SoundSystem/SoundDataSO.h"

namespace Tolvarin::Manager {

using Runtime::SoundSystem::SoundDataSO;

MusicHandler::MusicHandler(engine::AudioSource* longSource) : longSource(longSource) {
    if (longSource)
        longSource->SetLoop(true);
    else
        engine::Log::Error("MusicHandler: built without an audio source; there will be no music");
    Initialize();
}

void MusicHandler::Initialize() {
    // The switch is applied before the clip starts, so a player who turned music off hears nothing
    // at launch: the clip starts at volume 0.
    SetMusicOn(engine::SaveStore::Main().Load<bool>(MusicState_SaveKey, true));
    if (auto clip = SoundDataSO::Instance().GetByName(BGM)) PlayBGMSound(std::move(clip));
}

void MusicHandler::SetMusicOn(bool value) {
    m_MusicOn = value;
    volumeTween.Kill();
    // With the override on, only the choice is stored and saved; it is heard once the override is
    // turned off.
    if (!isOverrideVolume) ApplyVolume(value ? 1.0f : 0.0f);
    engine::SaveStore::Main().Save(MusicState_SaveKey, value);
}

void MusicHandler::SetIsOverrideVolume(bool value) {
    isOverrideVolume = value;
    // With an overridden volume of 0.3, turning the override on gives 0.3, and turning it off
    // gives 1 or 0 by the switch. The stored volume starts at 0, so an override turned on before
    // one is set is silent.
    ApplyVolume(value ? overridedVolume : (m_MusicOn ? 1.0f : 0.0f));
}

void MusicHandler::ApplyVolume(float volume) {
    volumeTween.Kill();
    if (auto* source = longSource.Get()) source->SetVolume(volume);
}

void MusicHandler::PlayBGMSound(std::shared_ptr<const engine::AudioClip> audioClip) {
    auto* source = longSource.Get();
    if (!source || source->clip() == audioClip) return;
    source->SetClip(std::move(audioClip));
    source->Play();
}

void MusicHandler::StopBackGroundMusic() {
    MuteBGMVolume(true);
}

void MusicHandler::PlayBackGroundMusic() {
    MuteBGMVolume(false);
}

void MusicHandler::MuteBGMVolume(bool isMute) {
    if (auto* source = longSource.Get()) source->SetMute(isMute);
}

void MusicHandler::SetBGMVolume(float volume) {
    auto* source = longSource.Get();
    if (!m_MusicOn || !source) return;
    volumeTween.Kill();
    volumeTween = engine::Tweens::To(source, &engine::AudioSource::volume, &engine::AudioSource::SetVolume,
                                     volume, kVolumeGlideSeconds);
}

}  // namespace Tolvarin::Manager
