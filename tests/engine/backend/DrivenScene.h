/*
 * Ties an engine world, a headless backend and a PlayHost together, so that a driver can advance
 * the game through the host's two callbacks: one steps a frame, the other gives the frame's
 * length. Constructing a DrivenScene loads the scene at once, and Build leaves pointers to the
 * objects the tests look at. After a run the tests read the click count, the label and the pad's
 * events. The members depend on one another, so their order of declaration matters.
 */
#pragma once
// A small scene for the driver tests, run headless: scene "Level" with a camera and a canvas holding
// a button that counts its clicks on its label, a pad that records the drag events it gets, and an
// inactive panel. The host steps the backend.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/play/PlayHost.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/Button.h"

namespace testing_support {

// One component takes the three drag interfaces so that their calls land in a single list, which
// keeps their relative order.
struct DragRecorder : engine::Component,
                      engine::IBeginDragHandler,
                      engine::IDragHandler,
                      engine::IEndDragHandler {
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin-drag"); }
    void OnDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end-drag"); }
    std::vector<std::string> events;
};

class DrivenScene {
  public:
    DrivenScene() {
        // The callback holds this, so the object must stay where it was built. The constructor
        // body runs after the member initialisers, so the pointers Build sets are not reset to
        // null.
        world.RegisterScene("Level", [this] { Build(); });
        world.LoadScene("Level");
    }

    // Declared first, since the backend is built on it, and therefore destroyed last.
    engine::Engine world;
    engine::HeadlessBackend backend{world, engine::HeadlessDef{}};
    engine::PlayHost host{[this] { return backend.StepFrame(); }, [this] { return backend.frameSeconds(); }};
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    DragRecorder* pad = nullptr;
    // Build does not reset this: loading the scene again would show "0" on the new label while the
    // count carried on.
    int clicks = 0;

  private:
    void Build() {
        using namespace engine;
        SceneObject::Create("Camera")->AddComponent<Camera>();
        auto* canvas = RectTransform::Create("Canvas", nullptr);
        canvas->sceneObject()->AddComponent<Canvas>();
        auto* buttonRect = RectTransform::Create("Button", canvas, RectDef::At({0.5f, 0.8f}, {400, 150}));
        buttonRect->sceneObject()->AddComponent<Image>();
        button = buttonRect->sceneObject()->AddComponent<Button>();
        // With raycastTarget off, the label stretched over the button does not catch the pointer
        // itself.
        label = RectTransform::Create("Label", buttonRect, RectDef::Stretch())
                    ->sceneObject()
                    ->AddComponent<Text>(TextDef{.text = "0", .raycastTarget = false});
        subscription_ = button->onClick.Subscribe([this] { label->SetText(std::to_string(++clicks)); });
        auto* padRect = RectTransform::Create("Pad", canvas, RectDef::At({0.5f, 0.4f}, {300, 300}));
        padRect->sceneObject()->AddComponent<Image>();
        pad = padRect->sceneObject()->AddComponent<DragRecorder>();
        // Has no component of its own to react; it only marks a place where a drag can end.
        RectTransform::Create("Target", canvas, RectDef::At({0.5f, 0.1f}, {100, 100}));
        RectTransform::Create("Panel", canvas, RectDef::At({0.5f, 0.5f}, {100, 100}))
            ->sceneObject()
            ->SetActive(false);
    }

    // Declared last, so it is released before the world that holds the button.
    engine::ScopedSubscription subscription_;
};

}  // namespace testing_support
