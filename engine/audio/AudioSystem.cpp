/*
 * Holds the voices of all sources in one list, which the main thread edits and the mix reads and
 * advances under the same mutex. Sources add, change and remove voices by id; Mix moves positions
 * and marks voices finished; the next FrameStart removes the finished ones. Time comes from the
 * device callback when a device is open and from the frame clock otherwise, and both routes go
 * through the same Mix.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() {
    AudioClip::RegisterLoader();
}

AudioSystem::~AudioSystem() {
    // The callback uses this object's mutex and voices, so it has to be stopped before the members
    // are destroyed.
    CloseDevice();
}

// ---- device --------------------------------------------------------------------------------------

bool AudioSystem::OpenDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no sound output ({}); the game goes on without sound", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    // Frames per callback: 1024 / 44100 is about 23 ms of sound.
    want.samples = 1024;
    want.callback = &AudioSystem::DeviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so Mix always sees this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::Warning("Audio: no audio device ({}); the game goes on without sound", SDL_GetError());
        // Balances the SDL_InitSubSystem above. CloseDevice does nothing without a device, so this
        // path must do it itself.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    devicePaused_ = false;
    // SDL opens devices paused; the callback starts with this call.
    SDL_PauseAudioDevice(device_, 0);
    Log::Info("Audio: playing through the '{}' driver", SDL_GetCurrentAudioDriver());
    return true;
}

void AudioSystem::CloseDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // returns once the callback can no longer run
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL gives the length in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
void AudioSystem::DeviceCallback(void* self, uint8_t* stream, int length) {
    static_cast<AudioSystem*>(self)->Mix(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float)));
}

void AudioSystem::Mix(std::span<float> out) {
    // Held for the whole mix, because the limiter's gain and the peak change along with the
    // voices. Main-thread calls that take the lock wait until the buffer is done.
    std::lock_guard lock(mutex_);
    AudioMixer::Mix(voices_, out, &limiter_);
    for (float sample : out) outputPeak_ = std::max(outputPeak_, std::fabs(sample));
}

float AudioSystem::outputPeak() const {
    std::lock_guard lock(mutex_);
    return outputPeak_;
}

void AudioSystem::ResetOutputPeak() {
    std::lock_guard lock(mutex_);
    outputPeak_ = 0;
}

// ---- the frame -----------------------------------------------------------------------------------

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::FrameStart) return;
    if (device_) {
        bool paused = Engine::Current().paused();
        // Calls SDL only when the state changes, not on every frame. While the device is paused
        // the callback gets no turn, so the voices keep their places.
        if (paused != devicePaused_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
        devicePaused_ = paused;
    } else {
        AdvanceWithoutDevice();
    }
    // Mix only marks voices finished. Erasing them here keeps the release of their clips off the
    // audio thread.
    RemoveVoices([](const AudioVoice& v) { return v.finished; });
}

void AudioSystem::AdvanceWithoutDevice() {
    // The fraction is carried over so that rounding does not make playback drift. At 1/144 s a
    // frame owes 306.25 audio frames: 306 are mixed, and the carried quarters add one more on
    // every fourth frame.
    pendingFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * AudioClip::kSampleRate;
    auto frames = static_cast<size_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    // The whole frames were already subtracted, so time that passes with no voices is dropped and
    // a voice started later does not jump ahead.
    if (frames == 0 || voices_.empty()) return;
    scratch_.resize(frames * AudioClip::kChannels);
    Mix(scratch_);
}

// ---- the record ----------------------------------------------------------------------------------

void AudioSystem::Record(const AudioSource& source, const char* name, const AudioClip* clip, float value,
                         bool flag) {
    // Drops the oldest event once 512 are held, so the newest always fits.
    if (events_.size() == kKeptEvents) events_.pop_front();
    // Both names are copied as strings, so an event stays readable after its source or clip is
    // gone.
    events_.push_back(AudioEvent{name, source.InstanceId(), source.sceneObject()->name(),
                                 clip ? clip->name() : std::string(), value, flag, Time::frameCount()});
}

bool AudioSystem::IsPlaying(std::string_view clipName) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const AudioVoice& v) {
        // A finished voice can stay in the list until the next FrameStart, so the flag is tested
        // as well as presence.
        return !v.oneShot && !v.paused && !v.finished && v.clip->name() == clipName;
    });
}

bool AudioSystem::IsLooping(std::string_view clipName) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const AudioVoice& v) {
        return !v.oneShot && !v.paused && !v.finished && v.loop && v.clip->name() == clipName;
    });
}

int AudioSystem::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return !v.finished; }));
}

// ---- voices --------------------------------------------------------------------------------------

template <typename Match>
void AudioSystem::RemoveVoices(Match match) {
    // Clips are released after the lock, so the audio thread never waits on freeing one.
    std::vector<AudioVoice> removed;
    {
        std::lock_guard lock(mutex_);
        // Moves the matches to the back and keeps the order of the rest, so one erase removes them
        // all.
        auto keep = std::stable_partition(voices_.begin(), voices_.end(), [&](auto& v) { return !match(v); });
        removed.assign(std::make_move_iterator(keep), std::make_move_iterator(voices_.end()));
        voices_.erase(keep, voices_.end());
    }
}

// Takes no lock: the caller must hold mutex_, which is not recursive, so locking here as well
// would deadlock. The pointer is good only while that lock is held, because adding or removing
// voices can move the elements.
AudioVoice* AudioSystem::FindClipVoice(int sourceId) {
    for (auto& v : voices_)
        if (v.sourceId == sourceId && !v.oneShot) return &v;
    return nullptr;
}

const AudioVoice* AudioSystem::FindClipVoice(int sourceId) const {
    return const_cast<AudioSystem*>(this)->FindClipVoice(sourceId);
}

void AudioSystem::StartClip(int sourceId, std::shared_ptr<const AudioClip> clip, float gain, bool loop) {
    // Must come before the lock below, since StopClip takes the same mutex. It also keeps each
    // source to one clip voice, which FindClipVoice counts on when it returns the first match.
    StopClip(sourceId);
    AudioVoice voice{std::move(clip), sourceId, /*oneShot=*/false};
    voice.sourceGain = gain;
    voice.loop = loop;
    std::lock_guard lock(mutex_);
    voices_.push_back(std::move(voice));
}

