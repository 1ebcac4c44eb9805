/*
 * Rewrites the background, number and name of a row on every call, so a cell reused for another
 * element keeps nothing of the one before.
 */
#include "content/Demo/WidgetDemoCell.h"

#include <string>

#include "content/Demo/WidgetDemoStyle.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace content {

WidgetDemoCell::WidgetDemoCell(engine::Image* background, engine::Text* number, engine::Text* label)
    : background_(background), number_(number), label_(label) {}

void WidgetDemoCell::Show(int id, const std::string& name, int row) {
    id_ = id;
    // Row 0 takes kCellA and row 1 kCellB, whatever ids they hold.
    if (auto* b = background_.Get()) b->SetColor(row % 2 ? WidgetDemoStyle::kCellB : WidgetDemoStyle::kCellA);
    if (auto* n = number_.Get()) n->SetText(std::to_string(id));
    if (auto* l = label_.Get()) l->SetText(name);
}

}  // namespace content
