/*
 * Fits a root canvas to the screen and centres it on the camera's view. Refresh does the work, on
 * enabling and after a change to the resolution settings: it derives scaleFactor_, then writes the
 * rect's size, scale and position. Nested canvases skip it and read the factor from their root. A
 * canvas is registered with CanvasSystem from OnEnable to OnDisable.
 */
#include "engine/ui/canvas/Canvas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

Canvas::Canvas(CanvasDef def) : def_(def) {}

void Canvas::SetReferenceResolution(Vec2 r) {
    def_.referenceResolution = r;
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    // 0 follows the width alone, 1 the height alone.
    def_.matchWidthOrHeight = Mathf::Clamp01(match);
    Refresh();
}

RectTransform* Canvas::rectTransform() const {
    return sceneObject()->transformAs<RectTransform>();
}

bool Canvas::isRootCanvas() const {
    SceneObject* parent = sceneObject()->parentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Walks to the top without stopping, so the outermost enabled canvas wins; with none above, it is
// this one.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (SceneObject* o = sceneObject()->parentObject(); o; o = o->parentObject())
        if (auto* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->scaleFactor_;
}

// Does not call Refresh, so the canvas moves to the new camera's view only at the next one.
void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
}

Camera* Canvas::worldCamera() const {
    if (Camera* c = camera_.Get(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

void Canvas::Refresh() {
    auto* rt = rectTransform();
    if (!rt || !isActiveAndEnabled() || !isRootCanvas()) return;
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vec2 ref = def_.referenceResolution;
    if (ref.x > 0 && ref.y > 0) {
        // Blending logarithms lets opposite ratios cancel: a 1600x300 screen against 800x600 gives
        // 1 and -1, so a match of 0.5 yields a factor of 1.
        float logWidth = std::log2(screen.x / ref.x);
        float logHeight = std::log2(screen.y / ref.y);
        scaleFactor_ = std::exp2(Mathf::Lerp(logWidth, logHeight, def_.matchWidthOrHeight));
    } else {
        scaleFactor_ = 1;
    }
    View view = View::Of(worldCamera());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / scaleFactor_);
    // The size was divided by the factor, so the scale multiplies it back: 1920 pixels at factor 2
    // are 960 units, each 2 pixels wide.
    float scale = view.worldPerPixel() * scaleFactor_;
    if (rt->localScale() != Vec3{scale, scale, 1}) rt->SetLocalScale({scale, scale, 1});
    if (rt->localRotation() != 0) rt->SetLocalRotation(0);
    // A root's anchored position is its world position, which keeps the comparison exact, so an
    // unchanged screen never dirties the layout.
    if (!rt->parent()) {
        rt->SetAnchoredPosition(view.center);
    } else if (Vec3 p = rt->position(); Vec2::Distance(p.xy(), view.center) > 1e-5f || p.z != 0) {
        // Under a parent the world position may not come back exactly, hence the tolerance in the
        // test above.
        rt->SetPosition({view.center.x, view.center.y, 0});
    }
}

void Canvas::ForceUpdateCanvases() {
    // Without a running engine there is no system to ask, so this does nothing.
    if (Engine::CurrentOrNull()) CanvasSystem::Get().RefreshCanvases();
}

void Canvas::Awake() {
    if (!rectTransform())
        Log::Error("Canvas on '{}' needs a RectTransform object; it will not be laid out", name());
}

void Canvas::OnEnable() {
    CanvasSystem::Get().Add(this);
    EventSystem::Get();  // a canvas is useless without one; it joins the frame from now on
    Refresh();
}

void Canvas::OnDisable() {
    CanvasSystem::Get().Remove(this);
}

}  // namespace engine
