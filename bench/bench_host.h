#pragma once

// The real SDL host with a measuring layer over it, for the benchmark's player: it times every
// draw and present, notes the first frame that shows anything, hands on input the player
// injects after SDL's own, can run the game's clock faster while levels are ground through
// unmeasured, and can ask the game to quit at a given moment.

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "engine/host/host.h"

namespace bench {

using Seconds = std::chrono::duration<double>;

// Times the drawing of the host's renderer; everything else goes straight through.
class TimedRenderer : public engine::Renderer {
public:
    explicit TimedRenderer(engine::Renderer& inner) : _inner(inner) {}

    engine::Vec2 OutputSize() const override { return _inner.OutputSize(); }
    engine::TextureId CreateTexture(const engine::Bitmap& bitmap,
                                    engine::TextureFilter filter) override {
        engine::TextureId id = _inner.CreateTexture(bitmap, filter);
        if (id) _textureBytes[id] = static_cast<double>(bitmap.width) * bitmap.height * 4;
        return id;
    }
    void UpdateTexture(engine::TextureId texture, int x, int y,
                       const engine::Bitmap& pixels) override {
        _inner.UpdateTexture(texture, x, y, pixels);
    }
    void DestroyTexture(engine::TextureId texture) override {
        _textureBytes.erase(texture);
        _inner.DestroyTexture(texture);
    }
    // The textures alive, and their pixels' size in megabytes.
    std::size_t LiveTextures() const { return _textureBytes.size(); }
    double LiveTextureMb() const {
        double bytes = 0;
        for (const auto& [id, size] : _textureBytes) bytes += size;
        return bytes / (1024 * 1024);
    }
    void Draw(const engine::DrawList& list) override;
    void Present() override;

    // Drawing time since the last call, and whether a frame was presented.
    Seconds TakeDrawTime();
    bool TakePresented();
    // MonotonicNs() at the first present of a list that drew anything.
    std::optional<std::int64_t> FirstContentNs() const { return _firstContentNs; }

private:
    engine::Renderer& _inner;
    Seconds _drawTime{};
    bool _presented = false;
    bool _lastHadContent = false;
    std::optional<std::int64_t> _firstContentNs;
    std::map<engine::TextureId, double> _textureBytes;
};

class BenchHost : public engine::Host {
public:
    explicit BenchHost(engine::Host& inner);

    std::chrono::duration<double> Now() override;
    std::chrono::system_clock::time_point WallClock() override { return _inner.WallClock(); }
    std::chrono::minutes UtcOffset() override { return _inner.UtcOffset(); }
    std::uint64_t RandomSeed() override { return _inner.RandomSeed(); }
    void PollEvents(std::vector<engine::InputEvent>& out) override;
    void WaitForEvents(std::chrono::duration<double> timeout) override;
    engine::ScreenInfo Screen() override { return _inner.Screen(); }
    engine::Renderer& GetRenderer() override { return _renderer; }
    engine::AudioDevice& Audio() override { return _inner.Audio(); }
    engine::ImageDecoder& Images() override { return _inner.Images(); }
    engine::FontRasterizer& Fonts() override { return _inner.Fonts(); }
    bool OpenUrl(const std::string&) override { return false; }  // no browser in a benchmark

    TimedRenderer& Timing() { return _renderer; }
    void Inject(engine::InputEvent event) { _injected.push_back(event); }
    // How many seconds of game time pass in one real second; 1 while anything is measured.
    void SetSpeed(double speed);
    // A quit event arrives once the real clock passes this moment (MonotonicNs()).
    void QuitAt(std::int64_t ns) { _quitAtNs = ns; }

private:
    engine::Host& _inner;
    TimedRenderer _renderer;
    std::vector<engine::InputEvent> _injected;
    double _speed = 1;
    Seconds _realAnchor{}, _gameAnchor{};
    std::optional<std::int64_t> _quitAtNs;
};

}  // namespace bench
