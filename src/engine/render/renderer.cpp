/*
 * Collects a frame's triangles into shared vertex and index arrays, with batches marking which
 * index range uses which texture and clip.
 */
#include "engine/render/renderer.h"

namespace engine {

void DrawList::Add(TextureId texture, const std::optional<Rect>& clip, const Vertex* added,
                   std::size_t vertexCount, const std::uint32_t* addedIndices,
                   std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added, added + vertexCount);
    auto first = static_cast<std::uint32_t>(indices.size());
    // Incoming indices count from the caller's own first vertex. After 4 existing vertices, a
    // quad's 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
    for (std::size_t i = 0; i < indexCount; ++i) indices.push_back(base + addedIndices[i]);
    // Only the last batch can grow, because a batch is one unbroken index range and drawing order
    // must hold.
    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip) {
        batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
        return;
    }
    batches.push_back({texture, clip, first, static_cast<std::uint32_t>(indexCount)});
}

void DrawList::AddQuad(TextureId texture, const std::optional<Rect>& clip, const Vertex quad[4]) {
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, clip, quad, 4, kQuad, 6);
}

}  // namespace engine
