#pragma once
// A self-managing pool of copies of a template object. The template is an object carrying a
// PoolSupporter whose `pref` builds the copies (each copy carries a PoolSupporter too); Spawn on the
// template hands out a parked copy of it (the oldest) or builds a new one. A copy may return itself
// `timer` seconds of game time after each activation. Parked copies wait, inactive, under the pool
// root "Brasko Pool", which survives scene loads. Templates keep separate pools, keyed by the
// template's instance id.
//
// The pools hold weak handles: a parked copy destroyed by someone else is skipped, never handed out.
// ResetPool destroys the parked copies. Main thread only; the pools live in the current Engine's world.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"

class PoolSupporter : public engine::Component {
  public:
    static constexpr const char* kPoolRootName = "Brasko Pool";

    // On the template: what builds a copy (its root must carry a PoolSupporter).
    engine::Template pref;
    float timer = 1;            // seconds of game time before an automatic return
    bool autoReturn = true;     // return `timer` seconds after each activation
    bool enablePooling = true;  // off: every Spawn builds a copy and a return destroys it
    int poolingID = 0;          // the pool this copy belongs to
    bool inPool = false;        // parked

    // On the template. Hands out a copy, active, under `parent` when pooling is off and under the
    // pool root when it is on; null (logged) when `pref` builds no PoolSupporter.
    PoolSupporter* Spawn(engine::Transform* parent = nullptr);
    PoolSupporter* Spawn(engine::Vec3 newPosition);
    PoolSupporter* Spawn(engine::Vec3 newPosition, float rotationDegrees);
    PoolSupporter* Spawn(engine::Transform* parent, engine::Vec3 newPosition);

    // On a copy: stops its routines and returns it.
    void ToPool();
    // On a copy: parks it (a second return does nothing), or destroys it when pooling is off.
    void ReturnToPool();
    // On a copy: makes it a member of pool `id` and moves it under the pool root.
    void SetPoolingID(int id);

    // Destroys every parked copy and forgets every pool.
    static void ResetPool();
    // Returns every copy in use (a snapshot taken at the call).
    static void AllObjectReturnPool();
    // A pool for `id` holds at least one parked copy that still exists.
    static bool PoolAvailable(int id);
    // Copies in use (and enabled templates) in order of enabling.
    static int OutCount();

  protected:
    // Called on a copy each time it is handed out.
    virtual void OnPreSpawn() {}

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine AutoReturn();

    bool hasPool_ = false;
};
