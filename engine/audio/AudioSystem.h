#pragma once
// The engine's audio: owns every voice (the sources' clips and their one-shots), mixes them, and
// records every call made on a source. Reached with Engine::Current().GetSystem<AudioSystem>();
// making it registers the AudioClip loader with Resources.
//
// The window backend calls OpenDevice, and SDL's audio thread then pulls Mix. Without a device (the
// headless build, or a machine without sound) nothing is heard, but each frame still advances the
// voices by its unscaled time, so positions, ends and loops behave the same. Audio is not on game
// time: a time scale of 0 does not stop it; a paused application (Engine::SetPaused) does.
// Everything but Mix is main-thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioLimiter.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
  public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Opens the default output device. False, after one warning, when there is none: the game goes
    // on without sound. Calling it again while open does nothing.
    bool OpenDevice();
    void CloseDevice();
    bool deviceOpen() const { return device_ != 0; }

    // Mixes the next out.size() / 2 frames of every voice (interleaved stereo float at
    // AudioClip::kSampleRate) and advances them: the device callback. Tests call it directly,
    // without a device, to check what would be heard. Safe from any thread.
    void Mix(std::span<float> out);
    // The loudest sample mixed since the start or the last reset (full scale is 1): a meter for
    // checking the mix's headroom. The mix runs through a master limiter (AudioLimiter).
    float outputPeak() const;
    void ResetOutputPeak();

    // The calls made on any source, in call order: the latest kKeptEvents, so long play stays flat.
    const std::deque<AudioEvent>& events() const { return events_; }
    static constexpr size_t kKeptEvents = 512;
    void ClearEvents() { events_.clear(); }
    // Whether some source is playing (and looping) a clip of this name as its own clip, muted or
    // not; one-shots do not count.
    bool IsPlaying(std::string_view clipName) const;
    bool IsLooping(std::string_view clipName) const;
    // Voices not yet finished, one-shots and paused ones included.
    int VoiceCount() const;

    void OnPhase(FramePhase phase) override;

  private:
    friend class AudioSource;

    // The voice control a source uses, by its InstanceId.
    void Record(const AudioSource& source, const char* name, const AudioClip* clip, float value, bool flag);
    void StartClip(int sourceId, std::shared_ptr<const AudioClip> clip, float gain, bool loop);
    void AddOneShot(int sourceId, std::shared_ptr<const AudioClip> clip, float scale, float gain);
    void StopClip(int sourceId);
    void StopAll(int sourceId);
    void SetPaused(int sourceId, bool paused);
    void SetGain(int sourceId, float gain);
    void SetLoop(int sourceId, bool loop);
    void Seek(int sourceId, size_t frame);
    // The source's own clip: playing (not paused, not finished), and its position in frames.
    bool ClipPlaying(int sourceId) const;
    size_t ClipPosition(int sourceId) const;

    AudioVoice* FindClipVoice(int sourceId);
    const AudioVoice* FindClipVoice(int sourceId) const;
    template <typename Match>
    void RemoveVoices(Match match);
    void AdvanceWithoutDevice();
    static void DeviceCallback(void* self, uint8_t* stream, int length);

    mutable std::mutex mutex_;  // guards voices_ against the audio thread
    std::vector<AudioVoice> voices_;
    std::deque<AudioEvent> events_;
    uint32_t device_ = 0;
    bool devicePaused_ = false;
    double pendingFrames_ = 0;  // frames owed to the voices by the clock, without a device
    std::vector<float> scratch_;
    AudioLimiter limiter_;
    float outputPeak_ = 0;
};

}  // namespace engine
