#pragma once
// Small builders the demo scenes share: a label that never takes pointer input, and a rounded panel
// drawn with the demo sprite "Demo/Rounded".

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"

namespace content::DemoBuilders {

inline engine::Text* Label(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                           engine::TextDef def) {
    auto* rt = engine::RectTransform::Create(name, parent, rect);
    def.raycastTarget = false;
    return rt->sceneObject()->AddComponent<engine::Text>(std::move(def));
}

inline engine::Image* Rounded(engine::RectTransform* rt, engine::Color color, bool raycast = true) {
    return rt->sceneObject()->AddComponent<engine::Image>(engine::ImageDef{.sprite = "Demo/Rounded",
                                                                           .color = color,
                                                                           .type = engine::ImageType::Sliced,
                                                                           .raycastTarget = raycast});
}

}  // namespace content::DemoBuilders
