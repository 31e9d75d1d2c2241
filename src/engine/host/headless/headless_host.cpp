/*
 * Stands in for a real machine by keeping only the facts a caller can ask for later: texture
 * sizes, clip lengths, running voices, queued input and a stepped clock. The renderer discards
 * pixels, and the audio part counts played seconds instead of making sound. Time has two separate
 * drivers: the host's clock moves through its own Advance or WaitForEvents, while voices move only
 * when the audio device's Advance is called. Input waits in a queue until PollEvents drains it.
 * Decoders come from the options, with refusing ones as the fallback.
 */
#include "engine/host/headless/headless_host.h"

#include <cstring>

namespace engine {

// ---- renderer ----

TextureId RecordingRenderer::CreateTexture(const Bitmap& bitmap, TextureFilter) {
    // Ids count up and are not reused after DestroyTexture, so an old id cannot come to mean a
    // newer texture.
    TextureId id = _next++;
    _textures[id] = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    return id;
}

// Nothing to do: pixels are not kept, and an update leaves the recorded size as it was.
void RecordingRenderer::UpdateTexture(TextureId, int, int, const Bitmap&) {}

void RecordingRenderer::DestroyTexture(TextureId texture) {
    _textures.erase(texture);
}

Vec2 RecordingRenderer::TextureSize(TextureId texture) const {
    auto found = _textures.find(texture);
    return found == _textures.end() ? Vec2{} : found->second;
}

// ---- audio ----

namespace {
// Reads the length of a RIFF WAVE file from its header; anything else counts as one second.
double WaveLength(std::span<const std::uint8_t> bytes) {
    // The shortest header is 12 bytes, so the size is tested before either tag is read.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return 1.0;
    std::uint32_t byteRate = 0;
    std::size_t offset = 12;
    auto read32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    };
    while (offset + 8 <= bytes.size()) {
        std::uint32_t size = read32(offset + 4);
        // Byte rate lies 8 bytes into the chunk's body, after its 8-byte header, hence offset + 16
        // and the need for 20 bytes.
        if (std::memcmp(bytes.data() + offset, "fmt ", 4) == 0 && offset + 20 <= bytes.size())
            byteRate = read32(offset + 16);
        // Relies on the format chunk coming before the data; with no byte rate known it falls back
        // to one second. A declared 88200 bytes at 176400 bytes per second gives 0.5 s.
        if (std::memcmp(bytes.data() + offset, "data", 4) == 0)
            return byteRate ? static_cast<double>(size) / byteRate : 1.0;
        // RIFF chunks are padded to an even length: a body of 5 bytes advances by 8 + 5 + 1 = 14.
        offset += 8 + size + (size & 1);
    }
    return 1.0;
}
}  // namespace

// Only empty input is refused; bytes in any other format still get an id, with a length of one
// second.
ClipId SimulatedAudio::LoadClip(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return 0;
    ClipId id = _nextClip++;
    _clips[id] = WaveLength(bytes);
    return id;
}

std::chrono::duration<double> SimulatedAudio::ClipLength(ClipId clip) const {
    auto found = _clips.find(clip);
    return std::chrono::duration<double>(found == _clips.end() ? 0 : found->second);
}

VoiceId SimulatedAudio::Play(ClipId clip, float volume, bool loop) {
    // An unknown clip starts no voice and leaves no entry in the history.
    if (!_clips.contains(clip)) return 0;
    VoiceId id = _nextVoice++;
    _voices[id] = {clip, volume, loop};
    _history.push_back(clip);
    return id;
}

void SimulatedAudio::SetVolume(VoiceId voice, float volume) {
    if (auto found = _voices.find(voice); found != _voices.end()) found->second.volume = volume;
}

void SimulatedAudio::SetPaused(VoiceId voice, bool paused) {
    if (auto found = _voices.find(voice); found != _voices.end()) found->second.paused = paused;
}

// A paused voice answers false although it still exists and can be resumed.
bool SimulatedAudio::IsPlaying(VoiceId voice) const {
    auto found = _voices.find(voice);
    return found != _voices.end() && !found->second.paused;
}

// Paused voices gain no time and looping ones are not ended here. With a 1 s clip, two steps of
// 0.6 s reach 1.2 and remove the voice. Erasing yields the next iterator, so the loop advances by
// hand only when the voice stays.
void SimulatedAudio::Advance(std::chrono::duration<double> elapsed) {
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        if (!voice->second.paused) voice->second.played += elapsed.count();
        if (!voice->second.loop && voice->second.played >= _clips[voice->second.clip])
            voice = _voices.erase(voice);
        else
            ++voice;
    }
}

// ---- host ----

namespace {
// Answers an error to each request, so Images() can return a reference even when the options hold
// no decoder.
class NoImages : public ImageDecoder {
public:
    Result<Bitmap> Decode(std::span<const std::uint8_t>, ImageLimits) override {
        return Error{"no picture decoder in this host"};
    }
    Result<Bitmap> RasterizeSvg(std::span<const std::uint8_t>, int, int) override {
        return Error{"no vector art decoder in this host"};
    }
};
class NoFonts : public FontRasterizer {
public:
    Result<std::unique_ptr<FontFace>> Open(std::shared_ptr<const std::vector<std::uint8_t>>,
                                           int) override {
        return Error{"no font rasteriser in this host"};
    }
};
}  // namespace

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

// The renderer starts with the same size that Screen() reports; Resize keeps the two in step.
HeadlessHost::HeadlessHost(Options options)
    : _options(options),
      _renderer({static_cast<float>(options.width), static_cast<float>(options.height)}),
      _noImages(std::make_unique<NoImages>()),
      _noFonts(std::make_unique<NoFonts>()) {}

std::chrono::system_clock::time_point HeadlessHost::WallClock() {
    // The set date plus the stepped time since it was set: noon set at 10 s reads 12:01 at 70 s.
    // The cast is needed because fractional seconds do not convert implicitly to the system
    // clock's ticks.
    return _options.date +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(_now - _dateSetAt);
}

void HeadlessHost::SetDate(std::chrono::system_clock::time_point date) {
    _options.date = date;
    // Without this new starting point, time that passed before the call would be added to the new
    // date.
    _dateSetAt = _now;
}

// Appends in injection order and does not clear what out already holds.
void HeadlessHost::PollEvents(std::vector<InputEvent>& out) {
    while (!_queue.empty()) {
        out.push_back(_queue.front());
        _queue.pop_front();
    }
}

// Screen() and the renderer show the new size at once, while the event waits for the next
// PollEvents.
void HeadlessHost::Resize(int width, int height) {
    _options.width = width;
    _options.height = height;
    _renderer.SetOutputSize({static_cast<float>(width), static_cast<float>(height)});
    Inject(ResizeEvent{width, height});
}

ScreenInfo HeadlessHost::Screen() {
    ScreenInfo info;
    info.width = _options.width;
    info.height = _options.height;
    // Until a safe area is set, the whole screen counts as safe.
    info.safeArea = _safeArea.value_or(
        Rect{0, 0, static_cast<float>(_options.width), static_cast<float>(_options.height)});
    return info;
}

ImageDecoder& HeadlessHost::Images() {
    // The supplied decoder is borrowed through a plain pointer, so it must outlive its use here.
    return _options.images ? *_options.images : *_noImages;
}

FontRasterizer& HeadlessHost::Fonts() {
    return _options.fonts ? *_options.fonts : *_noFonts;
}

}  // namespace engine
