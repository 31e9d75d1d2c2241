#include "engine/host/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include <SDL2/SDL.h>

#include "engine/log/log.h"

namespace engine {

namespace {
float UnitUv(float value) {
    return std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
}
}  // namespace

// Colours are handed to SDL in place, so the two must be laid out alike.
static_assert(sizeof(Color32) == sizeof(SDL_Color) &&
              offsetof(Color32, a) == offsetof(SDL_Color, a));

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto created = std::make_unique<SdlRenderer>(renderer);
    created->_ownSurface = surface;
    return created;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : _textures) SDL_DestroyTexture(entry.texture);
    if (_ownSurface) {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_ownSurface);
    }
}

Vec2 SdlRenderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

TextureId SdlRenderer::CreateTexture(const Bitmap& bitmap, TextureFilter filter) {
    if (bitmap.Empty() ||
        bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4)
        return 0;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!texture) {
        Log::Warning("Cannot make a {}x{} texture: {}", bitmap.width, bitmap.height,
                     SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    // Bitmaps hold straight alpha, which is what SDL's plain blending expects.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        texture, filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    TextureId id = _next++;
    _textures[id] = {texture, bitmap.width, bitmap.height};
    return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) {
    auto found = _textures.find(texture);
    if (found == _textures.end() || pixels.Empty()) return;
    const TextureEntry& entry = found->second;
    // SDL clips a region that overhangs the texture but then reads the pixels as if it had not.
    if (x < 0 || y < 0 || x + pixels.width > entry.width || y + pixels.height > entry.height ||
        pixels.pixels.size() < static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
        Log::Warning("A texture update of {}x{} at ({}, {}) leaves the {}x{} texture", pixels.width,
                     pixels.height, x, y, entry.width, entry.height);
        return;
    }
    SDL_Rect region{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(entry.texture, &region, pixels.pixels.data(), pixels.width * 4);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    auto found = _textures.find(texture);
    if (found == _textures.end()) return;
    SDL_DestroyTexture(found->second.texture);
    _textures.erase(found);
}

void SdlRenderer::Draw(const DrawList& list) {
    _last = list;
    _hasLast = true;
    Color32 clear = Color32::From(list.clearColor);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    // Geometry without a texture blends by the draw mode: a dim or any see-through plain
    // colour would otherwise cover what lies under it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (list.vertices.empty()) return;

    float outputHeight = OutputSize().y;
    _positions.resize(list.vertices.size() * 2);
    _uvs.resize(list.vertices.size() * 2);
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        _positions[i * 2] = list.vertices[i].position.x;
        _positions[i * 2 + 1] = outputHeight - list.vertices[i].position.y;
        // SDL refuses a whole textured call when any vertex it is handed, used by the batch or
        // not, has a uv outside 0..1; a rounding error of one shape would blank every picture
        // and text on the screen.
        _uvs[i * 2] = UnitUv(list.vertices[i].uv.x);
        _uvs[i * 2 + 1] = UnitUv(list.vertices[i].uv.y);
    }
    _indices.assign(list.indices.begin(), list.indices.end());
    const Vertex* first = list.vertices.data();
    int vertexCount = static_cast<int>(list.vertices.size());

    for (const DrawBatch& batch : list.batches) {
        if (batch.indexCount == 0 ||
            std::size_t{batch.firstIndex} + batch.indexCount > _indices.size())
            continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            auto found = _textures.find(batch.texture);
            if (found == _textures.end()) continue;  // destroyed since the list was built
            texture = found->second.texture;
        }
        if (batch.clip) {
            // Whole pixels that the clip touches at all; SDL reads an empty rectangle as
            // "no clipping", so a batch clipped to nothing is not drawn.
            const Rect& clip = *batch.clip;
            int left = static_cast<int>(std::floor(clip.x));
            int right = static_cast<int>(std::ceil(clip.XMax()));
            int top = static_cast<int>(std::floor(outputHeight - clip.YMax()));
            int bottom = static_cast<int>(std::ceil(outputHeight - clip.y));
            if (right <= left || bottom <= top) continue;
            SDL_Rect rect{left, top, right - left, bottom - top};
            SDL_RenderSetClipRect(_renderer, &rect);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        // Colours are read in place from the engine's vertices; uv's v is downward in both.
        SDL_RenderGeometryRaw(_renderer, texture, _positions.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(&first->color), sizeof(Vertex),
                              _uvs.data(), 2 * sizeof(float), vertexCount,
                              _indices.data() + batch.firstIndex,
                              static_cast<int>(batch.indexCount), sizeof(int));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer);
}

void SdlRenderer::Redraw() {
    if (!_hasLast) return;
    DrawList last = std::move(_last);
    Draw(last);
    Present();
}

Bitmap SdlRenderer::ReadPixels() const {
    Vec2 size = OutputSize();
    Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * 4) != 0)
        return {};
    return bitmap;
}

}  // namespace engine
