#pragma once
// The background-music service: the player's music switch and a volume override that, while on,
// stands in for the switch's volume. Registered in the global registry.

#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Core::Interfaces {

class IMusicHandler {
  public:
    virtual ~IMusicHandler() = default;

    virtual bool MusicOn() const = 0;
    // Saved at once. Off keeps the music playing at volume 0, so switching on resumes it in place.
    virtual void SetMusicOn(bool value) = 0;
    virtual bool IsOverrideVolume() const = 0;
    // On: the music plays at OverridedVolume whatever the switch says; off: back to the switch.
    virtual void SetIsOverrideVolume(bool value) = 0;
    virtual float OverridedVolume() const = 0;
    // Stored only; it takes effect at the next SetIsOverrideVolume.
    virtual void SetOverridedVolume(float value) = 0;
};

}  // namespace Tolvarin::Core::Interfaces

DECLARE_SERVICE_TYPE(Tolvarin::Core::Interfaces::IMusicHandler);
