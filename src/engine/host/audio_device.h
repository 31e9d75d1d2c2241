#pragma once

// Sound output as a host supplies it: clips decoded from files, and voices that play them.
// A host without a sound device still answers, and its voices end after their clip's length.

#include <chrono>
#include <cstdint>
#include <span>

namespace engine {

using ClipId = std::uint32_t;   // 0: none
using VoiceId = std::uint32_t;  // 0: none

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // WAV or OGG bytes; 0 when they cannot be read.
    virtual ClipId LoadClip(std::span<const std::uint8_t> bytes) = 0;
    virtual void UnloadClip(ClipId clip) = 0;
    virtual std::chrono::duration<double> ClipLength(ClipId clip) const = 0;

    virtual VoiceId Play(ClipId clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Advances voices that a host only simulates; real devices play by themselves.
    virtual void Advance(std::chrono::duration<double> /*elapsed*/) {}
};

}  // namespace engine
