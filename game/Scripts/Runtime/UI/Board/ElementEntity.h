#pragma once
// A piece on the board: the element's icon on its background plate, dragged, merged and highlighted.
// Pieces are pooled: OutPoolAnim plays when one is taken, InPoolAnim when it is handed back (the
// piece deactivates itself at the end). All motion runs on game time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "game/Scripts/Core/Enums/ElementHightlightType.h"

namespace Tolvarin::Runtime::UI {

class ElementEntity : public engine::Component {
  public:
    using ElementHightlightType = Core::Enums::ElementHightlightType;

    // Set by the piece template.
    engine::Ref<engine::Transform> visual;  // grows when selected, shakes when a drop fails
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::SceneObject> lightFx;  // the glow shown while highlighted
    bool withBackground = true;                // which image pulses while highlighted

    int Id() const { return id; }
    ElementHightlightType HightlightType() const { return hightlightType; }
    bool IsHighlight() const { return hightlightType != ElementHightlightType::None; }
    engine::FadeGroup* CanvasGroup() const { return canvasGroup.Get(); }

    // Shows the catalogue's icon and background of `id`.
    void SetID(int newId);
    // Whether the background's world rectangle overlaps any of `rects`; touching edges do not count.
    bool IsOverlaps(const std::vector<engine::Rect>& rects) const;

    // The visual grows to 1.2 or back to 1 in 0.3 s; a later call replaces an earlier one.
    void SelectState(bool isSelected);
    // A sideways punch of the visual from its rest position.
    void ShakeVisual();
    // Appear: from half size and half opacity to full in 0.15 s. Cancels a vanish still running.
    void OutPoolAnim();
    // Vanish: fades out (0.4 s), drops the highlight and shrinks to nothing (0.3 s; InBack for the
    // clear button, InOutSine otherwise), then deactivates the piece.
    void InPoolAnim(bool useInBack);
    // Shows the glow and pulses the chosen image for every type but None.
    void Highlight(ElementHightlightType type);

  protected:
    void Awake() override;

  private:
    engine::Image* PulsingImage() const { return withBackground ? background.Get() : icon.Get(); }
    void StopOwnTweens();

    engine::Ref<engine::FadeGroup> canvasGroup;
    int id = 0;
    engine::Tween visualScale;
    engine::Tween visualPunch;
    ElementHightlightType hightlightType = ElementHightlightType::None;
};

}  // namespace Tolvarin::Runtime::UI
