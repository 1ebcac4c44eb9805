#pragma once
// The sound-effect service: one-shots by sound key or by clip, and the player's sound switch.
// Registered in the global registry.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Core::Interfaces {

class ISoundHandler {
  public:
    virtual ~ISoundHandler() = default;

    virtual bool SoundOn() const = 0;
    // Saved at once; off silences every effect below.
    virtual void SetSoundOn(bool value) = 0;
    // Plays the clip of sound key `name` once, over any other effect, at `volumeScale` (above 1
    // is louder). A key without a clip plays nothing.
    virtual void PlaySFXByPublicSource(std::string_view name, float volumeScale) = 0;
    virtual void PlaySFXByPublicSource(std::shared_ptr<const engine::AudioClip> audioClip,
                                       float volumeScale) = 0;
    // Replaces whatever the custom player plays with the clip of `name`, at volume `volumeScale`.
    virtual void PlayCustom(std::string_view name, float volumeScale) = 0;
};

}  // namespace Tolvarin::Core::Interfaces

DECLARE_SERVICE_TYPE(Tolvarin::Core::Interfaces::ISoundHandler);
