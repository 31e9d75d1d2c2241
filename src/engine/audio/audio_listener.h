#pragma once

// AudioListener is the one ear of an application: a volume that scales every source and a pause
// that holds every voice, as the game uses when it loses the foreground. Sources find it through
// the running application; without one they play at their own volume.

#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine {

class AudioSource;

class AudioListener : public RuntimeSystem {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = delete;
    AudioListener& operator=(const AudioListener&) = delete;

    // Adds the listener to the runtime unless it has one; answers it. Not from inside a frame's
    // system steps, which walk the list of systems.
    static AudioListener& Install(Runtime& runtime);
    // The listener of the running application, or null.
    static AudioListener* Current();

    float Volume() const { return _volume; }
    // 0..1; reaches the voices that play at once.
    void SetVolume(float volume);
    bool Paused() const { return _paused; }
    // Holds every voice where it is; voices started meanwhile wait too.
    void SetPaused(bool paused);

    // For sources: they report here while they have voices.
    void Register(AudioSource& source);

private:
    void Refresh();

    float _volume = 1;
    bool _paused = false;
    std::vector<Ref<AudioSource>> _sources;
};

}  // namespace engine
