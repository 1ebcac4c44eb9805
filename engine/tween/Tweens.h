#pragma once
// Making tweens: the library's entry points. Every tween goes from a start to an end value over
// `duration` seconds (game time unless SetUnscaled), with the default ease, once, starting at its
// first update (see TweenManager for when that is).
//
//   Tweens::To(getter, setter, end, duration)       from the value read when it starts
//   Tweens::FromTo(setter, start, end, duration)    from a given value
//   Tweens::Punch(getter, setter, punch, duration)  shakes towards `punch` and ends where it started
//
// The value type is the getter's (so `To(getter, setter, 0, d)` on a float property means 0.0f); for
// FromTo it is the type of `start` and `end`. Each has a form taking an engine object first: the getter and
// setter then receive the object
// (`T(O&)`, `void(O&, T)`; member function pointers work), the object becomes the tween's target,
// and the tween is killed at its next update once the object is destroyed. One-line shortcuts for
// a property build on that form:
//
//   Tween Fade(FadeGroup* g, float to, float d) { return Tweens::To(g, &FadeGroup::alpha,
//   &FadeGroup::SetAlpha, to, d); }
//
// Callables keep their captures inline (kInplaceFunctionCapacity bytes; 16 fewer in the object
// form), so making a tween never allocates once the pool is warm.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"

namespace engine::Tweens {

namespace wrap {

// The type a getter reads; the tween's value type wherever there is a getter.
template <typename Get, typename... Args>
using Value = std::decay_t<std::invoke_result_t<Get, Args...>>;

template <typename T, typename Get>
TweenGetter Getter(Get&& get) {
    return [g = std::forward<Get>(get)]() mutable {
        return TweenTraits<T>::Pack(static_cast<T>(std::invoke(g)));
    };
}
template <typename T, typename Set>
TweenSetter Setter(Set&& set) {
    return [s = std::forward<Set>(set)](const TweenValue& v) mutable {
        std::invoke(s, TweenTraits<T>::Unpack(v));
    };
}
template <typename T, typename O, typename Get>
TweenGetter Getter(O* object, Get&& get) {
    return [ref = Ref<O>(object), g = std::forward<Get>(get)]() mutable {
        O* o = ref.Get();
        return o ? TweenTraits<T>::Pack(static_cast<T>(std::invoke(g, *o))) : TweenValue{};
    };
}
template <typename T, typename O, typename Set>
TweenSetter Setter(O* object, Set&& set) {
    return [ref = Ref<O>(object), s = std::forward<Set>(set)](const TweenValue& v) mutable {
        if (O* o = ref.Get()) std::invoke(s, *o, TweenTraits<T>::Unpack(v));
    };
}
template <typename O>
Tween Bind(Tween t, O* object) {
    TweenManager::Current().Guard(t, object);
    return t.SetTarget(object);
}

}  // namespace wrap

template <typename Get, typename Set, typename T = wrap::Value<Get&>>
requires TweenableValue<T> && std::invocable<Set&, T> Tween To(Get&& getter, Set&& setter,
                                                               std::type_identity_t<T> end, float duration) {
    return TweenManager::Current().CreateTween(wrap::Getter<T>(std::forward<Get>(getter)),
                                               wrap::Setter<T>(std::forward<Set>(setter)), {},
                                               TweenTraits<T>::Pack(end), duration, true);
}

template <TweenableValue T, typename Set>
requires std::invocable<Set&, T> Tween FromTo(Set&& setter, T start, T end, float duration) {
    return TweenManager::Current().CreateTween(nullptr, wrap::Setter<T>(std::forward<Set>(setter)),
                                               TweenTraits<T>::Pack(start), TweenTraits<T>::Pack(end),
                                               duration, false);
}

// `vibrato`: swings per second (at least one); `elasticity` 0..1: how far the swings back go past
// the start (0 never, 1 as far as the punch). Linear ease unless set.
template <typename Get, typename Set, typename T = wrap::Value<Get&>>
requires PunchableValue<T> && std::invocable<Set&, T> Tween Punch(Get&& getter, Set&& setter,
                                                                  std::type_identity_t<T> punch,
                                                                  float duration, int vibrato = 10,
                                                                  float elasticity = 1) {
    return TweenManager::Current().CreatePunch(wrap::Getter<T>(std::forward<Get>(getter)),
                                               wrap::Setter<T>(std::forward<Set>(setter)),
                                               TweenTraits<T>::Pack(punch), duration, vibrato, elasticity);
}

template <typename O, typename Get, typename Set, typename T = wrap::Value<Get&, O&>>
requires std::derived_from<O, Object> && TweenableValue<T> && std::invocable<Set&, O&, T> Tween
To(O* object, Get&& getter, Set&& setter, std::type_identity_t<T> end, float duration) {
    return wrap::Bind(TweenManager::Current().CreateTween(wrap::Getter<T>(object, std::forward<Get>(getter)),
                                                          wrap::Setter<T>(object, std::forward<Set>(setter)),
                                                          {}, TweenTraits<T>::Pack(end), duration, true),
                      object);
}

template <TweenableValue T, typename O, typename Set>
requires std::derived_from<O, Object> && std::invocable<Set&, O&, T> Tween FromTo(O* object, Set&& setter,
                                                                                  T start, T end,
                                                                                  float duration) {
    return wrap::Bind(TweenManager::Current().CreateTween(
                          nullptr, wrap::Setter<T>(object, std::forward<Set>(setter)),
                          TweenTraits<T>::Pack(start), TweenTraits<T>::Pack(end), duration, false),
                      object);
}

template <typename O, typename Get, typename Set, typename T = wrap::Value<Get&, O&>>
requires std::derived_from<O, Object> && PunchableValue<T> && std::invocable<Set&, O&, T> Tween
Punch(O* object, Get&& getter, Set&& setter, std::type_identity_t<T> punch, float duration, int vibrato = 10,
      float elasticity = 1) {
    return wrap::Bind(
        TweenManager::Current().CreatePunch(wrap::Getter<T>(object, std::forward<Get>(getter)),
                                            wrap::Setter<T>(object, std::forward<Set>(setter)),
                                            TweenTraits<T>::Pack(punch), duration, vibrato, elasticity),
        object);
}

// An empty sequence to build with Append, Join, Insert, intervals and callbacks.
Sequence NewSequence();

// The top-level tweens and sequences with this target (nested ones go with their sequence).
// Returns how many there were. Safe from inside any tween callback.
int KillAll(const void* target, bool complete = false);
int CompleteAll(const void* target, bool withCallbacks = true);

// The ease new tweens get (OutQuad until changed; per Engine).
void SetDefaultEase(Ease ease);
Ease DefaultEase();

}  // namespace engine::Tweens
