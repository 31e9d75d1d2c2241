#pragma once

// Sound through SDL_mixer: clips decoded into the device's format, each voice on a mixer
// channel, channels added when every one is busy. Open() falls back to a silent device when no
// sound device can be opened, so the game carries on, and its voices still end on time.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/audio_device.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioDevice {
public:
    struct Options {
        std::string driver;  // empty: SDL's own choice
    };
    // The sound device, or a silent stand-in when there is none (logged once).
    static std::unique_ptr<AudioDevice> Open(Options options);
    static std::unique_ptr<AudioDevice> Open() { return Open(Options{}); }
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    ClipId LoadClip(std::span<const std::uint8_t> bytes) override;
    void UnloadClip(ClipId clip) override;
    std::chrono::duration<double> ClipLength(ClipId clip) const override;
    VoiceId Play(ClipId clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    int Channels() const { return static_cast<int>(_channelVoice.size()); }

private:
    SdlAudio(int frequency, int bytesPerFrame);
    // The voice's channel while the voice still owns it, else -1.
    int ChannelOf(VoiceId voice) const;
    int FreeChannel();

    struct Voice {
        int channel;
        bool paused = false;
    };
    int _frequency;
    int _bytesPerFrame;
    std::map<ClipId, Mix_Chunk*> _clips;
    std::map<VoiceId, Voice> _voices;
    std::vector<VoiceId> _channelVoice;  // by channel: the last voice started on it
    ClipId _nextClip = 1;
    VoiceId _nextVoice = 1;
};

}  // namespace engine
