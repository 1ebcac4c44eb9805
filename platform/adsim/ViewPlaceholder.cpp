/*
 * Builds a box with a label on an overlay canvas of its own and positions it from a placement
 * given in dp. The constructor creates the objects, subscribes the click handler and then calls
 * Place, which can be called again to move or resize the same box. The scene objects are held
 * through Ref, so both Place and the destructor check that they still exist.
 */
#include "platform/adsim/ViewPlaceholder.h"

#include <fmt/format.h>

#include "engine/render/Screen.h"
#include "engine/ui/canvas/Image.h"
#include "platform/adsim/OverlayCanvas.h"

namespace platform::adsim {

using namespace engine;

namespace {
constexpr Color kBoxColor{0.16f, 0.18f, 0.24f, 1};
}  // namespace

// Pixels per dp times canvas units per pixel. At 320 dpi on a screen 720 pixels wide this is 2 *
// 1.5 = 3 units per dp. A width of 0 would divide by zero, so the factor falls back to 1.
float ViewPlaceholder::CanvasUnitsPerDp() {
    const float width = static_cast<float>(Screen::width());
    return width > 0 ? Screen::dpi() / 160.0f * (1080.0f / width) : 1.0f;
}

ViewPlaceholder::ViewPlaceholder(AdFormat format, const std::string& network, const ViewPlacement& placement,
                                 std::function<void()> onClick) {
    const std::string name = format == AdFormat::Mrec ? "MrecPlaceholder" : "BannerPlaceholder";
    auto* panel = OverlayCanvas::Create(name, OverlayCanvas::kSortingOrder + 50, Color{0, 0, 0, 0},
                                        /*blocksPointers=*/false);
    // The panel's parent is kept as the root, so that the destructor removes the whole canvas and
    // not just the panel.
    root_ = panel->parent()->sceneObject();
    auto* box = RectTransform::Create("Box", panel);
    box->sceneObject()->AddComponent<Image>(ImageDef{.color = kBoxColor});
    box_ = box->sceneObject();
    clickSubscription_ = box->sceneObject()->AddComponent<Button>()->onClick.Subscribe(std::move(onClick));
    OverlayCanvas::Label(box, "Label", RectDef::Stretch(),
                         fmt::format("SIM {} · {}", format == AdFormat::Mrec ? "MREC" : "BANNER", network),
                         34, TextAnchor::MiddleCenter);
    Place(placement);
}

ViewPlaceholder::~ViewPlaceholder() {
    if (auto* root = root_.Get()) SceneObject::Destroy(root);
}

void ViewPlaceholder::Place(const ViewPlacement& placement) {
    // Stored before the box is looked up, so placement() reports the latest request even if the
    // box is gone.
    placement_ = placement;
    auto* box = box_.Get();
    if (!box) return;
    const float k = CanvasUnitsPerDp();
    const Vec2 size{placement.size.x * k, placement.size.y * k};
    RectDef def;
    switch (placement.anchor) {
        case ViewPlacement::Anchor::TopCenter:
            def = RectDef{
                .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .sizeDelta = size};
            break;
        case ViewPlacement::Anchor::BottomCenter:
            def = RectDef{
                .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .sizeDelta = size};
            break;
        // The distance in dp runs down from the top edge while canvas y runs up, hence the minus:
        // at 2 units per dp, {10, 20} becomes {20, -40}.
        case ViewPlacement::Anchor::TopLeft:
            def = RectDef{.anchorMin = {0, 1},
                          .anchorMax = {0, 1},
                          .pivot = {0, 1},
                          .anchoredPosition = {placement.dp.x * k, -placement.dp.y * k},
                          .sizeDelta = size};
            break;
    }
    static_cast<RectTransform*>(box->transform())->Apply(def);
}

}  // namespace platform::adsim
