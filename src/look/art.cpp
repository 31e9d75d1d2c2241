#include "look/art.h"

#include <array>
#include <cmath>

#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_assets.h"

namespace hm::look {

namespace {
constexpr std::array kArt = {
#define HM_ART(name, width, height, left, top, right, bottom) \
    ArtInfo{name, {width, height}, left, top, right, bottom},
#include "look/art.inc"
#undef HM_ART
};
}  // namespace

std::optional<ArtInfo> FindArt(std::string_view name) {
    for (const ArtInfo& info : kArt)
        if (info.name == name) return info;
    return std::nullopt;
}

void ArtImage::SetArt(std::string art) {
    if (art == _art) return;
    _art = std::move(art);
    auto info = FindArt(_art);
    if (!info) engine::Log::Warning("[Look] No art named \"{}\"", _art);
    SetType(info && info->Sliced() ? Type::Sliced : Type::Simple);
    SetPreserveAspect(info && !info->Sliced());
    _madeFor.clear();  // the next LateUpdate asks for it
}

void ArtImage::SetArtScale(float scale) {
    if (scale <= 0 || scale == _artScale) return;
    _artScale = scale;
    _madeFor.clear();
}

void ArtImage::LateUpdate() {
    auto info = FindArt(_art);
    if (!info) return;
    engine::Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->SortingCanvas().ScaleFactor() : 1;
    engine::Vec2 size;
    engine::SpriteBorder border;
    if (info->Sliced()) {
        // The art at its own proportions; slicing stretches its middle to any size.
        size = info->size * _artScale;
        border = {info->left * _artScale, info->bottom * _artScale, info->right * _artScale,
                  info->top * _artScale};
    } else {
        // Whole art is drawn as large as fits the rectangle, keeping its proportions.
        engine::Vec2 room = Transform().Size();
        float fit = std::min(room.x / info->size.x, room.y / info->size.y);
        if (!(fit > 0)) return;
        size = info->size * fit;
    }
    // Whole pixels, so that a layout's rounding does not load the art again every frame.
    engine::Vec2 pixels{std::ceil(size.x * scale), std::ceil(size.y * scale)};
    if (_madeFor == _art && pixels == _madeSize && scale == _madeScale) return;
    _madeFor = _art;
    _madeSize = pixels;
    _madeScale = scale;
    Tasks().Start(Load("art/" + _art, {.size = size, .pixelsPerUnit = scale, .border = border}),
                  "art");
}

engine::Task<> ArtImage::Load(std::string art, engine::SpriteLoadOptions options) {
    engine::UIAssets* assets = engine::UIAssets::Current();
    if (!assets) co_return;
    std::uint64_t request = ++_request;
    auto sprite = co_await assets->GetSprite(std::move(art), options);
    // A later request (the window resized meanwhile) prevails.
    if (request != _request || !sprite) co_return;
    SetSprite(std::move(sprite));
}

void ArtImage::PopulateMesh(engine::Mesh& mesh) {
    // Until its art arrives the image draws nothing, rather than a plain rectangle.
    if (!GetSprite()) return;
    Image::PopulateMesh(mesh);
}

}  // namespace hm::look
