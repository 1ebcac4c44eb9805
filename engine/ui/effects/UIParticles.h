#pragma once
// A particle effect drawn on the canvas: textured quads (or plain squares without a texture) thrown
// out from the rectangle's centre, a burst at the start and/or a stream while the effect emits, each
// moving, turning, shrinking and fading over its lifetime, in the rectangle's local space. Playing
// starts when the object is enabled (playOnEnable) or on Play. A play that does not loop finishes when
// emission is over and the last particle has gone: onFinished is raised then, once per play.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/CanvasPainter.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

class Texture;

struct UIParticlesDef {
    std::shared_ptr<Texture> texture{};
    float duration = 1;  // seconds of emission
    bool loop = false;
    int burst = 20;  // particles at the start of every loop
    float rate = 0;  // further particles per second while emitting
    float lifetimeMin = 0.6f, lifetimeMax = 1;
    float speedMin = 300, speedMax = 700;  // canvas units per second
    float direction = 90;                  // degrees, 0 to the right, counter-clockwise
    float spread = 360;                    // degrees of the cone around the direction
    float emitRadius = 0;                  // particles start anywhere in this disc
    float sizeMin = 40, sizeMax = 70;
    float endSize = 0.3f;  // size at the end of a life, as a fraction of the start
    float endAlpha = 0;
    Vec2 gravity{0, -900};
    float spinMin = -180, spinMax = 180;  // degrees per second
    bool playOnEnable = true;
    bool unscaledTime = false;
    uint64_t seed = 0;  // 0: drawn from the engine's random stream at every play
};

class UIParticles : public Graphic {
  public:
    explicit UIParticles(UIParticlesDef def = {});

    const std::shared_ptr<Texture>& texture() const { return def_.texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { def_.texture = std::move(texture); }
    const UIParticlesDef& settings() const { return def_; }
    void SetSettings(const UIParticlesDef& def) { def_ = def; }

    void Play();
    // Stops emitting; with `clear` the particles in flight go too. onFinished is not raised.
    void Stop(bool clear = true);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Event<> onFinished;

    void Paint(CanvasPainter& painter, const DrawState& state) override;
    bool IsRaycastLocationValid(Vec2) const override { return false; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
    };
    void Emit(int count);

    UIParticlesDef def_;
    std::vector<Particle> particles_;
    Rng rng_;
    bool playing_ = false;  // a play under way (emitting or particles left)
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;  // stream particles due but not yet made
    UIMesh mesh_;
};

}  // namespace engine
