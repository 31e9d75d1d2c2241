/*
 * Registers an initially silent sound storage and starts one background read for each of its
 * clips. The registered getter and the running reads share ownership of the storage, so the
 * pointers into it stay good until the last read ends.
 */
#include "app/sound_assets.h"

#include <memory>
#include <string>

#include "content/levels/built_in_resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/settings_assets.h"

namespace hm {
namespace {

// `storage` keeps the clip's place alive while it is read.
engine::Task<> ReadClip(engine::Resources resources, std::string name, engine::AudioClip* into,
                        std::shared_ptr<SoundStorage> storage) {
    auto clip = co_await engine::AudioClip::LoadResourceAsync(std::move(resources), name);
    // A failed read costs only its own clip: the place keeps its empty clip and the other reads go
    // on.
    if (!clip) {
        engine::Log::Warning("[Sound] {} cannot be played: {}", name, clip.ErrorText());
        co_return;
    }
    if (storage) *into = std::move(*clip);
}

}  // namespace

void RegisterSoundStorage() {
    auto storage = std::make_shared<SoundStorage>();
    // Sized before any read starts, since each read holds a pointer to its element and a later
    // resize could move the elements.
    storage->BackgroundMusic.resize(3);
    SettingsAssets::Register<SoundStorage>("SoundStorage", [storage] { return storage; });
    const engine::Resources& resources = BuiltInResources();
    engine::TaskScope& tasks = engine::Runtime::Get().Tasks();
    tasks.Start(ReadClip(resources, "sounds/button_click.wav", &storage->ButtonClick, storage));
    tasks.Start(ReadClip(resources, "sounds/success_click.wav", &storage->SuccessClick, storage));
    tasks.Start(ReadClip(resources, "sounds/error_click.wav", &storage->ErrorClick, storage));
    tasks.Start(ReadClip(resources, "sounds/win_sound.wav", &storage->WinSound, storage));
    // Index 0 reads music_1.ogg and index 2 reads music_3.ogg; the bound must match the size set
    // above.
    for (int i = 0; i < 3; ++i)
        tasks.Start(ReadClip(resources, "sounds/music_" + std::to_string(i + 1) + ".ogg",
                             &storage->BackgroundMusic[static_cast<std::size_t>(i)], storage));
}

}  // namespace hm
