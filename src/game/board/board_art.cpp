/*
 * Turns the board's SVG drawings into sprites, sharp at the asked pixels per unit. Load lists each
 * output pointer of the art beside its drawing, starts one LoadDrawing per row, waits for them
 * together and stores the results by index. Each LoadDrawing reads its file on a worker, recolours
 * the SVG text when the frozen look is wanted, then rasterises it. A failure is logged and yields
 * a null sprite for that row, while the other rows carry on.
 */
#include "game/board/board_art.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/async/scheduler.h"
#include "engine/async/when.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/sprite_loader.h"

namespace hm {

namespace {

using Recolour = std::vector<std::pair<std::string, std::string>>;

// The frozen look: coral and gold turn to the ice blues, the teal of the slots to frost.
const Recolour kFrozen = {
    {"#F2705A", "#5DAED3"}, {"#F8957F", "#9ED8F0"}, {"#C8503D", "#3C86A8"}, {"#F2B53A", "#9ED8F0"},
    {"#FAD57E", "#DDF3FC"}, {"#C4861C", "#5DAED3"}, {"#9A6612", "#3C86A8"}, {"#2C8A8A", "#9ED8F0"},
    {"#0D3F43", "#1F4F66"}, {"#14595E", "#2F6F8F"},
};

// Runs the pairs in list order over the whole text. A target that was also a later source would be
// recoloured twice, so new pairs must keep the two sides of kFrozen disjoint, as they are now. The
// match is case-sensitive: "#f2705a" in a drawing would stay coral.
std::string Replace(std::string text, const Recolour& colours) {
    for (const auto& [from, to] : colours)
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

struct Drawing {
    std::string name;
    engine::Vec2 size;  // canvas units it is shown at
    bool frozen = false;
    engine::SpriteBorder border{};
};

engine::Task<std::shared_ptr<engine::Sprite>> LoadDrawing(engine::Resources resources,
                                                          Drawing drawing, float pixelsPerUnit) {
    // The lambda holds its own copies of the resources and the name, so the worker reads nothing
    // from this coroutine's frame.
    auto bytes = co_await engine::RunOnWorker(
        [resources, name = drawing.name] { return resources.Read("art/" + name); });
    if (!bytes) {
        engine::Log::Warning("[Board] No art {}: {}", drawing.name, bytes.ErrorText());
        co_return nullptr;
    }
    engine::Bytes svg = std::move(*bytes);
    // Colours are swapped in the SVG source, before rasterising, so one file on disk serves both
    // looks.
    if (drawing.frozen) {
        std::string text(svg.begin(), svg.end());
        text = Replace(std::move(text), kFrozen);
        svg.assign(text.begin(), text.end());
    }
    auto sprite = co_await engine::LoadSprite(
        std::move(svg),
        {.size = drawing.size, .pixelsPerUnit = pixelsPerUnit, .border = drawing.border});
    if (!sprite) {
        engine::Log::Warning("[Board] The art {} is unreadable: {}", drawing.name,
                             sprite.ErrorText());
        co_return nullptr;
    }
    co_return std::move(*sprite);
}

}  // namespace

engine::Task<BoardArt> BoardArt::Load(float pixelsPerUnit) {
    BoardArt art;
    auto resources = engine::Resources::BesideProgram();
    if (!resources) {
        engine::Log::Warning("[Board] No built-in art: {}", resources.ErrorText());
        co_return art;
    }
    const engine::Vec2 marker{128, 128}, slot{64, 64};
    const engine::SpriteBorder frameBorder{32, 28, 32, 28};
    // `out` points into the local `art`, so `art` must stay in place until the last loop has
    // written through these pointers.
    struct Entry {
        std::shared_ptr<engine::Sprite>* out;
        Drawing drawing;
    };
    std::vector<Entry> entries = {
        {&art.ring, {"found_ring", marker}},
        {&art.ringFrozen, {"found_ring", marker, true}},
        {&art.miss, {"miss", marker}},
        {&art.spotlight, {"spotlight", {256, 256}}},
        {&art.glow, {"glow", {96, 96}}},
        {&art.glowFrozen, {"glow", {96, 96}, true}},
        {&art.slotEmpty, {"progress_slot_empty", slot}},
        {&art.slotEmptyFrozen, {"progress_slot_empty", slot, true}},
        {&art.slotFilled, {"progress_slot_filled", slot}},
        {&art.slotFilledFrozen, {"progress_slot_filled", slot, true}},
        {&art.frame, {"progress_frame", {240, 64}, false, frameBorder}},
        {&art.frost, {"frost_frame", {540, 960}}},
    };
    // Drawn side by side on the workers.
    std::vector<engine::Task<std::shared_ptr<engine::Sprite>>> loads;
    loads.reserve(entries.size());
    for (Entry& entry : entries)
        loads.push_back(LoadDrawing(*resources, entry.drawing, pixelsPerUnit));
    auto sprites = co_await engine::WhenAll(std::move(loads));
    // Tasks were pushed in row order, so sprite i belongs to row i.
    for (std::size_t i = 0; i < entries.size(); ++i) *entries[i].out = std::move(sprites[i]);
    co_return art;
}

}  // namespace hm
