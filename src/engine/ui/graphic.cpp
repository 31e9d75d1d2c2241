/*
 * Rebuilds a graphic's mesh on demand and tests whether a screen point hits it. SetVerticesDirty
 * only marks the change; the work waits for GetMesh, so several changes before it cost one
 * rebuild. A changed rectangle forces a rebuild even without that mark.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    _dirty = true;
    ++_version;
    RectTransform::Touch();
}

const Mesh& Graphic::GetMesh() {
    PrepareMesh();
    // The rectangle, not only its size: a moved pivot moves the mesh in local space.
    Rect rect = Transform().LocalRect();
    if (_dirty || rect != _meshRect) {
        // Cleared before populating, so that a SetVerticesDirty called by PopulateMesh or an
        // effect survives and causes another rebuild at the next GetMesh.
        _dirty = false;
        _meshRect = rect;
        _mesh.Clear();
        PopulateMesh(_mesh);
        for (MeshEffect* effect : GetNode().GetComponents<MeshEffect>())
            if (effect->Enabled()) effect->ModifyMesh(_mesh);
        OnMeshRebuilt(_mesh);
    }
    return _mesh;
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    if (!_raycastTarget || !IsActiveAndEnabled()) return false;
    if (!Transform().ContainsScreenPoint(screenPoint)) return false;
    if (auto clip = RectMask2D::ClipFor(GetNode()); clip && !clip->Contains(screenPoint))
        return false;
    return CanvasGroup::BlocksRaycastsAt(GetNode());
}

Canvas* Graphic::GetCanvas() const {
    return GetNode().GetComponentInParent<Canvas>();
}

void MeshEffect::MarkGraphicDirty() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace engine
