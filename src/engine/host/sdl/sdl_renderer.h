#pragma once

// The engine's drawing over an SDL renderer: textures from straight-alpha RGBA bitmaps and the
// frame's batches of triangles through SDL_RenderGeometry, each under its clipping rectangle.
// The engine is y-up and SDL y-down: positions and clips are flipped here, once. An offscreen
// renderer (software, on its own surface) draws without a display, for tests and tools.

#include <map>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Draws through a renderer owned elsewhere (the window's).
    explicit SdlRenderer(SDL_Renderer* renderer);
    // A software renderer on a surface of its own.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 OutputSize() const override;
    TextureId CreateTexture(const Bitmap& bitmap, TextureFilter filter) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list) override;
    void Present() override;

    // Draws and shows the last frame again, when the window system lost what was shown.
    void Redraw();
    // What the output holds now, rows from the top; for checks and screenshots.
    Bitmap ReadPixels() const;
    std::size_t LiveTextures() const { return _textures.size(); }

private:
    struct TextureEntry {
        SDL_Texture* texture;
        int width, height;
    };

    SDL_Renderer* _renderer;
    SDL_Surface* _ownSurface = nullptr;  // offscreen only
    std::map<TextureId, TextureEntry> _textures;
    TextureId _next = 1;
    DrawList _last;
    bool _hasLast = false;
    // Kept between frames so that drawing allocates only when a frame outgrows the last.
    std::vector<float> _positions;
    std::vector<float> _uvs;
    std::vector<int> _indices;
};

}  // namespace engine
