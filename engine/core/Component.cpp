/*
 * Forwards a component's calls to its owner object or to the current Engine, which does the
 * lifecycle, routine and destruction work.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the refresh, which compares this flag with the last callback sent to choose
    // between OnEnable and OnDisable.
    enabled_ = enabled;
    Engine::Current().RefreshComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    Engine::Current().routines().Stop(handle);
    // Clears the caller's copy, so it no longer refers to the stopped routine.
    handle = {};
}

void Component::StopAllRoutines() {
    Engine::Current().routines().StopAllOwnedBy(this);
}

void Component::Destroy(Component* component) {
    if (component) Engine::Current().QueueDestroy(component);
}

}  // namespace engine
