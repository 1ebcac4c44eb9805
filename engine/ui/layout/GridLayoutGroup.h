#pragma once
// Lays its children out in a grid of equal cells, `spacing` apart, filling rows first (or columns)
// from the start corner. The number of columns is fixed, the number of rows is, or (Flexible) as many
// columns fit in the width. The block of cells is aligned inside the padding by childAlignment.

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridLayoutDef {
    RectOffset padding{};
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

class GridLayoutGroup final : public LayoutGroup {
  public:
    explicit GridLayoutGroup(const GridLayoutDef& def = {});

    Vec2 cellSize() const { return def_.cellSize; }
    void SetCellSize(Vec2 s) { def_.cellSize = s; }
    Vec2 spacing() const { return def_.spacing; }
    void SetSpacing(Vec2 s) { def_.spacing = s; }
    GridCorner startCorner() const { return def_.startCorner; }
    void SetStartCorner(GridCorner c) { def_.startCorner = c; }
    GridAxis startAxis() const { return def_.startAxis; }
    void SetStartAxis(GridAxis a) { def_.startAxis = a; }
    GridConstraint constraint() const { return def_.constraint; }
    void SetConstraint(GridConstraint c) { def_.constraint = c; }
    int constraintCount() const { return def_.constraintCount; }
    void SetConstraintCount(int n) { def_.constraintCount = n < 1 ? 1 : n; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

  private:
    // Columns and rows the rectangle holds at its current size.
    void CellCounts(int& columns, int& rows) const;

    GridLayoutDef def_;
};

}  // namespace engine
