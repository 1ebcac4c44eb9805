#pragma once
// Base of everything a Ref can point at (scene objects, transforms, components). Each live object
// holds a slot in the handle table; destroying it bumps the slot's generation, so every Ref to it
// reads empty from then on.

#include <cstdint>

namespace engine {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique per object for the whole run; never reused.
    int InstanceId() const { return instanceId_; }

    uint32_t HandleIndex() const { return handleIndex_; }
    uint32_t HandleGeneration() const { return handleGeneration_; }

    // True for an object whose generation matches (it has not been destroyed).
    static bool IsAlive(uint32_t index, uint32_t generation);

  private:
    int instanceId_;
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
};

}  // namespace engine
