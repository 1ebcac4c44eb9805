#pragma once
// A sound decoded into memory, in the one format the mixer plays: 44.1 kHz interleaved stereo, signed
// 16 bit. Clips are immutable and shared: sources and the voices playing them hold shared pointers.
// `Resources::Load<AudioClip>("Sounds/BGM")` finds "Sounds/BGM.wav" or ".ogg" once the AudioSystem
// exists (it registers the loader); a missing file reads as null.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // `samples` is interleaved stereo at kSampleRate; a trailing half frame is dropped.
    AudioClip(std::string name, std::vector<int16_t> samples);

    // Decodes a WAV or OGG Vorbis file (told apart by content, not extension) and converts it to the
    // mixer's format; the clip is named after the file without folder and extension. Null when the
    // file cannot be read or decoded; the reason is logged at debug level.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    // Makes Resources::Load<AudioClip> decode ".wav" and ".ogg" files. Idempotent.
    static void RegisterLoader();

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / kChannels; }
    // Length in seconds.
    float length() const { return static_cast<float>(frames()) / kSampleRate; }

  private:
    std::string name_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
