#pragma once
// Interfaces that components implement to receive pointer events from the event system. An event goes
// to the hit object or, failing a handler there, its nearest ancestor with one ("bubbling"); enter and
// exit go to every object whose hover state changes. Components receive events only while live.
// World objects with a 2D collider receive taps through IColliderPointerHandler.

namespace engine {

struct PointerEventData;

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent when a press lands on a drag handler, before any movement (a scroll view stops its inertia).
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Sent to the object under the pointer when a drag ends there.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

// Press and release of the primary pointer on a world object's collider, when the press is not over
// UI. The release goes to the object that took the press, wherever the pointer is then.
class IColliderPointerHandler {
  public:
    virtual ~IColliderPointerHandler() = default;
    virtual void OnMouseDown() = 0;
    virtual void OnMouseUp() = 0;
};

}  // namespace engine
