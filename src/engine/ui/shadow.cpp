#include "engine/ui/shadow.h"

#include <cmath>

namespace engine {

void Shadow::AddCopy(Mesh& mesh, std::size_t count, std::size_t indexCount, Vec2 offset) const {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    Color32 tint = Color32::From(_color);
    for (std::size_t i = 0; i < count; ++i) {
        UIVertex copy = mesh.vertices[i];
        copy.position += offset;
        std::uint8_t alpha = tint.a;
        if (_useGraphicAlpha)
            alpha = static_cast<std::uint8_t>(std::lround(tint.a * copy.color.a / 255.f));
        copy.color = {tint.r, tint.g, tint.b, alpha};
        mesh.vertices.push_back(copy);
    }
    // Drawn first, so the graphic covers its shadow.
    std::vector<std::uint32_t> indices;
    indices.reserve(indexCount);
    for (std::size_t i = 0; i < indexCount; ++i)
        indices.push_back(mesh.indices[mesh.indices.size() - indexCount + i] + base);
    mesh.indices.insert(mesh.indices.begin(), indices.begin(), indices.end());
}

void Shadow::ModifyMesh(Mesh& mesh) {
    if (mesh.Empty()) return;
    AddCopy(mesh, mesh.vertices.size(), mesh.indices.size(), EffectDistance());
}

void Outline::ModifyMesh(Mesh& mesh) {
    if (mesh.Empty()) return;
    std::size_t count = mesh.vertices.size(), indexCount = mesh.indices.size();
    Vec2 d = EffectDistance();
    for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
        AddCopy(mesh, count, indexCount, offset);
}

}  // namespace engine
