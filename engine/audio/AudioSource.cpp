/*
 * Keeps a source's settings and turns each call into a record plus a voice operation on the
 * AudioSystem. The source holds no voices itself: the system finds them by InstanceId, so position
 * and playing state are read back from there. Settings live here as well, so they apply to the
 * next Play even when nothing sounds now.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// A source destroyed without being disabled first (engine tear-down) leaves no voice behind either.
AudioSource::~AudioSource() {
    StopEverything();
}

void AudioSource::OnDisable() {
    StopEverything();
}

void AudioSource::StopEverything() {
    // Runs during tear-down too, so it looks up the engine and the system through the calls that
    // can yield null, unlike System().
    if (auto* engine = Engine::CurrentOrNull())
        if (auto* system = engine->FindSystem<AudioSystem>()) system->StopAll(InstanceId());
}

AudioSystem& AudioSource::System() const {
    return Engine::Current().GetSystem<AudioSystem>();
}

// Returns true when the call must be dropped. Callers ask before recording, so a refused call
// leaves no event.
bool AudioSource::RefuseWhileDisabled(const char* call) const {
    if (isActiveAndEnabled()) return false;
    Log::Warning("AudioSource '{}': {} ignored, the source is disabled or inactive", name(), call);
    return true;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Recorded before the comparison, so setting the same clip again still shows up, and before
    // the move empties the pointer.
    System().Record(*this, "Clip", clip.get(), 0, false);
    if (clip == clip_) return;
    clip_ = std::move(clip);
    System().StopClip(InstanceId());
}

void AudioSource::Play() {
    if (RefuseWhileDisabled("Play")) return;
    auto& system = System();
    system.Record(*this, "Play", clip_.get(), volume_, loop_);
    // Also releases one-shots held by an earlier Pause, since the flag is set on every voice of
    // this source.
    system.SetPaused(InstanceId(), false);
    if (clip_)
        system.StartClip(InstanceId(), clip_, gain(), loop_);
    else
        system.StopClip(InstanceId());
}

void AudioSource::Stop() {
    System().Record(*this, "Stop", clip_.get(), 0, false);
    System().StopAll(InstanceId());
}

void AudioSource::Pause() {
    System().Record(*this, "Pause", clip_.get(), 0, false);
    System().SetPaused(InstanceId(), true);
}

void AudioSource::UnPause() {
    System().Record(*this, "UnPause", clip_.get(), 0, false);
    System().SetPaused(InstanceId(), false);
}

bool AudioSource::isPlaying() const {
    return System().ClipPlaying(InstanceId());
}

void AudioSource::SetLoop(bool loop) {
    System().Record(*this, "Loop", clip_.get(), 0, loop);
    loop_ = loop;
    System().SetLoop(InstanceId(), loop);
}

void AudioSource::SetVolume(float volume) {
    // NaN needs its own case because clamp would let it through into the mix.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    System().Record(*this, "Volume", clip_.get(), volume_, mute_);
    System().SetGain(InstanceId(), gain());
}

void AudioSource::SetMute(bool mute) {
    System().Record(*this, "Mute", clip_.get(), volume_, mute);
    mute_ = mute;
    // The volume itself is untouched, so unmuting brings back the old gain.
    System().SetGain(InstanceId(), gain());
}

float AudioSource::time() const {
    return static_cast<float>(System().ClipPosition(InstanceId())) / AudioClip::kSampleRate;
}

void AudioSource::SetTime(float seconds) {
    System().Record(*this, "Time", clip_.get(), seconds, false);
    if (!clip_ || std::isnan(seconds)) return;
    // Rounds to the nearest frame: 1.5 s becomes 66150.
    double frame = std::round(std::clamp(seconds, 0.0f, clip_->length()) * double(AudioClip::kSampleRate));
    System().Seek(InstanceId(), static_cast<size_t>(frame));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (RefuseWhileDisabled("PlayOneShot")) return;
    float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    System().Record(*this, "PlayOneShot", clip.get(), scale, mute_);
    if (!clip) {
        Log::Debug("AudioSource '{}': PlayOneShot without a clip plays nothing", name());
        return;
    }
    // Scale and gain travel apart, so later volume or mute changes still reach a sounding
    // one-shot. Scale 3 at volume 0.5 mixes at 1.5.
    System().AddOneShot(InstanceId(), std::move(clip), scale, gain());
}

}  // namespace engine
