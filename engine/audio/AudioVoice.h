#pragma once
// One sound being played: a source's own clip or one of its one-shots. The AudioSystem owns the voices;
// the mixer advances them on the audio thread, under the system's lock.

#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    int sourceId = 0;      // the InstanceId of the AudioSource that started it
    bool oneShot = false;  // false: the source's own clip (at most one per source)
    size_t position = 0;   // the next frame to play
    float scale = 1;       // a one-shot's volume scale; may exceed 1
    float sourceGain = 1;  // the source's volume, or 0 while it is muted
    bool loop = false;
    bool paused = false;
    bool finished = false;  // reached the end; removed on the main thread
};

}  // namespace engine
