#pragma once
// A loaded scene: a name and its root objects in order. The engine holds the active scene and one
// extra scene for objects that survive scene loads.

#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Root objects, then their descendants, whose name matches exactly; or null.
    SceneObject* Find(const std::string& name) const;

  private:
    friend class SceneObject;
    friend class Engine;
    std::string name_;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
