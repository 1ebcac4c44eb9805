#pragma once
// The orthographic 2D camera. It looks at the z = 0 plane from in front; its object's position is the
// centre of the view and `orthographicSize` is half the view's height in world units (the width
// follows the screen's aspect). Screen points are in pixels with the origin at the bottom left and y
// up, the way Input reports the pointer.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// How world points map to screen pixels: a camera's view, or, without a camera, world units equal to
// screen pixels with the origin at the bottom-left corner.
struct View {
    Vec2 center;
    Vec2 halfExtent;  // world units from the centre to the right and top edges
    Vec2 screenSize;  // pixels

    static View Of(const Camera* camera);
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // World units per screen pixel (the same on both axes).
    float worldPerPixel() const { return 2 * halfExtent.y / screenSize.y; }
};

struct CameraDef {
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
};

class Camera : public Component {
  public:
    explicit Camera(CameraDef def = {});

    // The first enabled camera (in the order they were enabled), or null.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Width over height of the screen.
    float aspect() const;

    // z of the result is 0 (the plane the game plays on).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // z of the result is 0.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    View view() const { return View::Of(this); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_;
    Color backgroundColor_;
};

}  // namespace engine
