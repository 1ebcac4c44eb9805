#pragma once
// A centred label that takes no touches, in the colour of a theme table ("PrimaryText"...), for the
// screens built in code.

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"

namespace content {

engine::Text* ThemedLabel(const char* name, engine::Transform* parent, const engine::RectDef& rect,
                          engine::TextDef def, const char* role);

}  // namespace content
