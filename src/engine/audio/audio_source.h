#pragma once

// AudioSource plays clips from a node: one clip of its own (Play, Pause, Stop, looping or once)
// and any number of one-shots beside it. Its volume and mute reach what plays at once, times
// the listener's volume. It falls silent when disabled or destroyed.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public ComponentBase<AudioSource> {
public:
    AudioSource() = default;
    // A copy has the settings, not the sounds playing.
    AudioSource(const AudioSource& other);

    const AudioClip& Clip() const { return _clip; }
    // Takes effect at the next Play.
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Starts the clip from its beginning, ending what it played before.
    void Play();
    // Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    // Ends the clip and the one-shots.
    void Stop();
    // The clip sounds now: started, not paused, not yet at its end.
    bool IsPlaying() const;
    // Plays a clip once beside the source's own, at the source's volume times the scale.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    // For the listener: its volume or pause changed.
    void ApplyListener();

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Voice {
        VoiceId id = 0;
        AudioClip clip;  // held so the device keeps it while it plays
        float scale = 1;
    };
    AudioDevice* Device() const;
    float Loudness(const Voice& voice) const;
    bool Startable(const AudioClip& clip) const;
    Voice StartVoice(const AudioClip& clip, float scale, bool loop);
    void DropEndedOneShots();

    AudioClip _clip;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;

    Voice _main;
    std::vector<Voice> _oneShots;
    bool _paused = false;
};

}  // namespace engine
