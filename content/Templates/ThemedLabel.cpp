/*
 * Creates a text object under the parent and passes it to ThemeText, which sets its colour from
 * the role.
 */
#include "content/Templates/ThemedLabel.h"

#include "content/Templates/ThemedColor.h"
#include "engine/core/SceneObject.h"

namespace content {

engine::Text* ThemedLabel(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                          engine::TextDef def, const char* role) {
    // These two fields override whatever the caller put in def; its other fields are passed on
    // unchanged.
    def.alignment = engine::TextAnchor::MiddleCenter;
    def.raycastTarget = false;
    engine::Text* text = engine::RectTransform::Create(name, parent, rect)
                             ->sceneObject()
                             ->AddComponent<engine::Text>(std::move(def));
    ThemeText(text, role);
    return text;
}

}  // namespace content
