#pragma once

// GridLayoutGroup places its children in cells of one size, filling rows or columns from a
// chosen corner, with as many columns as fit or a fixed count of columns or rows.

#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public ComponentBase<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Change(_startCorner, corner); }
    // The axis filled first: Horizontal fills a row before starting the next.
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { Change(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Change(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Change(_constraintCount, std::max(1, count)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    // Cells that fit along an axis of the given length, at least one.
    int FittingCells(int axis, float length) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
