/*
 * Turns pointer input into events on UI objects and world colliders. In the input phase Process
 * replays each press and release in order, and Move comes before each so that hits, hover and drag
 * state match its position. Press records the objects that will take the click and the drag in
 * data_, Drag and Release read them, and Release clears them. Colliders are tried only when a
 * press finds no UI object.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/Collider2D.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine {
namespace {

// Presses on the same object closer together than this count as one multi-click.
constexpr float kMultiClickSeconds = 0.3f;

}  // namespace

void EventSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) Process();
}

void EventSystem::AddCollider(Collider2D* collider) {
    // The order of enabling is kept, as PressCollider uses it to settle ties.
    colliders_.push_back(collider);
}

void EventSystem::RemoveCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> out;
    RaycastAll(screenPoint, out);
    return out;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    const CanvasFrame& frame = CanvasSystem::Get().Collect();
    // Counts down over every item, including those rejected below, so a depth reflects the place
    // in the drawing order and not among the hits.
    int depth = static_cast<int>(frame.GraphicCount());
    // Walks backwards from what is drawn last, so the topmost hit comes first; Move relies on that
    // when it takes the front.
    for (auto b = frame.batches.rbegin(); b != frame.batches.rend(); ++b) {
        // Canvases may use different cameras, so the world point is worked out for each batch.
        View view = View::Of(b->canvas->rootCanvas()->worldCamera());
        Vec2 world = view.ScreenToWorld(screenPoint);
        for (auto it = b->items.rbegin(); it != b->items.rend(); ++it) {
            --depth;
            Graphic* g = it->graphic;
            if (!it->blocksRaycasts || !g->raycastTarget()) continue;
            if (it->clip >= 0 && !frame.ClipContains(it->clip, world)) continue;
            const RectTransform* rt = g->rectTransform();
            // A rectangle scaled to nothing has no usable inverse, so it can't be hit.
            if (!rt || std::fabs(rt->LocalToWorld().Determinant()) < 1e-12f) continue;
            Vec2 local = rt->InverseTransformPoint(Vec3(world)).xy();
            if (!rt->rect().Contains(local) || !g->IsRaycastLocationValid(local)) continue;
            out.push_back(
                RaycastResult{g->sceneObject(), g, screenPoint, Vec3(world), b->sortingOrder, depth});
        }
    }
}

void EventSystem::Process() {
    InputSystem& input = InputSystem::Get();
    input.Latch();
    CanvasSystem::Get().RefreshCanvases();
    if (!input.present()) {
        hits_.clear();
        return;
    }
    // A tap that goes down and up within one frame still gives both events, each at its own
    // position.
    for (const PointerTransition& t : input.transitions()) {
        Move(t.position);
        if (t.down)
            Press(t.position);
        else
            Release(t.position);
    }
    Move(input.position());
}

void EventSystem::Move(Vec2 position) {
    // The first position has nothing to be compared with, so it counts as no movement.
    data_.delta = hasPosition_ ? position - data_.position : Vec2{};
    data_.position = position;
    hasPosition_ = true;
    RaycastAll(position, hits_);
    data_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    // The position and hits above stay current even while events are disabled.
    if (!enabled_) return;
    UpdateHover(CurrentObject());
    if (pressed_) Drag();
}

void EventSystem::UpdateHover(SceneObject* target) {
    // A null target matching a null pointerEnter is not enough to stop: while hovered_ still lists
    // objects, their exits have yet to be sent.
    if (data_.pointerEnter.Get() == target && (target || hovered_.empty())) return;
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = target; o; o = o->parentObject()) chain.emplace_back(o);
    auto inChain = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // The new state is stored before any handler runs, and the loops use local lists, so a handler
    // that changes the hover state can't disturb them. Moving between two buttons in one panel
    // sends an exit to the first and an enter to the second; the panel is in both chains and gets
    // neither.
    auto old = std::move(hovered_);
    hovered_ = chain;
    data_.pointerEnter = target;
    for (auto& o : old)
        if (!inChain(chain, o))
            ExecuteEvents::Execute<IPointerExitHandler>(
                o.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (auto& o : chain)
        if (!inChain(old, o))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                o.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Press(Vec2 position) {
    pressed_ = true;
    data_.pressPosition = position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.delta = {};
    data_.used = false;
    if (!enabled_) return;

    SceneObject* over = CurrentObject();
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that handles clicks but not presses must still be recorded, or Release would have
    // nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // clickTime is when the last click was released. After a click at 10.0, a press on the same
    // object at 10.2 makes the count 2, while one at 10.4 starts again at 1.
    if (pressed && lastClicked_.Is(pressed) && now - data_.clickTime < kMultiClickSeconds)
        ++data_.clickCount;
    else
        data_.clickCount = 1;
    data_.pointerPress = pressed;
    data_.rawPointerPress = over;
    // Looked up separately from the pressed object, so a button inside a scrolling list can take
    // the press while the list takes the drag.
    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data_.pointerDrag = drag;
    if (drag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });

    if (!over) PressCollider(position);
}

void EventSystem::Drag() {
    SceneObject* drag = data_.pointerDrag.Get();
    if (!drag) return;
    if (!data_.dragging) {
        // A drag handler may clear useDragThreshold in OnInitializePotentialDrag; the drag then
        // begins at the next Move, even without movement.
        float threshold = data_.useDragThreshold ? dragThreshold_ : 0;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
        // against 100 and starts the drag.
        if ((data_.position - data_.pressPosition).SqrLength() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        // A gesture that became a drag is no longer a click.
        data_.eligibleForClick = false;
    }
    if (!data_.IsPointerMoving()) return;
    // When another object takes over the gesture, the pressed one gets its OnPointerUp now.
    // Clearing pointerPress keeps Release from sending it a second one.
    if (SceneObject* press = data_.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vec2 position) {
    (void)position;
    // Cleared even while events are disabled, so that later moves don't go on dragging.
    pressed_ = false;
    if (!enabled_) return;
    SceneObject* press = data_.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    SceneObject* over = CurrentObject();
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to resolve to the same handler as the press, so sliding off a
    // button before letting go cancels it.
    if (press && press == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
        data_.clickTime = Time::unscaledTime();
        lastClicked_ = press;
    } else if (data_.dragging && data_.pointerDrag) {
        // The drop goes out before OnEndDrag and while pointerDrag is still set, so the receiver
        // can see what was dropped on it.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data_); });
    }
    if (data_.dragging)
        if (SceneObject* drag = data_.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    // Reset only after all the handlers above, since they read these fields through the event
    // data.
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    ReleaseCollider();
}

void EventSystem::PressCollider(Vec2 screenPoint) {
    Vec2 world = View::Of(Camera::main()).ScreenToWorld(screenPoint);
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!c->isActiveAndEnabled() || !c->OverlapPoint(world)) continue;
        // Nearest to the camera wins; on a tie, the one enabled last.
        float z = c->transform()->position().z;
        // The first collider that contains the point is taken whatever its z, so the initial bestZ
        // is never compared.
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    if (!best) return;
    // Remembered before the handler runs. The search is over by then, so a handler may enable or
    // disable colliders without upsetting the loop.
    colliderPressed_ = best->sceneObject();
    ExecuteEvents::Execute<IColliderPointerHandler>(best->sceneObject(),
                                                    [](IColliderPointerHandler& h) { h.OnMouseDown(); });
}

void EventSystem::ReleaseCollider() {
    SceneObject* obj = colliderPressed_.Get();
    // Forgotten before OnMouseUp is sent, so one press gives at most one release.
    colliderPressed_.Reset();
    if (obj)
        ExecuteEvents::Execute<IColliderPointerHandler>(obj,
                                                        [](IColliderPointerHandler& h) { h.OnMouseUp(); });
}

}  // namespace engine
