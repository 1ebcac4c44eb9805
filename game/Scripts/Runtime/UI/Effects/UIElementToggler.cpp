/*
 * Slides an element between its resting place, recorded in Awake, and a target anchor. Show runs
 * from the anchor to rest and Hide the other way; both keep their tween in move_, so starting one
 * kills the slide in progress.
 */
#include "game/Scripts/Runtime/UI/Effects/UIElementToggler.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace Tolvarin::Runtime::UI {

void UIElementToggler::Awake() {
    initPosition = transform()->position();
}

engine::Vec3 UIElementToggler::TargetPosition() const {
    const engine::Transform* anchor = target.Get();
    // Without an anchor both ends coincide, so the element stays put but the completion events
    // still follow after 0.5 s.
    return anchor ? anchor->position() : initPosition;
}

void UIElementToggler::Show() {
    move_.Kill();
    sceneObject()->SetActive(true);
    transform()->SetPosition(TargetPosition());
    move_ = engine::Tweens::Move(transform(), initPosition, 0.5f)
                .OnComplete([self = engine::Ref<UIElementToggler>(this)] {
                    if (UIElementToggler* toggler = self.Get()) toggler->onShowComplete.Invoke();
                });
}

void UIElementToggler::Hide() {
    move_.Kill();
    sceneObject()->SetActive(true);
    // Starts from the full rest position, so a Hide during a Show jumps there first.
    transform()->SetPosition(initPosition);
    move_ = engine::Tweens::Move(transform(), TargetPosition(), 0.5f)
                .OnComplete([self = engine::Ref<UIElementToggler>(this)] {
                    UIElementToggler* toggler = self.Get();
                    if (!toggler) return;
                    // Listeners run while the object is still active.
                    toggler->onHideComplete.Invoke();
                    toggler->sceneObject()->SetActive(false);
                });
}

void UIElementToggler::ShowAnim(AnimationType animationType) {
    sceneObject()->SetActive(true);
    if (animationType == AnimationType::Hide)
        Hide();
    else if (animationType == AnimationType::Show)
        Show();
}

}  // namespace Tolvarin::Runtime::UI
