#pragma once
// Turns a WAV or OGG Vorbis file into the mixer's sample format (see AudioClip). WAV goes through
// SDL's loader, Vorbis through libvorbisfile; SDL's audio converter then changes the channel count,
// sample format and rate. Neither needs an open audio device, so the headless build decodes too.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioDecoder {
  public:
    // Interleaved stereo S16 at AudioClip::kSampleRate, or nullopt with `error` saying why.
    static std::optional<std::vector<int16_t>> DecodeFile(const std::string& path, std::string& error);
};

}  // namespace engine
