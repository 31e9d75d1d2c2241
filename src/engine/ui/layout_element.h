#pragma once

// LayoutElement overrides the sizes that a node's own content reports to the layout group
// above it, or takes the node out of that layout. ContentSizeFitter sizes its own node to the
// minimum or preferred size of its content (a text, or a layout group on the same node).

#include "engine/ui/layout_utility.h"

namespace engine {

class LayoutElement : public ComponentBase<LayoutElement>, public LayoutSource {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    // Negative leaves the size to the node's other sources.
    void SetMinSize(int axis, float size) { Change(_min[axis & 1], size); }
    void SetPreferredSize(int axis, float size) { Change(_preferred[axis & 1], size); }
    void SetFlexibleSize(int axis, float size) { Change(_flexible[axis & 1], size); }
    void SetMinWidth(float size) { SetMinSize(0, size); }
    void SetMinHeight(float size) { SetMinSize(1, size); }
    void SetPreferredWidth(float size) { SetPreferredSize(0, size); }
    void SetPreferredHeight(float size) { SetPreferredSize(1, size); }
    void SetFlexibleWidth(float size) { SetFlexibleSize(0, size); }
    void SetFlexibleHeight(float size) { SetFlexibleSize(1, size); }

    float MinSize(int axis) const override { return _min[axis & 1]; }
    float PreferredSize(int axis) const override { return _preferred[axis & 1]; }
    float FlexibleSize(int axis) const override { return _flexible[axis & 1]; }
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Change(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _min[2] = {-1, -1}, _preferred[2] = {-1, -1}, _flexible[2] = {-1, -1};
};

class ContentSizeFitter : public ComponentBase<ContentSizeFitter>, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit HorizontalFit() const { return _fit[0]; }
    Fit VerticalFit() const { return _fit[1]; }
    void SetHorizontalFit(Fit fit);
    void SetVerticalFit(Fit fit);

    void SetLayoutHorizontal() override { Apply(0); }
    void SetLayoutVertical() override { Apply(1); }
    bool ControlsOwnSize() const override { return true; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Apply(int axis);
    void SetDirty();

    Fit _fit[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace engine
