#pragma once
// The UI demo's draggable badge: it follows the pointer while dragged and glides home when let go.
// Its status label names the drag events it has received, in order and without repeats
// ("begin-drag, drag, end-drag"), so a scripted drag can check that each one arrived.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Text;
}  // namespace engine

namespace content {

struct UIDemoDraggableDef {
    engine::Text* status = nullptr;
    float returnSeconds = 0.2f;  // unscaled
};

class UIDemoDraggable : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  public:
    explicit UIDemoDraggable(UIDemoDraggableDef def);

    static constexpr const char* kIdleText = "Drag the badge";
    int drags() const { return drags_; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    void Record(const char* event);

    engine::Ref<engine::Text> status_;
    float returnSeconds_;
    engine::Vec2 home_;
    std::string events_;
    std::string lastEvent_;
    int drags_ = 0;
};

}  // namespace content
