#pragma once
// A scene object named by the names on its way down from a scene, as scripts write it:
// `UIDemo/Canvas/Column/Button`. The first segment is a scene: the active scene's name, or
// "DontDestroyOnLoad" for the objects that survive scene loads, or `*` for both (active first). The
// next segment is a root object of that scene, each further one a child of the one before. A segment
// `*` matches every object at its level; a suffix `[k]` (counted from 0) keeps only the k-th of the
// objects that the segment matched at that level, in hierarchy order. A path that still matches
// several objects names the first. Inactive objects match; objects being destroyed do not.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class SceneObject;

struct PathSegment {
    std::string name;  // empty for `*`
    int index = -1;    // -1: every match
    bool any() const { return name.empty(); }
};

class ObjectPath {
  public:
    // Null with a reason in `error` when the text is not a path (an empty segment, a bad index, a
    // scene with no object after it).
    static std::optional<ObjectPath> Parse(std::string_view text, std::string* error = nullptr);

    // Every object the path matches, in hierarchy order (scene by scene).
    std::vector<SceneObject*> Resolve(Engine& engine) const;
    // The first match, or null.
    SceneObject* Find(Engine& engine) const;
    // Why nothing matches: the first segment that found nothing, e.g. "'UIDemo/Canvas' has no child
    // 'Board'" (empty when something does match).
    std::string ExplainMiss(Engine& engine) const;

    const std::string& text() const { return text_; }
    const std::vector<PathSegment>& segments() const { return segments_; }

  private:
    // The objects matched by the first `count` segments after the scene.
    std::vector<SceneObject*> ResolveLevels(Engine& engine, size_t count) const;
    std::string Prefix(size_t segments) const;

    std::string text_;
    std::vector<PathSegment> segments_;  // [0] is the scene
};

}  // namespace engine
