// A level bundle as it arrives from the content server: a ZIP opened in memory, every entry
// read, the points file parsed as the level screen does, the pictures checked and decoded.
// Declared sizes are bounded before anything is inflated, so no input may run away with memory.

#include "content/levels/points_data.h"
#include "engine/assets/bundle.h"
#include "engine/host/sdl/picture_header.h"
#include "engine/host/sdl/sdl_image_decoder.h"
#include "engine/io/record.h"
#include "engine/ui/sprite_loader.h"
#include "fuzz_support.h"

namespace {

engine::SdlImageDecoder* Decoder() {
    static engine::SdlImageDecoder decoder;
    return &decoder;
}

void ReadEntry(const engine::Bundle& bundle, const std::string& name) {
    FUZZ_CHECK(bundle.Contains(name));
    auto bytes = bundle.Read(name);
    if (!bytes) return;
    if (name.ends_with(".json")) {
        auto points =
            engine::FromJson<hm::PointsRoot>(engine::AsText(*bytes), {.strictNames = true});
        (void)points;
        return;
    }
    if (auto header = engine::ReadPictureHeader(*bytes)) {
        FUZZ_CHECK(header->width > 0 && header->height > 0);
    }
    // The level screen's bounds, smaller than the default so that a run decodes many inputs.
    engine::SpriteLoadOptions options{.size = {1080.0f, 697.0f}, .limits = {2048, 2048}};
    auto bitmap = engine::DecodePicture(*Decoder(), *bytes, options);
    if (bitmap) {
        FUZZ_CHECK(bitmap->width <= 2048 && bitmap->height <= 2048);
        FUZZ_CHECK(bitmap->pixels.size() == std::size_t(bitmap->width) * bitmap->height * 4);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    Decoder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Bytes archive(data, data + size);
    auto bundle = engine::Bundle::Open(std::move(archive));
    if (!bundle) return 0;
    for (const std::string& name : bundle->Names()) ReadEntry(*bundle, name);
    FUZZ_CHECK(!bundle->Read("\x01 not an entry").operator bool() ||
               bundle->Contains("\x01 not an entry"));
    return 0;
}
