#pragma once
// One call made on an AudioSource, as the AudioSystem records it for tests and play logs.

#include <cstdint>
#include <string>

namespace engine {

struct AudioEvent {
    // "Play", "Stop", "Pause", "UnPause", "PlayOneShot", "Clip", "Loop", "Volume", "Mute" or "Time".
    std::string name;
    int sourceId = 0;    // the source's InstanceId (several sources may share an object name)
    std::string source;  // the source's object name
    std::string clip;    // the clip concerned, empty for none: the new one for "Clip"
    float value = 0;     // Play, Volume, Mute: the volume; PlayOneShot: the scale; Time: seconds
    bool flag = false;   // Loop, Mute: the new flag; Play: whether it loops; Volume, PlayOneShot: muted
    int64_t frame = 0;   // Time::frameCount() at the call
};

}  // namespace engine
