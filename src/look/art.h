#pragma once

// The game's built-in art (assets/art/*.svg) by name, and ArtImage, the image that shows one
// piece of it: rasterised for the pixels it covers on this screen, drawn again when the window
// or the image is resized, and sliced where the art has unstretched edges.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/sprite_loader.h"

namespace hm::look {

struct ArtInfo {
    std::string_view name;
    engine::Vec2 size;  // in art units
    // Unstretched edges in art units; all zero for art that is never sliced.
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Sliced() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// What the art folder holds under that name (without ".svg"), or none.
std::optional<ArtInfo> FindArt(std::string_view name);

class ArtImage : public engine::ComponentBase<ArtImage, engine::Image> {
public:
    const std::string& Art() const { return _art; }
    // Shows the named art: sliced when it has slices, else whole and keeping its proportions.
    // Unknown art is logged and shows nothing.
    void SetArt(std::string art);
    // Sliced art only: design units per art unit, which sets how large its corners are drawn.
    float ArtScale() const { return _artScale; }
    void SetArtScale(float scale);

protected:
    void LateUpdate() override;
    void PopulateMesh(engine::Mesh& mesh) override;

private:
    engine::Task<> Load(std::string art, engine::SpriteLoadOptions options);

    std::string _art;
    float _artScale = 1;
    // What the sprite in hand, or the one coming, was made for.
    std::string _madeFor;
    engine::Vec2 _madeSize{};
    float _madeScale = 0;
    std::uint64_t _request = 0;
};

}  // namespace hm::look
