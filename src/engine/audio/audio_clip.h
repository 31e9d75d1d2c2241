#pragma once

// AudioClip is a sound loaded into the host's audio device: copies share it, and the device lets
// it go when the last copy does. A source that plays a clip holds a copy for as long as it plays.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/async/task.h"
#include "engine/base/result.h"
#include "engine/host/audio_device.h"
#include "engine/io/bytes.h"

namespace engine {

class AudioClip {
public:
    AudioClip() = default;

    // WAV or OGG bytes, decoded by the device.
    static Result<AudioClip> Load(AudioDevice& device, ByteView bytes, std::string name = {});
    // On the running application's device.
    static Result<AudioClip> Load(ByteView bytes, std::string name = {});
    // A built-in sound, such as "Sounds/Click".
    static Result<AudioClip> LoadResource(const Resources& resources, std::string_view name);
    // The same with the file read on a worker thread.
    static Task<Result<AudioClip>> LoadResourceAsync(Resources resources, std::string name);

    bool Valid() const { return _state != nullptr; }
    explicit operator bool() const { return Valid(); }
    bool operator==(const AudioClip& other) const { return _state == other._state; }

    ClipId Id() const { return _state ? _state->id : 0; }
    std::chrono::duration<double> Length() const;
    const std::string& Name() const;

private:
    struct State {
        State(AudioDevice& device, ClipId id, std::string name)
            : device(&device), id(id), name(std::move(name)) {}
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State() { device->UnloadClip(id); }
        AudioDevice* device;
        ClipId id;
        std::string name;
    };
    explicit AudioClip(std::shared_ptr<const State> state) : _state(std::move(state)) {}

    std::shared_ptr<const State> _state;
};

}  // namespace engine
