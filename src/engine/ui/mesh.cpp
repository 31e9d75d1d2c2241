#include "engine/ui/mesh.h"

namespace engine {

void Mesh::AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh::AddRect(const Rect& rect, Color32 color, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    AddQuad({rect.Min(), color, {uvTopLeft.x, uvBottomRight.y}},
            {{rect.x, rect.YMax()}, color, uvTopLeft},
            {rect.Max(), color, {uvBottomRight.x, uvTopLeft.y}},
            {{rect.XMax(), rect.y}, color, uvBottomRight});
}

}  // namespace engine
