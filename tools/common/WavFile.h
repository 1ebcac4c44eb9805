#pragma once
// A 16-bit PCM WAV clip in memory: what the synthesizer and the name speaker write, and what the
// speaker reads back from espeak-ng. Samples are interleaved when there is more than one channel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

class WavFile {
  public:
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    // Reads a PCM 16-bit file; nullopt (with the reason in `error`) for anything else or a broken file.
    // A data chunk that claims more bytes than the file holds (streamed writers) is cut to the file.
    static std::optional<WavFile> Read(const std::string& path, std::string* error = nullptr);
    // Writes through a temporary file and a rename, so a reader never sees half a clip.
    bool Write(const std::string& path) const;

    double Seconds() const;
    // The largest sample magnitude as a fraction of full scale (32768).
    double Peak() const;
};

}  // namespace tools
