#pragma once

// GridContentFitter sizes a grid's square cells to its width: as many columns of about
// RefItemWidth as fit, and at least one, so a narrow grid shows one column that fills it.
// Its layout element, if any, is made as tall as the grid's parent. Both happen at the end of
// the frame it is made in, once the screen's layout has its sizes.

#include "engine/ui/grid_layout_group.h"

namespace hm {

class GridContentFitter : public engine::ComponentBase<GridContentFitter> {
public:
    static constexpr int RefItemWidth = 500;

    static int Columns(float width);
    // The side of a square cell in a grid of this width, inner margins and spacing.
    static float CellSide(float width, const engine::Padding& padding, float spacing);

protected:
    void Awake() override;

private:
    void FitColumns();
    void FitHeight();
};

}  // namespace hm
