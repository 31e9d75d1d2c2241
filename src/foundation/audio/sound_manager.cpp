/*
 * Plays the game's music and effects through state kept on the running application. Init builds
 * the sources and starts a recycler; PlaySound takes an effect source from the idle queue, and the
 * recycler hands it back once it falls silent. Music has a single source, shared by looping tracks
 * and the playlist coroutine, so starting either one first cancels a running playlist. Volumes are
 * stored with their modifier applied and reach the sources through short fades.
 */
#include "foundation/audio/sound_manager.h"

#include <algorithm>
#include <deque>
#include <random>

#include "engine/audio/audio_listener.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "foundation/lifecycle/settings_assets.h"

namespace hm {

using namespace std::chrono_literals;
using engine::AudioSource;

namespace {
// Kept per runtime. The pointer stays null until the first Instance call, which is how that call
// knows it must load.
struct StorageSlot {
    std::shared_ptr<SoundStorage> storage;
};

// The object "AudioManager" owns the playlist and the recycler, so both end with it.
class AudioManagerHost : public engine::ComponentBase<AudioManagerHost> {};

// The running tween is killed first, or two fades would write the same volume. Clamping matters
// because a modifier above 1 can push the product out of range: volume 1 with modifier 1.5 fades
// to 1.
void FadeVolume(AudioSource& source, float volume) {
    engine::Tweens::Kill(source);
    engine::Tweens::To(source, &AudioSource::Volume, &AudioSource::SetVolume,
                       std::clamp(volume, 0.f, 1.f), 0.5s);
}
}  // namespace

// Loads once and reuses the result. When loading fails, an empty storage takes the slot, so
// callers still get a valid reference and the error is not logged on each call.
SoundStorage& SoundStorage::Instance() {
    auto& slot = engine::Runtime::Get().State<StorageSlot>();
    if (!slot.storage) {
        slot.storage = SettingsAssets::Load<SoundStorage>("SoundStorage");
        if (!slot.storage) {
            engine::Log::Error("SoundStorage settings no't found (ScriptableObject)");
            slot.storage = std::make_shared<SoundStorage>();
        }
    }
    return *slot.storage;
}

struct SoundManager::State {
    engine::Ref<engine::Node> _root;
    engine::Ref<AudioManagerHost> host;
    engine::Ref<AudioSource> _musicSource;
    std::deque<engine::Ref<AudioSource>> Sources;
    std::vector<engine::Ref<AudioSource>> ActiveSources;
    // Products of the requested volume and its modifier, not clamped here.
    float _musicVolume = 0, _soundVolume = 0;
    bool _musicSourceIsPause = false;
    float _musicVolumeModifier = 1, _soundVolumeModifier = 1;
    // Engaged by PlayRandomMusic when it starts a playlist, and emptied by CancelPlaylist.
    std::optional<engine::CancellationSource> _playCancellation;
};

// Null when no application is running, which lets Dispose be called late in shutdown.
SoundManager::State* SoundManager::Shared() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? &runtime->State<State>() : nullptr;
}

// Needs a running application, since the pointer is used unchecked.
SoundManager::State& SoundManager::Require() {
    return *Shared();
}

// Must run before sounds are played or volumes set: the modifiers, the root and the sources all
// come from here. The host is added before the recycler starts because the recycler runs in the
// host's task scope.
void SoundManager::Init(float musicVolumeModifier, float soundVolumeModifier) {
    State& state = Require();
    state._musicVolumeModifier = musicVolumeModifier;
    state._soundVolumeModifier = soundVolumeModifier;
    engine::Runtime& runtime = engine::Runtime::Get();
    engine::Node& root = runtime.Scenes().PersistentScene().CreateRoot("AudioManager");
    state._root = &root;
    engine::AudioListener::Install(runtime);
    state.host = &root.AddComponent<AudioManagerHost>();
    state._musicSource = &root.AddComponent<AudioSource>();
    state.Sources.emplace_back(&root.AddComponent<AudioSource>());
    // Silent until the first volume is set.
    state._musicSource->SetVolume(0);
    for (auto& source : state.Sources) source->SetVolume(0);
    state.host->Tasks().Start(Recycle(), "sound recycler");
}

float SoundManager::MusicVolume() {
    return Require()._musicVolume;
}
float SoundManager::SoundVolume() {
    return Require()._soundVolume;
}

void SoundManager::SetMusicVolume(float volume) {
    State& state = Require();
    // MusicVolume returns this product, not the argument: 0.5 with modifier 0.8 reads back as 0.4.
    state._musicVolume = volume * state._musicVolumeModifier;
    if (state._musicSource) FadeVolume(*state._musicSource, state._musicVolume);
}

void SoundManager::SetSoundVolume(float volume) {
    State& state = Require();
    state._soundVolume = volume * state._soundVolumeModifier;
    for (auto& source : state.Sources)
        if (source) FadeVolume(*source, state._soundVolume);
    for (auto& source : state.ActiveSources)
        if (source) FadeVolume(*source, state._soundVolume);
}

// Uses the root unchecked, so PlaySound tests it beforehand.
AudioSource& SoundManager::NewEffectSource() {
    return Require()._root->AddComponent<AudioSource>();
}

