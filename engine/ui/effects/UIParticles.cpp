/*
 * Simulates and draws short-lived quads. Play resets the state and emits the burst; Update then
 * moves the particles, removes the expired ones, emits the stream and detects the end; Paint
 * rebuilds one mesh from what is left. playing_ covers the whole play, while emitting_ covers only
 * the part that makes new particles.
 */
#include "engine/ui/effects/UIParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

UIParticles::UIParticles(UIParticlesDef def) : Graphic(Color::White(), false), def_(std::move(def)) {}

void UIParticles::OnEnable() {
    if (def_.playOnEnable) Play();
}

void UIParticles::Play() {
    // A fixed seed gives the same random sequence at every play; 0 joins two 32-bit draws into a
    // new 64-bit seed.
    rng_.Seed(def_.seed
                  ? def_.seed
                  : (static_cast<uint64_t>(Random::Global().NextU32()) << 32 | Random::Global().NextU32()));
    particles_.clear();
    playing_ = emitting_ = true;
    time_ = 0;
    owed_ = 0;
    Emit(def_.burst);
}

void UIParticles::Stop(bool clear) {
    emitting_ = false;
    // Without clear, playing_ stays set, so Update lets the remaining particles live out their
    // time and ends the play itself.
    if (clear) {
        particles_.clear();
        playing_ = false;
    }
}

void UIParticles::Emit(int count) {
    const RectTransform* rt = rectTransform();
    const Vec2 centre = rt ? rt->rect().center() : Vec2{};
    for (int i = 0; i < count; ++i) {
        float angle = (def_.direction + rng_.Range(-0.5f, 0.5f) * def_.spread) * kDeg2Rad;
        float speed = rng_.Range(def_.speedMin, def_.speedMax);
        Particle p;
        p.position = centre + rng_.InsideUnitCircle() * def_.emitRadius;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.age = 0;
        // The floor keeps the lifetime above zero, as Paint divides by it.
        p.lifetime = std::max(1e-3f, rng_.Range(def_.lifetimeMin, def_.lifetimeMax));
        p.size = rng_.Range(def_.sizeMin, def_.sizeMax);
        p.rotation = rng_.Range(0.0f, 360.0f);
        p.spin = rng_.Range(def_.spinMin, def_.spinMax);
        particles_.push_back(p);
    }
}

void UIParticles::Update() {
    if (!playing_) return;
    const float dt = def_.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += def_.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Runs before emission, so new particles are first drawn at age 0 where they were made.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        time_ += dt;
        // Counts only the part of the frame within the duration: with duration 1, a step of 0.1
        // from 0.95 emits for 0.05.
        float emitFor = dt - std::max(0.0f, time_ - def_.duration);
        owed_ += def_.rate * std::max(0.0f, emitFor);
        // Whole particles are made now and the fraction carries over, so low rates still work: 30
        // per second over 0.05 s owes 1.5, making 1 and keeping 0.5.
        int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        Emit(due);
        if (time_ >= def_.duration) {
            if (def_.loop) {
                time_ = 0;
                Emit(def_.burst);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) {
        // Cleared before the event, so a handler may call Play and the new play stays under way.
        playing_ = false;
        onFinished.Invoke();
    }
}

void UIParticles::Paint(CanvasPainter& painter, const DrawState& state) {
    if (particles_.empty()) return;
    mesh_.vertices.clear();
    mesh_.indices.clear();
    const Color base = drawColor();
    for (const Particle& p : particles_) {
        float t = Mathf::Clamp01(p.age / p.lifetime);
        float half = p.size * Mathf::LerpUnclamped(1, def_.endSize, t) / 2;
        Color c = base.WithAlpha(base.a * Mathf::LerpUnclamped(1, def_.endAlpha, t));
        float r = p.rotation * kDeg2Rad;
        // Half-edge vectors of the turned square; ay is ax turned a quarter counter-clockwise, so
        // the corners are sums and differences of the two.
        Vec2 ax{std::cos(r) * half, std::sin(r) * half}, ay{-ax.y, ax.x};
        int k = static_cast<int>(mesh_.vertices.size());
        mesh_.vertices.push_back({p.position - ax + ay, {0, 0}, c});
        mesh_.vertices.push_back({p.position + ax + ay, {1, 0}, c});
        mesh_.vertices.push_back({p.position + ax - ay, {1, 1}, c});
        mesh_.vertices.push_back({p.position - ax - ay, {0, 1}, c});
        mesh_.indices.insert(mesh_.indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    painter.DrawMesh(mesh_, def_.texture.get(), state);
}

}  // namespace engine
