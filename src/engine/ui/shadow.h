#pragma once

// Shadow draws a copy of its graphic's mesh under it, offset and in one colour; Outline draws
// four, one toward each diagonal, to ring the graphic. The graphic's own vertices keep their
// places in the mesh, so per-character colours and effects after these still find them.

#include "engine/ui/graphic.h"

namespace engine {

class Shadow : public ComponentBase<Shadow, MeshEffect> {
public:
    Color EffectColor() const { return _color; }
    void SetEffectColor(Color color) { Change(_color, color); }
    // In canvas units; the default falls to the lower right.
    Vec2 EffectDistance() const { return _distance; }
    void SetEffectDistance(Vec2 distance) { Change(_distance, distance); }
    // Whether the copy fades with the graphic's own vertex alpha.
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { Change(_useGraphicAlpha, use); }

    void ModifyMesh(Mesh& mesh) override;

protected:
    // Adds one copy of the first `count` vertices, offset, drawn before everything added so far.
    void AddCopy(Mesh& mesh, std::size_t count, std::size_t indexCount, Vec2 offset) const;

    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkGraphicDirty();
    }

private:
    Color _color{0, 0, 0, 0.5f};
    Vec2 _distance{1, -1};
    bool _useGraphicAlpha = true;
};

class Outline : public ComponentBase<Outline, Shadow> {
public:
    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace engine
