/*
 * Wraps the real host and renderer so that frames can be timed and the game's clock scaled. Draw
 * and Present add their real durations to one running total, which the Take methods hand over and
 * reset. Injected events and the planned quit reach the game through PollEvents, and WaitForEvents
 * shortens its sleep to suit them.
 */
#include "bench_host.h"

#include <algorithm>

#include "process_stats.h"

namespace bench {
namespace {
Seconds Since(std::int64_t ns) {
    return Seconds(static_cast<double>(MonotonicNs() - ns) / 1e9);
}
}  // namespace

void TimedRenderer::Draw(const engine::DrawList& list) {
    std::int64_t began = MonotonicNs();
    _inner.Draw(list);
    _drawTime += Since(began);
    _lastHadContent = !list.vertices.empty();
}

void TimedRenderer::Present() {
    std::int64_t began = MonotonicNs();
    _inner.Present();
    _drawTime += Since(began);
    _presented = true;
    if (_lastHadContent && !_firstContentNs) _firstContentNs = MonotonicNs();
}

Seconds TimedRenderer::TakeDrawTime() {
    return std::exchange(_drawTime, Seconds{});
}

bool TimedRenderer::TakePresented() {
    return std::exchange(_presented, false);
}

BenchHost::BenchHost(engine::Host& inner) : _inner(inner), _renderer(inner.GetRenderer()) {}

std::chrono::duration<double> BenchHost::Now() {
    return _gameAnchor + (_inner.Now() - _realAnchor) * _speed;
}

void BenchHost::SetSpeed(double speed) {
    // Now() still reads the old anchors and speed, so it must run first. At game second 10, speed
    // 8 makes two more real seconds read 26.
    _gameAnchor = Now();
    _realAnchor = _inner.Now();
    _speed = speed;
}

void BenchHost::PollEvents(std::vector<engine::InputEvent>& out) {
    _inner.PollEvents(out);
    out.insert(out.end(), _injected.begin(), _injected.end());
    _injected.clear();
    if (_quitAtNs && MonotonicNs() >= *_quitAtNs) {
        out.push_back(engine::QuitEvent{});
        _quitAtNs.reset();
    }
}

void BenchHost::WaitForEvents(std::chrono::duration<double> timeout) {
    if (!_injected.empty()) return;
    // The timeout is in game seconds: at speed 8, 0.016 becomes 0.002 real.
    Seconds real = timeout / _speed;
    if (_quitAtNs)
        real = std::min(real, Seconds(static_cast<double>(*_quitAtNs - MonotonicNs()) / 1e9));
    if (real.count() > 0) _inner.WaitForEvents(real);
}

}  // namespace bench
