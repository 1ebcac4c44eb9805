/*
 * Works out how much room a grid of equal cells needs, then places the cells. The horizontal input
 * pass gathers the children, and the later passes reuse that list. In Flexible mode the column
 * count comes from the rectangle's current width, so the row count is only right once that width
 * is settled. Placement waits for the vertical call and then sets both axes at once.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/canvas/RectTransform.h"

namespace engine {
namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 children at 3 per line give (7 + 2) /
// 3 = 3 lines. A divisor of 0 or less returns `a` unchanged.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

GridLayoutGroup::GridLayoutGroup(const GridLayoutDef& def)
    : LayoutGroup(def.padding, def.childAlignment), def_(def) {
    // def_ was copied as given, so the count goes through the setter again to raise values below 1
    // to 1; the divisions by it rely on that.
    SetConstraintCount(def.constraintCount);
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    const int count = static_cast<int>(children_.size());
    int minLines = 1, preferredLines = 1;
    const int n = def_.constraintCount;
    // A Flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask
    // for ceil(sqrt(10)) = 4 columns.
    if (axis == 0) {
        if (def_.constraint == GridConstraint::FixedColumnCount)
            minLines = preferredLines = n;
        else if (def_.constraint == GridConstraint::FixedRowCount)
            minLines = preferredLines = CeilDiv(count, n);
        else
            preferredLines = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    } else {
        if (def_.constraint == GridConstraint::FixedColumnCount) {
            minLines = CeilDiv(count, n);
        } else if (def_.constraint == GridConstraint::FixedRowCount) {
            minLines = n;
        } else {
            int columns = 1, rows = 1;
            CellCounts(columns, rows);
            minLines = CeilDiv(count, columns);
        }
        preferredLines = minLines;
    }
    const float cell = axis == 0 ? def_.cellSize.x : def_.cellSize.y;
    const float gap = axis == 0 ? def_.spacing.x : def_.spacing.y;
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // Each line is counted with a gap and the last gap is taken off: 3 cells of 100 with gaps of
    // 10 and padding of 20 need 20 + 330 - 10 = 340. The -1 reports no flexible size.
    SetLayoutInputForAxis(pad + (cell + gap) * static_cast<float>(minLines) - gap,
                          pad + (cell + gap) * static_cast<float>(preferredLines) - gap, -1, axis);
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    const int count = static_cast<int>(children_.size());
    RectTransform* rt = rectTransform();
    Vec2 size = rt ? rt->size() : Vec2{};
    auto fit = [](float space, float cell, float gap) {
        if (cell + gap <= 0) return INT_MAX;
        // One gap is added to the space because the last cell needs none after it: 320 holds (320
        // + 10) / 110 = 3 cells of 100. The small extra keeps float rounding from losing a cell
        // that fits exactly, and the result is at least 1 even when no cell fits.
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    columns = rows = 1;
    if (def_.constraint == GridConstraint::FixedColumnCount) {
        columns = def_.constraintCount;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (def_.constraint == GridConstraint::FixedRowCount) {
        rows = def_.constraintCount;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = fit(size.x - static_cast<float>(padding().horizontal()), def_.cellSize.x, def_.spacing.x);
        rows = fit(size.y - static_cast<float>(padding().vertical()), def_.cellSize.y, def_.spacing.y);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed together, once the widths are known.
    if (axis == 0) return;
    const int count = static_cast<int>(children_.size());
    // The clamps below need an upper bound of at least 1, which an empty grid would not give.
    if (count == 0) return;
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    const bool rowsFirst = def_.startAxis == GridAxis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? columns : rows);
    int shownColumns, shownRows;
    if (rowsFirst) {
        // The block covers only the cells in use, so alignment acts on what is visible: 2 children
        // in a 5-column grid give a block 2 columns wide and 1 row high.
        shownColumns = std::clamp(columns, 1, count);
        shownRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        shownRows = std::clamp(rows, 1, count);
        shownColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    Vec2 block{
        static_cast<float>(shownColumns) * def_.cellSize.x +
            static_cast<float>(shownColumns - 1) * def_.spacing.x,
        static_cast<float>(shownRows) * def_.cellSize.y + static_cast<float>(shownRows - 1) * def_.spacing.y};
    Vec2 start{GetStartOffset(0, block.x), GetStartOffset(1, block.y)};
    const bool fromRight =
        def_.startCorner == GridCorner::UpperRight || def_.startCorner == GridCorner::LowerRight;
    const bool fromBottom =
        def_.startCorner == GridCorner::LowerLeft || def_.startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 per line and rows first, child 5 lands at x = 2, y = 1. Starting from the right
        // then mirrors x inside the shown block, giving 3 - 1 - 2 = 0.
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        if (fromRight) x = shownColumns - 1 - x;
        if (fromBottom) y = shownRows - 1 - y;
        RectTransform* child = children_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (def_.cellSize.x + def_.spacing.x) * static_cast<float>(x),
                          def_.cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (def_.cellSize.y + def_.spacing.y) * static_cast<float>(y),
                          def_.cellSize.y);
    }
}

}  // namespace engine
