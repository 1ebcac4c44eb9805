/*
 * Keeps the enabled cameras of the current engine in a list and converts points between screen
 * pixels and world units through a View. A camera builds a new View for each conversion, so the
 * result follows the screen size, position and zoom of that moment.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct CameraList final : EngineSystem {
    std::vector<Camera*> enabled;
};

CameraList* List() {
    // Without a current engine there is no list: main() gives null and the enable and disable
    // hooks do nothing.
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->GetSystem<CameraList>() : nullptr;
}

}  // namespace

View View::Of(const Camera* camera) {
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Half the screen as both centre and half extent makes a world unit one pixel: at width 800,
    // world x 600 gives (600 - 400) / 800 + 0.5 = 0.75, which is pixel 600.
    if (!camera) return {screen / 2, screen / 2, screen};
    float half = camera->orthographicSize();
    return {camera->transform()->position().xy(), {half * screen.x / screen.y, half}, screen};
}

Vec2 View::ScreenToWorld(Vec2 s) const {
    return {center.x + (s.x / screenSize.x - 0.5f) * 2 * halfExtent.x,
            center.y + (s.y / screenSize.y - 0.5f) * 2 * halfExtent.y};
}

Vec2 View::WorldToScreen(Vec2 w) const {
    return {((w.x - center.x) / (2 * halfExtent.x) + 0.5f) * screenSize.x,
            ((w.y - center.y) / (2 * halfExtent.y) + 0.5f) * screenSize.y};
}

Camera::Camera(CameraDef def) : backgroundColor_(def.backgroundColor) {
    // Goes through the setter for its lower bound of 1e-4, so WorldToScreen never divides by a
    // zero half height.
    SetOrthographicSize(def.orthographicSize);
}

Camera* Camera::main() {
    auto* list = List();
    return list && !list->enabled.empty() ? list->enabled.front() : nullptr;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return Vec3(view().ScreenToWorld(screen.xy()));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return Vec3(view().WorldToScreen(world.xy()));
}

void Camera::OnEnable() {
    if (auto* list = List()) list->enabled.push_back(this);
}

void Camera::OnDisable() {
    if (auto* list = List()) std::erase(list->enabled, this);
}

}  // namespace engine
