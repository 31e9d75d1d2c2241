/*
 * Loads the UI's built-in sprites and fonts on first request and keeps them, along with the glyph
 * atlas. GetSprite is awaited and gives a null sprite on failure, while GetFont answers at once,
 * with an empty file until ReadFont has finished. Both read through GetResources and do the file
 * reading on a worker. A failed sprite is tried again at the next request; a failed font is not.
 */
#include "engine/ui/ui_assets.h"

#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine {

UIAssets::UIAssets(Runtime& runtime) : _runtime(runtime) {}

UIAssets::~UIAssets() = default;

UIAssets* UIAssets::Current() {
    UISystem* ui = UISystem::Current();
    return ui ? &ui->Assets() : nullptr;
}

const Resources* UIAssets::GetResources() {
    // The missing flag makes a failed search final, so the error is logged once and not at every
    // request.
    if (!_resources && !_resourcesMissing) {
        if (auto found = Resources::BesideProgram()) {
            _resources = std::move(*found);
        } else {
            Log::Error("[UI] {}", found.ErrorText());
            _resourcesMissing = true;
        }
    }
    return _resources ? &*_resources : nullptr;
}

Task<std::shared_ptr<Sprite>> UIAssets::GetSprite(std::string name, SpriteLoadOptions options) {
    // Bitmaps keep their pixels whatever the size, so their density tells copies apart.
    SpriteKey key{name, static_cast<int>(std::ceil(options.size.x * options.pixelsPerUnit)),
                  static_cast<int>(std::ceil(options.size.y * options.pixelsPerUnit)),
                  static_cast<int>(std::lround(options.pixelsPerUnit * 1000))};
    if (auto found = _sprites.find(key); found != _sprites.end()) co_return found->second;
    // Screens ask for the same art many times as they are built: one load serves them all. It
    // belongs to this object, so a caller that goes away leaves it to the others.
    Completion<std::shared_ptr<Sprite>> loaded;
    if (auto loading = _loading.find(key); loading != _loading.end()) {
        loaded = loading->second;
    } else {
        // Entered before the load starts, because LoadArt erases this entry when it ends; a load
        // that ended at once would otherwise leave a stale one behind.
        _loading.emplace(key, loaded);
        _tasks.Start(LoadArt(key, std::move(name), options, loaded));
    }
    co_return co_await loaded;
}

Task<> UIAssets::LoadArt(SpriteKey key, std::string name, SpriteLoadOptions options,
                         Completion<std::shared_ptr<Sprite>> loaded) {
    std::shared_ptr<Sprite> sprite;
    if (const Resources* resources = GetResources()) {
        Result<Bytes> bytes = co_await RunOnWorker(
            [resources = *resources, name]() -> Result<Bytes> { return resources.Read(name); });
        if (!bytes) {
            Log::Warning("[UI] Built-in art cannot be read: {}", bytes.ErrorText());
        } else if (auto made = co_await LoadSprite(std::move(*bytes), options); !made) {
            Log::Warning("[UI] Built-in art \"{}\" cannot be shown: {}", name, made.ErrorText());
        } else {
            sprite = *made;
            _sprites[key] = sprite;
        }
    }
    // Runs on failure too, so that callers are released with a null sprite and a later request
    // starts a new load.
    _loading.erase(key);
    loaded.TrySetResult(sprite);
}

FontFile UIAssets::GetFont(const std::string& name) {
    auto found = _fonts.find(name);
    if (found != _fonts.end()) return found->second.file;
    // The empty entry marks the font as asked for, so further calls return its file without
    // starting a second read.
    _fonts[name] = {};
    _tasks.Start(ReadFont(name));
    return _fonts[name].file;
}

void UIAssets::AddFont(const std::string& name, Bytes bytes) {
    _fonts[name] = {std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), false};
    ++_fontGeneration;
    RectTransform::Touch();  // texts waiting for it are built again
}

Task<> UIAssets::ReadFont(std::string name) {
    const Resources* resources = GetResources();
    Result<Bytes> bytes = Error{"no built-in resources"};
    if (resources) {
        bytes = co_await RunOnWorker(
            [resources = *resources, name]() -> Result<Bytes> { return resources.Read(name); });
    }
    // Looked up only after the wait, since AddFont may have changed the entry while the worker was
    // reading; a file it put there is kept.
    FontEntry& entry = _fonts[name];
    if (entry.file) co_return;  // put in place meanwhile
    if (!bytes) {
        Log::Error("[UI] A font cannot be read: {}", bytes.ErrorText());
        entry.failed = true;
        co_return;
    }
    entry.file = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    ++_fontGeneration;
    RectTransform::Touch();
}

GlyphAtlas& UIAssets::Glyphs() {
    if (!_atlas)
        _atlas = std::make_unique<GlyphAtlas>(_runtime.GetHost().GetRenderer(),
                                              _runtime.GetHost().Fonts());
    return *_atlas;
}

}  // namespace engine
