/*
 * Stores the given parts in Refs for the getters; the drop-down tests each for null.
 */
#include "engine/ui/widgets/DropdownItem.h"

#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

DropdownItem::DropdownItem(Text* text, Image* image, Toggle* toggle)
    : text_(text), image_(image), toggle_(toggle) {}

}  // namespace engine
