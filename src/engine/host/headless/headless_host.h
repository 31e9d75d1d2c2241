#pragma once

// The host of tests and of the random-play checker: a clock that moves only when told, a date
// that can be set, input that is injected, a screen of a chosen size, a renderer that keeps the
// last frame's draw list, and voices that end after their clip's length. Picture and font
// decoding come from whatever decoders it is given, so tests measure real text.

#include <deque>
#include <map>
#include <memory>

#include "engine/host/host.h"

namespace engine {

class RecordingRenderer : public Renderer {
public:
    explicit RecordingRenderer(Vec2 size) : _size(size) {}
    Vec2 OutputSize() const override { return _size; }
    void SetOutputSize(Vec2 size) { _size = size; }
    TextureId CreateTexture(const Bitmap& bitmap, TextureFilter filter) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list) override { _last = list; }
    void Present() override { ++_presented; }

    const DrawList& LastFrame() const { return _last; }
    int Presented() const { return _presented; }
    std::size_t LiveTextures() const { return _textures.size(); }
    // The size of a live texture, or (0, 0).
    Vec2 TextureSize(TextureId texture) const;

private:
    Vec2 _size;
    DrawList _last;
    int _presented = 0;
    TextureId _next = 1;
    std::map<TextureId, Vec2> _textures;
};

class SimulatedAudio : public AudioDevice {
public:
    ClipId LoadClip(std::span<const std::uint8_t> bytes) override;
    void UnloadClip(ClipId clip) override { _clips.erase(clip); }
    std::chrono::duration<double> ClipLength(ClipId clip) const override;
    VoiceId Play(ClipId clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override { _voices.erase(voice); }
    bool IsPlaying(VoiceId voice) const override;
    void Advance(std::chrono::duration<double> elapsed) override;

    struct Voice {
        ClipId clip;
        float volume;
        bool loop;
        bool paused = false;
        double played = 0;
    };
    const std::map<VoiceId, Voice>& Voices() const { return _voices; }
    // Every clip started so far, in order; tests read what was heard.
    const std::vector<ClipId>& History() const { return _history; }

private:
    std::map<ClipId, double> _clips;  // length in seconds
    std::map<VoiceId, Voice> _voices;
    std::vector<ClipId> _history;
    ClipId _nextClip = 1;
    VoiceId _nextVoice = 1;
};

class HeadlessHost : public Host {
public:
    struct Options {
        int width = 1080, height = 1920;
        std::chrono::system_clock::time_point date =
            std::chrono::sys_days(std::chrono::year_month_day(
                std::chrono::year(2026), std::chrono::month(6), std::chrono::day(15))) +
            std::chrono::hours(12);
        std::chrono::minutes utcOffset{0};
        std::uint64_t seed = 1;
        ImageDecoder* images = nullptr;
        FontRasterizer* fonts = nullptr;
    };
    HeadlessHost();
    explicit HeadlessHost(Options options);

    std::chrono::duration<double> Now() override { return _now; }
    std::chrono::system_clock::time_point WallClock() override;
    std::chrono::minutes UtcOffset() override { return _options.utcOffset; }
    std::uint64_t RandomSeed() override { return _options.seed; }
    void PollEvents(std::vector<InputEvent>& out) override;
    // Time passes at once: waiting is what moves the stepped clock.
    void WaitForEvents(std::chrono::duration<double> timeout) override { _now += timeout; }
    ScreenInfo Screen() override;
    Renderer& GetRenderer() override { return _renderer; }
    AudioDevice& Audio() override { return _audio; }
    ImageDecoder& Images() override;
    FontRasterizer& Fonts() override;
    bool OpenUrl(const std::string& url) override {
        _opened.push_back(url);
        return true;
    }

    // ---- for the test ----
    void Advance(std::chrono::duration<double> time) { _now += time; }
    void SetDate(std::chrono::system_clock::time_point date);
    void Inject(InputEvent event) { _queue.push_back(event); }
    void Resize(int width, int height);
    void SetSafeArea(Rect area) { _safeArea = area; }
    RecordingRenderer& Recorder() { return _renderer; }
    SimulatedAudio& Sound() { return _audio; }
    const std::vector<std::string>& OpenedUrls() const { return _opened; }

private:
    Options _options;
    std::chrono::duration<double> _now{};
    std::chrono::duration<double> _dateSetAt{};
    std::deque<InputEvent> _queue;
    std::optional<Rect> _safeArea;
    RecordingRenderer _renderer;
    SimulatedAudio _audio;
    std::vector<std::string> _opened;
    std::unique_ptr<ImageDecoder> _noImages;
    std::unique_ptr<FontRasterizer> _noFonts;
};

}  // namespace engine
