#pragma once

// Canvas is the root of drawn UI: it covers the screen, scaled by its scale factor, and draws
// the graphics below it in hierarchy order. Canvases draw in their sorting order; a nested
// canvas that overrides sorting draws apart from its parent. CanvasScaler sets the scale factor
// from a reference resolution and the width-or-height match.

#include <memory>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace engine {

class LayoutRebuilder;
class UIAssets;

class Canvas : public ComponentBase<Canvas> {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    bool IsRootCanvas() const;
    // The canvas whose sorting this one draws in: itself when it is a root or overrides.
    Canvas& SortingCanvas();

    // The graphics this canvas draws, in drawing order (nested sorting canvases excluded).
    std::vector<Graphic*> GraphicsInOrder();

    // Fits a root canvas to the screen; called each frame before layout and drawing.
    void FitToScreen(Vec2 screenSize);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1;
};

class CanvasScaler : public ComponentBase<CanvasScaler> {
public:
    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 size) { _reference = size; }
    // 0 matches the width, 1 the height, between them a blend in log space.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = Clamp01(match); }

    // The scale factor for a screen size.
    float FactorFor(Vec2 screenSize) const;

protected:
    void Update() override;

private:
    Vec2 _reference{1080, 1920};
    float _match = 0.5f;
};

// The runtime's UI system: the registered canvases, layout before drawing, and the frame's
// draw list. The event system (pointer input) finds its targets through it.
class UISystem : public RuntimeSystem {
public:
    explicit UISystem(Runtime& runtime);
    ~UISystem() override;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Appends the last frame built without building it again; for frames when nothing that
    // shows has changed since.
    void AppendPrevious(DrawList& list) const;
    // Sorting canvases, front first: highest sorting order, later registration on ties.
    std::vector<Canvas*> CanvasesFrontToBack();

    // Graphics under a screen point that taps can hit, front first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint);

    // Called before layout; systems that lay out (layout groups) hook here.
    Event<> WillRebuildLayout;

    void PreRender() override;
    bool Render(DrawList& list) override;

    static UISystem* Current();

    // Art, fonts and glyphs shared by the application's UI.
    UIAssets& Assets();
    // The layouts waiting to be rebuilt before the next drawing.
    LayoutRebuilder& Layouts();

private:
    void Draw(Canvas& canvas, DrawList& list);

    Runtime& _runtime;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Vertex> _scratch;
    DrawList _previous;
    // The placement epoch when the frame in _previous was begun; 0 before the first.
    std::uint64_t _builtEpoch = 0;
    std::unique_ptr<UIAssets> _assets;
    std::unique_ptr<LayoutRebuilder> _layouts;
};

}  // namespace engine
