#pragma once
// The full-screen cover around scene changes: FadeIn covers the screen, FadeOut uncovers it and
// deactivates the cover. The fades run on unscaled time, so they also run at time scale 0, and each
// one first kills the fade still running (without completing it), so the last call decides where
// the cover ends. Lives on the game manager's object for the whole run.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/FadeGroup.h"

class SceneTransition : public engine::Component {
  public:
    enum class State { FadeIn = 0, FadeOut = 1, Fading = 2 };

    // Activates the cover and fades it to opaque over fadeTime seconds (InCubic); then FadeIn.
    void FadeIn(float fadeTime);
    // Fades the cover to transparent over fadeTime seconds (OutCubic); then FadeOut, inactive.
    void FadeOut(float fadeTime);
    // Fading from a call until its fade completes.
    State CurrentState() const { return state; }

  protected:
    void Awake() override;

  private:
    engine::FadeGroup* Group();
    void Fade(float to, float fadeTime, engine::Ease ease, State end);

    engine::Ref<engine::FadeGroup> fadeGroup_;
    engine::Tween fade_;
    State state = State::FadeIn;
    bool reportedMissingGroup_ = false;
};