// Nothing is removed first, so one source can have many of these sounding at once, even of the
// same clip.
void AudioSystem::AddOneShot(int sourceId, std::shared_ptr<const AudioClip> clip, float scale, float gain) {
    AudioVoice voice{std::move(clip), sourceId, /*oneShot=*/true};
    voice.scale = scale;
    voice.sourceGain = gain;
    std::lock_guard lock(mutex_);
    voices_.push_back(std::move(voice));
}

void AudioSystem::StopClip(int sourceId) {
    RemoveVoices([sourceId](const AudioVoice& v) { return v.sourceId == sourceId && !v.oneShot; });
}

void AudioSystem::StopAll(int sourceId) {
    RemoveVoices([sourceId](const AudioVoice& v) { return v.sourceId == sourceId; });
}

void AudioSystem::SetPaused(int sourceId, bool paused) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.sourceId == sourceId) v.paused = paused;
}

void AudioSystem::SetGain(int sourceId, float gain) {
    std::lock_guard lock(mutex_);
    // Changes only the source's share of the gain; a one-shot's own scale stays, and the mixer
    // multiplies the two.
    for (auto& v : voices_)
        if (v.sourceId == sourceId) v.sourceGain = gain;
}

void AudioSystem::SetLoop(int sourceId, bool loop) {
    std::lock_guard lock(mutex_);
    // Switching loop on does not revive a voice that has already finished, because Mix skips it.
    if (auto* v = FindClipVoice(sourceId)) v->loop = loop;
}

void AudioSystem::Seek(int sourceId, size_t frame) {
    std::lock_guard lock(mutex_);
    if (auto* v = FindClipVoice(sourceId); v && !v->finished)
        v->position = std::min(frame, v->clip->frames());
}

bool AudioSystem::ClipPlaying(int sourceId) const {
    std::lock_guard lock(mutex_);
    const auto* v = FindClipVoice(sourceId);
    return v && !v->paused && !v->finished;
}

size_t AudioSystem::ClipPosition(int sourceId) const {
    std::lock_guard lock(mutex_);
    const auto* v = FindClipVoice(sourceId);
    // A paused voice still reports its place; a finished or absent one reads as 0.
    return v && !v->finished ? v->position : 0;
}

}  // namespace engine
