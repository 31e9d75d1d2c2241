/*
 * Turns the number of children and the constraint into columns and rows, reports the size they
 * need, and then places each child by its index. The order of the passes matters: a flexible grid
 * derives its rows from the width the rectangle has at that moment, so the width must be settled
 * before the height is calculated.
 */
#include "engine/ui/grid_layout_group.h"

#include <cmath>

namespace engine {

namespace {
// Rounds up, so a partly filled line counts: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}
}  // namespace

// One spacing is added to the length because the last cell has no gap after it: 320 pixels without
// padding, with cells of 100 and spacing of 10, give 330 / 110 = 3 cells.
int GridLayoutGroup::FittingCells(int axis, float length) const {
    float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    float cell = LayoutUtility::Along(_cellSize, axis),
          spacing = LayoutUtility::Along(_spacing, axis);
    if (cell + spacing <= 0) return 1;
    // The small slack keeps an exact fit from losing a cell to rounding.
    return std::max(
        1, static_cast<int>(std::floor((length - padding + spacing + 0.001f) / (cell + spacing))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(Children().size());
    int minColumns = 1, preferredColumns = 1;
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = _constraintCount;
            break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(count, _constraintCount);
            break;
        case Constraint::Flexible:
            minColumns = 1;
            // Aims at a square block: 10 children prefer 4 columns. No children give 0, which is
            // raised to 1 below.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
    }
    float padding = GetPadding().Horizontal();
    auto width = [&](int columns) {
        return columns <= 0 ? padding : padding + (_cellSize.x + _spacing.x) * columns - _spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(std::max(preferredColumns, 1)), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(Children().size());
    int rows = 0;
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            rows = CeilDiv(count, _constraintCount);
            break;
        case Constraint::FixedRowCount:
            // Reserved in full even when there are fewer children than rows, whereas the placement
            // counts only the rows in use.
            rows = _constraintCount;
            break;
        case Constraint::Flexible:
            rows = CeilDiv(count, FittingCells(0, Transform().Size().x));
            break;
    }
    float padding = GetPadding().Vertical();
    float height = rows <= 0 ? padding : padding + (_cellSize.y + _spacing.y) * rows - _spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<Node*>& children = Children();
    // The width pass sizes the cells; the height pass, with the width settled, places them.
    if (axis == 0) {
        for (Node* child : children) {
            RectTransform& rect = child->Transform();
            rect.SetAnchors({0, 1}, {0, 1});
            rect.SetSizeDelta(_cellSize);
        }
        return;
    }
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    Vec2 size = Transform().Size();
    int columns = 1, rows = 1;
    switch (_constraint) {
        case Constraint::FixedColumnCount:
            columns = _constraintCount;
            rows = CeilDiv(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = _constraintCount;
            columns = CeilDiv(count, rows);
            break;
        case Constraint::Flexible:
            columns = FittingCells(0, size.x);
            rows = FittingCells(1, size.y);
            break;
    }
    // Relies on the order of the Corner values: odd ones are on the right, and those from 2 up are
    // at the bottom.
    int cornerX = static_cast<int>(_startCorner) % 2, cornerY = static_cast<int>(_startCorner) / 2;
    // The divisor for the child index below. It is at least 1, since the setter keeps the
    // constraint count positive, FittingCells returns at least 1 and there is a child here.
    int perMainAxis = 0, actualColumns = 0, actualRows = 0;
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        // Only columns in use count towards the block that StartOffset positions: 2 children in a
        // 3-column grid make a block 2 cells wide.
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, std::max(1, CeilDiv(count, perMainAxis)));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, std::max(1, CeilDiv(count, perMainAxis)));
    }
    Vec2 required{actualColumns * _cellSize.x + (actualColumns - 1) * _spacing.x,
                  actualRows * _cellSize.y + (actualRows - 1) * _spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        if (_startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index within the block: with 5 children in 3 columns from the upper right,
        // child 3 moves from column 0 to 2, so the short last row sits on the right.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}

}  // namespace engine
