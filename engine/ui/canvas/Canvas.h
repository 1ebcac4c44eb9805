#pragma once
// A canvas in camera space: the root of a UI hierarchy, laid out as a plane at z = 0 that exactly
// fills the view of its camera (the main camera unless one is set; without any camera, world units
// are screen pixels). Its rectangle is the screen in canvas units: the screen size divided by the
// scale factor, which follows the reference resolution, matching width or height or a blend
// (0 = width, 1 = height, on a logarithmic scale). Canvases draw by sorting order, lower first; a
// nested canvas with overrideSorting draws its subtree at its own sorting order.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace engine {

class Camera;
class RectTransform;

struct CanvasDef {
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Sprite pixels per canvas unit at which sliced borders keep their size.
    float referencePixelsPerUnit = 100;
};

class Canvas : public CanvasElement {
  public:
    explicit Canvas(CanvasDef def = {});
    CanvasRole canvasRole() const override { return CanvasRole::Canvas; }

    Vec2 referenceResolution() const { return def_.referenceResolution; }
    void SetReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return def_.matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    int sortingOrder() const { return def_.sortingOrder; }
    void SetSortingOrder(int order) { def_.sortingOrder = order; }
    bool overrideSorting() const { return def_.overrideSorting; }
    void SetOverrideSorting(bool value) { def_.overrideSorting = value; }
    float referencePixelsPerUnit() const { return def_.referencePixelsPerUnit; }

    // Screen pixels per canvas unit (of the root canvas this one belongs to).
    float scaleFactor() const;
    // The camera the canvas is laid out for (null: screen pixels).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // True when no enabled canvas sits above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Fits a root canvas to the screen and its camera now. The engine does this at the start of
    // input handling and before layout every frame; call it after changing the camera mid-frame.
    void Refresh();
    // Refreshes every canvas of the current engine.
    static void ForceUpdateCanvases();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    CanvasDef def_;
    Ref<Camera> camera_;
    float scaleFactor_ = 1;
};

}  // namespace engine
