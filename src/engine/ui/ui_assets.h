#pragma once

// UIAssets holds what the drawn UI shares across screens: built-in art cached by name and pixel
// size, the font files, and the glyph atlas. One per running application, kept by its UI
// system. Files are read on worker threads; a text whose font is still being read draws
// nothing and is rebuilt when the file arrives.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/assets/resources.h"
#include "engine/async/completion.h"
#include "engine/async/task.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/sprite_loader.h"

namespace engine {

class Runtime;

class UIAssets {
public:
    explicit UIAssets(Runtime& runtime);
    ~UIAssets();
    UIAssets(const UIAssets&) = delete;
    UIAssets& operator=(const UIAssets&) = delete;

    // The UI assets of the running application, or null when it has no UI system.
    static UIAssets* Current();

    // Where built-in art and fonts are read from: beside the program unless set.
    void SetResources(Resources resources) { _resources = std::move(resources); }

    // Built-in art by resource name, for the size and density in the options; shared by every
    // caller that asks for the same name at the same pixel size. Null (and logged) when the
    // art cannot be read.
    Task<std::shared_ptr<Sprite>> GetSprite(std::string name, SpriteLoadOptions options);

    // A font file by resource name. Null while it is still being read (the read starts on the
    // first ask) and when it cannot be read.
    FontFile GetFont(const std::string& name);
    // Puts a font file in place at once, under a name.
    void AddFont(const std::string& name, Bytes bytes);
    // Changes whenever a font file arrives.
    std::uint64_t FontGeneration() const { return _fontGeneration; }

    GlyphAtlas& Glyphs();

private:
    using SpriteKey = std::tuple<std::string, int, int, int>;  // name, pixel size, density
    Task<> LoadArt(SpriteKey key, std::string name, SpriteLoadOptions options,
                   Completion<std::shared_ptr<Sprite>> loaded);
    Task<> ReadFont(std::string name);
    const Resources* GetResources();

    Runtime& _runtime;
    std::optional<Resources> _resources;
    bool _resourcesMissing = false;
    struct FontEntry {
        FontFile file;
        bool failed = false;
    };
    std::map<std::string, FontEntry> _fonts;
    std::uint64_t _fontGeneration = 1;
    std::map<SpriteKey, std::shared_ptr<Sprite>> _sprites;
    std::map<SpriteKey, Completion<std::shared_ptr<Sprite>>> _loading;
    std::unique_ptr<GlyphAtlas> _atlas;
    TaskScope _tasks;
};

}  // namespace engine
