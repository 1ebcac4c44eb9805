#pragma once
// A named factory for an object hierarchy (what a saved object is elsewhere). Each copy is a fresh
// build named exactly as the template; its components wake up only after the whole copy is built,
// and a copy whose root was built inactive wakes at its first activation.

#include <functional>
#include <string>

namespace engine {

class SceneObject;
class Transform;

class Template {
  public:
    // Builds the root (named `name`, under `parent`) and everything below it.
    using Build = std::function<SceneObject*(Transform* parent, const std::string& name)>;

    Template() = default;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }

    SceneObject* Instantiate(Transform* parent = nullptr) const;
    template <typename T>
    T* Instantiate(Transform* parent = nullptr) const;

  private:
    std::string name_;
    Build build_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <typename T>
T* Template::Instantiate(Transform* parent) const {
    SceneObject* obj = Instantiate(parent);
    return obj ? obj->GetComponent<T>() : nullptr;
}
}  // namespace engine
