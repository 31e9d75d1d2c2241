/*
 * Keeps weak references to the sources that have started voices and, when the volume or pause
 * changes, has each live one reapply its settings to its voices.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace engine {

AudioListener& AudioListener::Install(Runtime& runtime) {
    if (AudioListener* found = runtime.FindSystem<AudioListener>()) return *found;
    return runtime.AddSystem<AudioListener>();
}

AudioListener* AudioListener::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindSystem<AudioListener>() : nullptr;
}

void AudioListener::SetVolume(float volume) {
    // Clamped before comparing, so asking for 1.5 at volume 1 counts as no change and skips the
    // refresh.
    volume = std::clamp(volume, 0.f, 1.f);
    if (volume == _volume) return;
    _volume = volume;
    Refresh();
}

void AudioListener::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    Refresh();
}

void AudioListener::Register(AudioSource& source) {
    std::erase_if(_sources, [](const Ref<AudioSource>& known) { return !known; });
    for (const Ref<AudioSource>& known : _sources)
        if (known == &source) return;
    _sources.emplace_back(&source);
}

void AudioListener::Refresh() {
    // Destroyed sources must go first, since the loop dereferences every entry left.
    std::erase_if(_sources, [](const Ref<AudioSource>& known) { return !known; });
    for (const Ref<AudioSource>& source : _sources) source->ApplyListener();
}

}  // namespace engine
