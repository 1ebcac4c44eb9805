/*
 * Builds overlay pieces on the engine's canvas: Create makes a root with a canvas and a backdrop
 * panel, and Label and TextButton add children to a given parent. Callers build on the returned
 * panel and reach the root through its parent. Nothing is stored here, so a caller that needs a
 * piece later keeps its own reference.
 */
#include "platform/adsim/OverlayCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"

namespace platform::adsim {

using namespace engine;

RectTransform* OverlayCanvas::Create(const std::string& name, int sortingOrder, Color backdrop,
                                     bool blocksPointers) {
    auto* root = RectTransform::Create(name, nullptr);
    // Set on the root, so that the canvas and everything beneath it stay through a scene load.
    SceneObject::DontDestroyOnLoad(root->sceneObject());
    root->sceneObject()->AddComponent<Canvas>(CanvasDef{
        .referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0, .sortingOrder = sortingOrder});
    auto* panel = RectTransform::Create("Panel", root, RectDef::Stretch());
    panel->sceneObject()->AddComponent<Image>(ImageDef{.color = backdrop, .raycastTarget = blocksPointers});
    return panel;
}

// Labels take no pointers, so a tap on the text reaches the button or backdrop behind it.
Text* OverlayCanvas::Label(Transform* parent, const std::string& name, const RectDef& rect,
                           const std::string& text, float size, TextAnchor alignment) {
    auto* rt = RectTransform::Create(name, parent, rect);
    return rt->sceneObject()->AddComponent<Text>(TextDef{.text = text,
                                                         .fontSize = size,
                                                         .color = Color::White(),
                                                         .alignment = alignment,
                                                         .raycastTarget = false});
}

Button* OverlayCanvas::TextButton(Transform* parent, const std::string& name, const RectDef& rect,
                                  const std::string& label, Color color) {
    auto* rt = RectTransform::Create(name, parent, rect);
    rt->sceneObject()->AddComponent<Image>(ImageDef{.color = color});
    auto* button = rt->sceneObject()->AddComponent<Button>();
    // FullScreenAdvert finds this text again by searching the button's children, to change its
    // wording.
    Label(rt, "Label", RectDef::Stretch(), label, 46, TextAnchor::MiddleCenter);
    return button;
}

}  // namespace platform::adsim
