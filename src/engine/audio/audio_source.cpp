/*
 * Turns a source's settings into device voices. Play and PlayOneShot both pass Startable and then
 * StartVoice, which registers the source with the listener; later changes to volume, mute or pause
 * go through ApplyListener, which pushes loudness and hold state to every voice. The device and
 * listener are looked up on each use, so either may be absent.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentBase(other),
      _clip(other._clip),
      _volume(other._volume),
      _loop(other._loop),
      _mute(other._mute) {}

AudioDevice* AudioSource::Device() const {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->GetHost().Audio() : nullptr;
}

float AudioSource::Loudness(const Voice& voice) const {
    if (_mute) return 0;
    AudioListener* listener = AudioListener::Current();
    // Volume 0.5, scale 0.8 and listener volume 0.5 give 0.2; without a listener the last factor
    // is 1.
    return _volume * voice.scale * (listener ? listener->Volume() : 1.f);
}

// StartVoice dereferences the device unchecked, so callers must pass this test first.
bool AudioSource::Startable(const AudioClip& clip) const {
    if (!clip || !Device()) return false;
    if (!IsActiveAndEnabled()) {
        Log::Warning("[Audio] A disabled audio source cannot play");
        return false;
    }
    return true;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& clip, float scale, bool loop) {
    Voice voice{.clip = clip, .scale = scale};
    AudioDevice& device = *Device();
    voice.id = device.Play(clip.Id(), Loudness(voice), loop);
    AudioListener* listener = AudioListener::Current();
    if (listener) listener->Register(*this);
    // A voice started during a pause is held straight away, to sound once neither the source nor
    // the listener is paused.
    if (voice.id && (_paused || (listener && listener->Paused()))) device.SetPaused(voice.id, true);
    return voice;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyListener();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyListener();
}

void AudioSource::Play() {
    if (!Startable(_clip)) return;
    if (_main.id) Device()->Stop(_main.id);
    // Cleared before StartVoice, which would otherwise hold the new voice.
    _paused = false;
    _main = StartVoice(_clip, 1, _loop);
}

void AudioSource::Pause() {
    if (_paused) return;
    _paused = true;
    ApplyListener();
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    ApplyListener();
}

void AudioSource::Stop() {
    AudioDevice* device = Device();
    if (device) {
        if (_main.id) device->Stop(_main.id);
        for (const Voice& voice : _oneShots) device->Stop(voice.id);
    }
    // Voices are stopped before their records go, because a record may hold the last copy of its
    // clip and dropping it unloads the sound. Without a device the records are still cleared.
    _main = {};
    _oneShots.clear();
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    AudioDevice* device = Device();
    return _main.id && !_paused && device && device->IsPlaying(_main.id);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // Ended one-shots are removed only here and in Stop, so their records and clips stay until
    // then.
    DropEndedOneShots();
    if (!clip) {
        Log::Warning("[Audio] A one-shot was asked for without a clip");
        return;
    }
    if (!Startable(clip)) return;
    // A negative scale becomes 0, but there is no upper limit: volume 1 with scale 2 asks the
    // device for 2.
    Voice voice = StartVoice(clip, std::max(volumeScale, 0.f), false);
    if (voice.id) _oneShots.push_back(std::move(voice));
}

void AudioSource::ApplyListener() {
    AudioDevice* device = Device();
    if (!device) return;
    AudioListener* listener = AudioListener::Current();
    // Either pause is enough to hold a voice, so UnPause on the source does not release it while
    // the listener is paused.
    bool held = _paused || (listener && listener->Paused());
    auto apply = [&](const Voice& voice) {
        if (!voice.id) return;
        device->SetVolume(voice.id, Loudness(voice));
        device->SetPaused(voice.id, held);
    };
    apply(_main);
    for (const Voice& voice : _oneShots) apply(voice);
}

void AudioSource::DropEndedOneShots() {
    AudioDevice* device = Device();
    AudioListener* listener = AudioListener::Current();
    // A held voice reads as not playing too; only voices that could be playing have ended.
    if (!device || _paused || (listener && listener->Paused())) return;
    std::erase_if(_oneShots, [&](const Voice& voice) { return !device->IsPlaying(voice.id); });
}

}  // namespace engine
