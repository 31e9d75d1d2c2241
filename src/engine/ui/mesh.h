#pragma once

// The triangles of one graphic in its node's local space, before the canvas places them on
// the screen. Mesh effects receive and change this list whenever the graphic is rebuilt.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct UIVertex {
    Vec2 position;  // local space of the graphic's node
    Color32 color;
    Vec2 uv;  // 0..1 of the graphic's texture, v downward
};

class Mesh {
public:
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    std::size_t VertexCount() const { return vertices.size(); }
    // Four corners in order around the quad; adds the two triangles 0-1-2 and 0-2-3.
    void AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);
    void AddVertex(const UIVertex& vertex) { vertices.push_back(vertex); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // An axis-aligned quad over a local rectangle with a texture region (uv of its top-left and
    // bottom-right corners).
    void AddRect(const Rect& rect, Color32 color, Vec2 uvTopLeft = {0, 0},
                 Vec2 uvBottomRight = {1, 1});
};

}  // namespace engine
