/*
 * Makes clips from encoded bytes or named resources. The loaders all end in the device overload,
 * which wraps the device's id in one shared state, and that state unloads the id when its last
 * copy goes.
 */
#include "engine/audio/audio_clip.h"

#include "engine/async/scheduler.h"
#include "engine/runtime/runtime.h"

namespace engine {

Result<AudioClip> AudioClip::Load(AudioDevice& device, ByteView bytes, std::string name) {
    ClipId id = device.LoadClip(bytes);
    // Id 0 means failure, so no state is made and nothing is unloaded later.
    if (id == 0) return Error{"the sound could not be decoded"};
    return AudioClip(std::make_shared<const State>(device, id, std::move(name)));
}

Result<AudioClip> AudioClip::Load(ByteView bytes, std::string name) {
    return Load(Runtime::Get().GetHost().Audio(), bytes, std::move(name));
}

Result<AudioClip> AudioClip::LoadResource(const Resources& resources, std::string_view name) {
    Result<Bytes> bytes = resources.Read(name);
    if (!bytes) return Error{bytes.ErrorText()};
    return Load(*bytes, std::string(name));
}

Task<Result<AudioClip>> AudioClip::LoadResourceAsync(Resources resources, std::string name) {
    // The lambda captures copies, so the worker never touches this frame, which may be destroyed
    // during the wait.
    Result<Bytes> bytes = co_await RunOnWorker([resources, name] { return resources.Read(name); });
    if (!bytes) co_return Error{bytes.ErrorText()};
    // The device is the main thread's.
    co_return Load(*bytes, std::move(name));
}

std::chrono::duration<double> AudioClip::Length() const {
    return _state ? _state->device->ClipLength(_state->id) : std::chrono::duration<double>(0);
}

const std::string& AudioClip::Name() const {
    // Static, so the reference returned for an empty clip stays valid.
    static const std::string none;
    return _state ? _state->name : none;
}

}  // namespace engine
