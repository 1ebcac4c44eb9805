#pragma once
// Owns and updates every tween of an Engine (reach it with TweenManager::Current()). Once a frame,
// in the Tweens phase, it advances the top-level tweens in creation order: game-time ones by
// Time::deltaTime(), unscaled ones by Time::unscaledDeltaTime(). A tween's first update is the
// first Tweens phase that begins after its creation: one made in Update or a routine this frame
// moves this frame; one made in a tween callback, LateUpdate or later moves from the next frame.
//
// Tweens run on inactive objects unless linked (SetLink) to one with a disable behaviour. Kills,
// completions and creations are safe from inside any callback: a request on a tween that is being
// played (its own callbacks, or those of something it set off) takes effect when its play returns
// (a kill also stops further callbacks of that play at once).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Object;

class TweenManager final : public EngineSystem {
  public:
    TweenManager() = default;
    ~TweenManager() override = default;

    // The current Engine's manager, made on first use.
    static TweenManager& Current();
    // Null when there is no Engine or it has no tweens yet.
    static TweenManager* CurrentOrNull();

    void OnPhase(FramePhase phase) override;

    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    // Top-level tweens and sequences that are alive (paused ones included).
    size_t ActiveCount() const;
    // Grows the pool, so the first `tweens` creations don't allocate.
    void Reserve(size_t tweens);
    // Top-level tweens whose target is `target`; returns how many were found.
    int KillAll(const void* target, bool complete = false);
    int CompleteAll(const void* target, bool withCallbacks = true);

    // ---- for the handles and factories of engine/tween ----
    Tween CreateTween(TweenGetter getter, TweenSetter setter, const TweenValue& start, const TweenValue& end,
                      float duration, bool readStart);
    Tween CreatePunch(TweenGetter getter, TweenSetter setter, const TweenValue& punch, float duration,
                      int vibrato, float elasticity);
    Sequence CreateSequence();
    // Kills the tween at its next update once `object` is destroyed.
    void Guard(const TweenId& id, Object* object);
    detail::TweenNode* Find(const TweenId& id) { return pool_.Find(id.index_, id.generation_); }
    void Kill(const TweenId& id, bool complete);
    void Complete(const TweenId& id, bool withCallbacks);
    void SetPlaying(const TweenId& id, bool playing);
    bool IsPlaying(const TweenId& id);
    // Takes a fresh top-level node into a sequence; false (and a logged error) when it can't be.
    bool Adopt(uint32_t sequence, const TweenId& child);

  private:
    enum class LinkState { Run, Wait, Kill };
    struct Entry {
        uint32_t index;
        uint32_t generation;
    };

    uint32_t Spawn(detail::NodeKind kind);
    LinkState CheckLink(const detail::TweenNode& n) const;
    void Advance(uint32_t index, float delta);
    void CompleteNow(uint32_t index, bool withCallbacks);
    // Runs a play of a root with its requests deferred, then honours them.
    template <typename F>
    void Play(uint32_t index, F&& body);
    void Settle(uint32_t index);
    void Release(uint32_t index, bool runOnKill);
    void ReleaseTree(uint32_t index);
    void Unlist(uint32_t index, uint32_t generation);
    void Compact();
    template <typename F>
    int ForTarget(const void* target, F&& action);

    detail::TweenPool pool_;
    detail::TweenPlayer player_{pool_};
    std::vector<Entry> active_;  // top-level nodes in creation order; stale entries are skipped
    size_t stale_ = 0;
    int scanning_ = 0;  // loops over active_ in progress: entries may be added, not removed
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
