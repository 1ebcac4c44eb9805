/*
 * Finds scene objects by a textual path such as Scene/Root/Child[2]. Parse splits the text into
 * segments, the first for the scene and the rest for names down the hierarchy, and rejects
 * malformed ones with a reason. ResolveLevels then walks the live hierarchy one level at a time,
 * keeping every match; Resolve, Find and ExplainMiss all build on it. Nothing found is cached, so
 * each call sees the objects as they are then.
 */
#include "engine/play/ObjectPath.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

constexpr std::string_view kPersistentScene = "DontDestroyOnLoad";

// Splits "Row[2]" into the name Row and the index 2. The name "*" is stored as an empty string,
// which is why a truly empty name has to be refused first.
bool ParseSegment(std::string_view text, PathSegment& out, std::string& error) {
    std::string_view name = text;
    if (auto open = text.find('['); open != std::string_view::npos) {
        if (text.back() != ']') {
            error = "'" + std::string(text) + "' has an index without its closing ']'";
            return false;
        }
        // Drops both brackets: for "Row[12]" the size is 7 and `open` is 3, which leaves the 2
        // characters "12".
        std::string_view digits = text.substr(open + 1, text.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out.index);
        // from_chars stops at the first character it can't use, so the test of `end` is what
        // refuses "2x".
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || out.index < 0) {
            error = "'" + std::string(text) + "' needs a whole number of 0 or more in its [index]";
            return false;
        }
        name = text.substr(0, open);
    }
    if (name.empty()) {
        error = "a path has an empty name";
        return false;
    }
    // The name was cut at the first '[', so this catches a ']' left in it, as in "Row]".
    if (name.find_first_of("[]") != std::string_view::npos) {
        error = "'" + std::string(text) + "' has a stray bracket";
        return false;
    }
    out.name = name == "*" ? std::string() : std::string(name);
    return true;
}

bool Matches(const PathSegment& segment, const SceneObject* obj) {
    return !obj->IsDestroyed() && (segment.any() || obj->name() == segment.name);
}

// Keeps the k-th of the matches when the segment asks for one.
void ApplyIndex(const PathSegment& segment, std::vector<SceneObject*>& matches) {
    // A negative index means that none was given, and all matches stay.
    if (segment.index < 0) return;
    if (static_cast<size_t>(segment.index) >= matches.size()) {
        matches.clear();
        return;
    }
    SceneObject* kept = matches[static_cast<size_t>(segment.index)];
    matches.assign(1, kept);
}

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text, std::string* error) {
    std::string reason;
    auto fail = [&](std::string message) -> std::optional<ObjectPath> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (text.empty()) return fail("a path is missing");
    ObjectPath path;
    path.text_ = std::string(text);
    size_t start = 0;
    while (true) {
        size_t slash = text.find('/', start);
        // For the last part the length is npos, which substr cuts to the end of the text.
        std::string_view part = text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        PathSegment segment;
        if (!ParseSegment(part, segment, reason)) return fail(reason + " in path '" + path.text_ + "'");
        path.segments_.push_back(std::move(segment));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (path.segments_.front().index >= 0)
        return fail("path '" + path.text_ + "' starts with a scene, which takes no [index]");
    if (path.segments_.size() < 2)
        return fail("path '" + path.text_ + "' names a scene but no object in it (Scene/Root/...)");
    return path;
}

// Returns the matches for segments_[count]. The roots are matched even for a count of 1; the
// segments after them are followed only up to `count`.
std::vector<SceneObject*> ObjectPath::ResolveLevels(Engine& engine, size_t count) const {
    std::vector<SceneObject*> level;
    const PathSegment& sceneSegment = segments_.front();
    // The active scene comes first, so its roots lead the matches and Find prefers them.
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        bool named = scene == &engine.persistentScene() ? sceneSegment.name == kPersistentScene
                                                        : sceneSegment.name == scene->name();
        if (!sceneSegment.any() && !named) continue;
        for (SceneObject* root : scene->roots())
            if (Matches(segments_[1], root)) level.push_back(root);
    }
    // The index counts over the whole level, not within each parent: if two parents have two Rows
    // each, Row[2] is the first Row of the second parent.
    ApplyIndex(segments_[1], level);
    for (size_t i = 2; i <= count && i < segments_.size() && !level.empty(); ++i) {
        std::vector<SceneObject*> next;
        for (SceneObject* parent : level)
            for (Transform* child : parent->transform()->children())
                if (Matches(segments_[i], child->sceneObject())) next.push_back(child->sceneObject());
        ApplyIndex(segments_[i], next);
        level = std::move(next);
    }
    return level;
}

std::vector<SceneObject*> ObjectPath::Resolve(Engine& engine) const {
    return ResolveLevels(engine, segments_.size() - 1);
}

SceneObject* ObjectPath::Find(Engine& engine) const {
    auto matches = Resolve(engine);
    return matches.empty() ? nullptr : matches.front();
}

// Cuts the text before the slash that ends the given number of segments: 2 segments of
// "Main/Canvas/Button" give "Main/Canvas". With too few slashes the whole text comes back.
std::string ObjectPath::Prefix(size_t segments) const {
    size_t pos = 0;
    for (size_t i = 0; i < segments; ++i) {
        size_t slash = text_.find('/', pos);
        if (slash == std::string::npos) return text_;
        if (i + 1 == segments) return text_.substr(0, slash);
        pos = slash + 1;
    }
    return {};
}

std::string ObjectPath::ExplainMiss(Engine& engine) const {
    const PathSegment& scene = segments_.front();
    if (!scene.any() && scene.name != engine.activeScene().name() && scene.name != kPersistentScene)
        return "no scene '" + scene.name + "' (the active scene is '" + engine.activeScene().name() + "')";
    // Resolves ever longer parts of the path from the root; the first that comes up empty is the
    // miss. If Main/Canvas exists but Button doesn't, level 2 reports that 'Main/Canvas' has no
    // child 'Button'. An empty result means the path resolves.
    for (size_t level = 1; level < segments_.size(); ++level) {
        if (!ResolveLevels(engine, level).empty()) continue;
        const PathSegment& seg = segments_[level];
        std::string what = seg.any() ? "*" : seg.name;
        if (seg.index >= 0) what += "[" + std::to_string(seg.index) + "]";
        return "'" + Prefix(level) + (level == 1 ? "' has no root '" : "' has no child '") + what + "'";
    }
    return {};
}

}  // namespace engine