void SoundManager::PlaySound(const engine::AudioClip& clip) {
    State& state = Require();
    if (!state._root) return;
    AudioSource* source = nullptr;
    // Queued refs whose source has been destroyed come back null and are dropped on the way to a
    // live one. If the queue runs out, a new source is added.
    while (!source && !state.Sources.empty()) {
        source = state.Sources.front().Get();
        state.Sources.pop_front();
    }
    if (!source) source = &NewEffectSource();
    // A fade still running on a reused source would overwrite the volume set next.
    engine::Tweens::Kill(*source);
    source->SetVolume(state._soundVolume);
    source->SetClip(clip);
    source->SetLoop(false);
    source->Play();
    state.ActiveSources.emplace_back(source);
}

// Cancelling does not stop the coroutine at once. Playlist checks its token after each wait, so it
// ends the next time it wakes.
void SoundManager::CancelPlaylist() {
    State& state = Require();
    if (state._playCancellation) state._playCancellation->Cancel();
    state._playCancellation.reset();
}

void SoundManager::PlayMusic(const engine::AudioClip& clip) {
    State& state = Require();
    CancelPlaylist();
    if (!state._musicSource) return;
    state._musicSource->SetClip(clip);
    state._musicSource->SetLoop(true);
    state._musicSource->Play();
}

// Fisher-Yates from the back: with three clips, i = 3 swaps slot 2 with one of 0..2, then i = 2
// swaps slot 1 with one of 0..1. Empty and one-clip lists skip the loop.
void SoundManager::Shuffle(std::vector<engine::AudioClip>& clips) {
    std::mt19937 random(static_cast<std::uint32_t>(engine::Runtime::Get().GetHost().RandomSeed()));
    for (std::size_t i = clips.size(); i >= 2; --i) {
        std::size_t j = std::uniform_int_distribution<std::size_t>(0, i - 1)(random);
        std::swap(clips[i - 1], clips[j]);
    }
}

// Single loops one randomly chosen clip. All shuffles once and then cycles in that order; None
// cycles in the order given.
void SoundManager::PlayRandomMusic(std::vector<engine::AudioClip> clips,
                                   MusicRandomType randomType) {
    State& state = Require();
    CancelPlaylist();
    switch (randomType) {
        case MusicRandomType::Single:
            Shuffle(clips);
            if (!clips.empty()) PlayMusic(clips.front());
            break;
        case MusicRandomType::All:
        case MusicRandomType::None:
            state._playCancellation.emplace();
            if (state.host)
                state.host->Tasks().Start(
                    Playlist(std::move(clips), randomType == MusicRandomType::All,
                             state._playCancellation->Token()),
                    "music playlist");
            break;
    }
}

// Takes its arguments by value because it outlives the call that started it. State and source are
// looked up again after each wait, since either may have changed meanwhile.
engine::Task<> SoundManager::Playlist(std::vector<engine::AudioClip> clips, bool shuffle,
                                      engine::CancellationToken token) {
    if (shuffle) Shuffle(clips);
    std::deque<engine::AudioClip> queue(clips.begin(), clips.end());
    if (queue.empty()) co_return;
    for (;;) {
        if (token.IsCancellationRequested()) co_return;
        State& state = Require();
        AudioSource* music = state._musicSource.Get();
        if (!music) co_return;
        if (music->IsPlaying() && !state._musicSourceIsPause) {
            co_await engine::NextFrame();
            continue;
        }
        engine::AudioClip clip = queue.front();
        queue.pop_front();
        // Moving the clip to the back makes the list endless: A B C becomes B C A.
        queue.push_back(clip);
        music->SetClip(clip);
        // PlayMusic leaves looping on for this same source, and a looping clip would never let the
        // playlist advance.
        music->SetLoop(false);
        music->Play();
        co_await engine::Delay(clip.Length());
    }
}

engine::Task<> SoundManager::Recycle() {
    for (;;) {
        co_await engine::Delay(500ms);
        State& state = Require();
        // Walks backwards so that an erase only shifts entries already visited. The test runs
        // before the decrement, so the unsigned index stops cleanly at zero.
        for (std::size_t i = state.ActiveSources.size(); i-- > 0;) {
            // A copy, because the erase below destroys the element.
            engine::Ref<AudioSource> source = state.ActiveSources[i];
            if (source && source->IsPlaying()) continue;
            state.ActiveSources.erase(state.ActiveSources.begin() + static_cast<long>(i));
            if (source) state.Sources.push_back(source);
        }
    }
}

void SoundManager::SetMusicPause(bool isPause) {
    State& state = Require();
    state._musicSourceIsPause = isPause;
    if (!state._musicSource) return;
    if (isPause)
        state._musicSource->Pause();
    else
        state._musicSource->UnPause();
}

void SoundManager::Dispose() {
    State* state = Shared();
    if (!state) return;
    CancelPlaylist();
    state->Sources.clear();
    state->ActiveSources.clear();
}

AudioSource* SoundManager::MusicSource() {
    return Require()._musicSource.Get();
}

// Idle plus active sources, so 1 right after Init.
std::size_t SoundManager::EffectSourceCount() {
    return Require().Sources.size() + Require().ActiveSources.size();
}

}  // namespace hm
