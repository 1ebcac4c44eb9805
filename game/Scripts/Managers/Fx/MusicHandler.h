#pragma once
// The background music: one looping player (made by the registry's set-up) and the music switch,
// saved under "MusicState_SaveKey". Building it applies the saved switch and starts the "BGM" clip
// of the sound table, so the music begins while the global registry is set up. The switch and the
// override only move the volume: the music never stops, and muting (StopBackGroundMusic) is a
// separate flag. A plain object; the player is held weakly and every call does nothing once it is
// gone. Main thread only.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Managers/Fx/IMusicHandler.h"
#include "game/Scripts/Runtime/SoundSystem/SoundKeynameAttribute.h"

namespace Tolvarin::Manager {

class MusicHandler : public Core::Interfaces::IMusicHandler {
  public:
    static constexpr const char* MusicState_SaveKey = "MusicState_SaveKey";
    SOUND_KEYNAME(BGM);

    explicit MusicHandler(engine::AudioSource* longSource);

    bool MusicOn() const override { return m_MusicOn; }
    void SetMusicOn(bool value) override;
    bool IsOverrideVolume() const override { return isOverrideVolume; }
    void SetIsOverrideVolume(bool value) override;
    float OverridedVolume() const override { return overridedVolume; }
    void SetOverridedVolume(float value) override { overridedVolume = value; }

    // Makes `audioClip` the music and starts it; the clip already current is left playing where it is.
    void PlayBGMSound(std::shared_ptr<const engine::AudioClip> audioClip);
    void StopBackGroundMusic();
    void PlayBackGroundMusic();
    void MuteBGMVolume(bool isMute);
    // With the music on, glides the volume to `volume` over 1.5 s of game time. A later switch or
    // override change ends the glide, so it can never bring back music the player turned off.
    void SetBGMVolume(float volume);

    static constexpr float kVolumeGlideSeconds = 1.5f;

  private:
    void Initialize();
    void ApplyVolume(float volume);

    engine::Ref<engine::AudioSource> longSource;
    bool m_MusicOn = true;
    bool isOverrideVolume = false;
    float overridedVolume = 0;
    engine::Tween volumeTween;
};

}  // namespace Tolvarin::Manager

DECLARE_SERVICE_TYPE(Tolvarin::Manager::MusicHandler, Tolvarin::Core::Interfaces::IMusicHandler);
