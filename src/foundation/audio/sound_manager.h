#pragma once

// SoundManager is the game's audio: one persistent object "AudioManager" with the listener, one
// music source and a pool of effect sources that grows to the most effects heard at once.
// Screens play the shared clips of SoundStorage; the main flow starts the background playlist
// and sets the volumes (on or off) from the device settings.

#include <memory>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace hm {

// The settings asset "SoundStorage": the background music list and the four shared clips.
class SoundStorage {
public:
    std::vector<engine::AudioClip> BackgroundMusic;
    engine::AudioClip ButtonClick;
    engine::AudioClip SuccessClick;
    engine::AudioClip ErrorClick;
    engine::AudioClip WinSound;

    static SoundStorage& Instance();
};

class SoundManager {
public:
    enum class MusicRandomType { Single = 0, All = 1, None = 2 };

    static void Init(float musicVolumeModifier, float soundVolumeModifier);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static void PlaySound(const engine::AudioClip& clip);
    static void PlayMusic(const engine::AudioClip& clip);
    static void PlayRandomMusic(std::vector<engine::AudioClip> clips, MusicRandomType randomType);
    static void SetMusicPause(bool isPause);
    static void Dispose();

    // For tests and the playlist: the sources as they stand.
    static engine::AudioSource* MusicSource();
    static std::size_t EffectSourceCount();

private:
    struct State;
    static State* Shared();
    static State& Require();
    static engine::AudioSource& NewEffectSource();
    static void CancelPlaylist();
    static engine::Task<> Playlist(std::vector<engine::AudioClip> clips, bool shuffle,
                                   engine::CancellationToken token);
    static engine::Task<> Recycle();
    static void Shuffle(std::vector<engine::AudioClip>& clips);
};

// The click every button of the game plays.
inline void PlayClick() {
    SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
}

}  // namespace hm
