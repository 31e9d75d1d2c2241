#pragma once

// Image draws a sprite, tinted by its colour, or a plain rectangle of its colour when it has no
// sprite. It draws the sprite whole (Simple), with unstretched borders (Sliced), repeated at its
// own size (Tiled), or partly, as a bar or a clock hand fills it (Filled). Taps hit the whole
// rectangle, transparent parts too.

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public ComponentBase<Image, Graphic>, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal fills start at Left or Right, vertical ones at Bottom or Top, radial ones at
    // any of the four edge midpoints.
    enum class FillOrigin { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return _type; }
    void SetType(Type type) { Change(_type, type); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    // Whether a sliced image draws its middle.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill) { Change(_fillCenter, fill); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { Change(_fillOrigin, origin); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { Change(_fillClockwise, clockwise); }

    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize();

    TextureId GetTexture() const override { return _sprite ? _sprite->TextureHandle() : 0; }

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }
    Rect DrawingRect() const;
    void AddSimple(Mesh& mesh, const Rect& rect, Color32 color) const;
    void AddSliced(Mesh& mesh, const Rect& rect, Color32 color) const;
    void AddTiled(Mesh& mesh, const Rect& rect, Color32 color) const;
    void AddFilled(Mesh& mesh, const Rect& rect, Color32 color) const;
    void AddRadial(Mesh& mesh, const Rect& rect, Color32 color) const;
    // A vertex at a local point, textured as the sprite lies over the rectangle.
    UIVertex At(const Rect& rect, Vec2 point, Color32 color) const;

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;
    bool _fillClockwise = true;
};

}  // namespace engine
