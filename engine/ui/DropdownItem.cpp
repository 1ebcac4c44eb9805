/*
 * Stores the given text, image and toggle pointers of one dropdown entry unchanged.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

DropdownItem::DropdownItem(Text* text, Image* image, Toggle* toggle)
    : text_(text), image_(image), toggle_(toggle) {}

}  // namespace engine
