#pragma once
// A player of sounds on a scene object: its own clip (play, pause, stop, loop, seek) and any number
// of one-shots on top. Volume and mute apply to both, and are separate: a muted source keeps its
// volume and its place, and so does one at volume 0; both still count as playing. One-shots overlap,
// never interrupt the clip or each other, and take a volume scale above 1 (the mix saturates instead
// of wrapping). Disabling or destroying the source stops everything it plays. Every call is recorded
// by the AudioSystem. Main-thread only.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing (one-shots play on); the same clip again changes nothing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Plays the clip from its start, replacing its own playback; one-shots play on. Without a clip
    // nothing plays. A disabled or inactive source refuses with a warning.
    void Play();
    // Stops the clip and the one-shots.
    void Stop();
    // Holds the clip and the one-shots where they are, until UnPause or Play.
    void Pause();
    void UnPause();
    // The clip is sounding: not paused, stopped or at its end. Muted or at volume 0 it still plays.
    bool isPlaying() const;

    bool loop() const { return loop_; }
    // Takes effect at once, also on a clip already playing.
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Position of the clip in seconds; 0 when it is not playing or paused.
    float time() const;
    // Moves a playing or paused clip to `seconds` (clamped to its length); otherwise only recorded.
    void SetTime(float seconds);

    // Plays `clip` once over whatever is playing, at volume × volumeScale (a scale of 3 triples it).
    // A null clip plays nothing and logs a warning; negative scales count as 0.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

  protected:
    void OnDisable() override;

  private:
    AudioSystem& System() const;
    void StopEverything();
    float gain() const { return mute_ ? 0.0f : volume_; }
    bool RefuseWhileDisabled(const char* call) const;

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace engine
