#pragma once

// Graphic is everything a canvas draws: a colour, a mesh built in local space, an optional
// texture, and whether taps can hit it. Image and Text derive from it. The mesh is rebuilt only
// after SetVerticesDirty(), and then passes through the mesh effects on the same node.

#include <cstdint>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/mesh.h"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    // Multiplies the colour when drawing. Controls show their states (pressed, disabled) through
    // it, so the colour that a screen or a tween sets stays untouched underneath.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) {
        if (_tint == tint) return;
        _tint = tint;
        RectTransform::Touch();  // shows at the next frame, like any other change
    }

    // Hit by taps also where transparent, as long as this is set.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Asks for the mesh to be rebuilt before the next draw. Like every change that shows, it
    // bumps the placement epoch, which tells the UI system that the frame must be built again.
    void SetVerticesDirty();
    // Counts rebuild requests; a canvas compares it to know what changed.
    std::uint64_t Version() const { return _version; }

    virtual TextureId GetTexture() const { return 0; }
    // The mesh with the node's effects applied, rebuilt when dirty.
    const Mesh& GetMesh();

    // Whether a screen point hits this graphic: inside its rectangle and every clipping
    // rectangle above it, with no canvas group above that blocks taps.
    virtual bool Raycast(Vec2 screenPoint) const;

    // The nearest canvas above, or null.
    Canvas* GetCanvas() const;

protected:
    // Fills the mesh in local space; the colour is the graphic's own (canvas groups' alpha is
    // applied later, when drawing).
    virtual void PopulateMesh(Mesh& mesh) = 0;
    // Runs before every use of the mesh: a graphic whose look depends on something outside it
    // (a glyph atlas, the canvas scale) checks that here and asks for a rebuild.
    virtual void PrepareMesh() {}
    // Runs after each rebuild, once the effects are applied, before the mesh is used.
    virtual void OnMeshRebuilt(Mesh& /*mesh*/) {}
    // The mesh as last built, for changes that must not rebuild it (vertex colours); call
    // MeshChanged() afterwards.
    Mesh& BuiltMesh() { return _mesh; }
    bool MeshIsCurrent() const { return !_dirty; }
    void MeshChanged() {
        ++_version;
        RectTransform::Touch();
    }
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { RectTransform::Touch(); }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    bool _dirty = true;
    std::uint64_t _version = 1;
    Rect _meshRect{0, 0, -1, -1};
    Mesh _mesh;
};

// Changes the mesh of the graphic on its node whenever that graphic is rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty();
};

}  // namespace engine
