/*
 * Awake starts two tasks that wait for the end of the frame, one setting the cell size and one the
 * minimum height. Each skips its work if the component it needs is absent, so neither depends on
 * the other.
 */
#include "ui/layout/grid_content_fitter.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/ui/layout_element.h"

namespace hm {

// Whole multiples of the reference width count: 1499 gives 2 columns, 1500 gives 3.
int GridContentFitter::Columns(float width) {
    // Below one reference width the count would be zero and the side a division by it.
    return std::max(1, static_cast<int>(width) / RefItemWidth);
}

float GridContentFitter::CellSide(float width, const engine::Padding& padding, float spacing) {
    int n = Columns(width);
    // There is one gap fewer than columns: a width of 1600 with margins of 20 and spacing of 30
    // leaves 1600 - 40 - 60 for 3 cells, 500 each.
    return (width - padding.left - padding.right - spacing * static_cast<float>(n - 1)) /
           static_cast<float>(n);
}

void GridContentFitter::Awake() {
    // The reference is a parameter, not a capture, because the lambda is gone when the task
    // resumes; it is tested then, as the component may have been destroyed.
    Start([](engine::Ref<GridContentFitter> self) -> engine::Task<> {
        co_await engine::EndOfFrame();
        if (self) self->FitColumns();
    }(engine::Ref<GridContentFitter>(this)));
    Start([](engine::Ref<GridContentFitter> self) -> engine::Task<> {
        co_await engine::EndOfFrame();
        if (self) self->FitHeight();
    }(engine::Ref<GridContentFitter>(this)));
}

void GridContentFitter::FitColumns() {
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    if (!grid) return;
    float side = CellSide(Transform().Size().x, grid->GetPadding(), grid->Spacing().x);
    grid->SetCellSize({side, side});
}

void GridContentFitter::FitHeight() {
    auto* element = GetComponent<engine::LayoutElement>();
    engine::Node* parent = GetNode().Parent();
    if (element && parent) element->SetMinHeight(parent->Transform().Size().y);
}

}  // namespace hm
