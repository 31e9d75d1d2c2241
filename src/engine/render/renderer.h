#pragma once

// What the engine asks of a drawing back end: textures, and batches of coloured, textured
// triangles in screen pixels (y-up), each batch with one texture and one clipping rectangle.
// The UI builds one DrawList a frame; a frame in which nothing visible changed is not drawn.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

using TextureId = std::uint32_t;  // 0 is "no texture": plain colour

struct Vertex {
    Vec2 position;  // screen pixels, y-up
    Vec2 uv;        // 0..1, v downward from the top row of the texture
    Color32 color;
};

struct DrawBatch {
    TextureId texture = 0;
    std::optional<Rect> clip;  // screen pixels, y-up
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
    Color clearColor = Color::Black();

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    // Appends triangles, joining the previous batch when texture and clip are the same.
    void Add(TextureId texture, const std::optional<Rect>& clip, const Vertex* vertices,
             std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount);
    void AddQuad(TextureId texture, const std::optional<Rect>& clip, const Vertex quad[4]);
};

enum class TextureFilter { Linear, Nearest };

class Renderer {
public:
    virtual ~Renderer() = default;

    // The output's size in pixels, which may exceed the window's size in points.
    virtual Vec2 OutputSize() const = 0;

    virtual TextureId CreateTexture(const Bitmap& bitmap,
                                    TextureFilter filter = TextureFilter::Linear) = 0;
    // Replaces a region of a texture (for glyph atlases); x, y from the top-left.
    virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void Draw(const DrawList& list) = 0;
    virtual void Present() = 0;
};

// A texture owned by whoever holds it: destroyed with its last holder.
class Texture {
public:
    Texture(Renderer& renderer, TextureId id, int width, int height)
        : _renderer(&renderer), _id(id), _width(width), _height(height) {}
    ~Texture() {
        if (_id) _renderer->DestroyTexture(_id);
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureId Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Renderer& Owner() const { return *_renderer; }

private:
    Renderer* _renderer;
    TextureId _id;
    int _width, _height;
};

}  // namespace engine
