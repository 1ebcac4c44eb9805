#pragma once
// The sound effects: one player for overlapping one-shots (`sortSource`) and one for the single
// replaceable custom sound (`customSource`), both made by the registry's set-up, behind the sound
// switch saved under "SoundState_SaveKey". A plain object; the players are held weakly and a call
// does nothing once its player is gone. Main thread only.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"

namespace Tolvarin::Manager {

class SoundHandler : public Core::Interfaces::ISoundHandler {
  public:
    static constexpr const char* SoundState_SaveKey = "SoundState_SaveKey";
    // A copy of the switch, kept in step with it, in the world of the current Engine.
    static bool IsSoundOn();

    SoundHandler(engine::AudioSource* customSource, engine::AudioSource* sortSource);

    bool SoundOn() const override { return m_SoundOn; }
    void SetSoundOn(bool value) override;
    void PlaySFXByPublicSource(std::string_view name, float volumeScale) override;
    void PlaySFXByPublicSource(std::shared_ptr<const engine::AudioClip> audioClip,
                               float volumeScale) override;
    void PlayCustom(std::string_view name, float volumeScale) override;

  private:
    void Initialize();

    engine::Ref<engine::AudioSource> sortSource;
    engine::Ref<engine::AudioSource> customSource;
    bool m_SoundOn = true;
};

}  // namespace Tolvarin::Manager

DECLARE_SERVICE_TYPE(Tolvarin::Manager::SoundHandler, Tolvarin::Core::Interfaces::ISoundHandler);
