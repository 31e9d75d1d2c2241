/*
 * Synthesises sound into float buffers and shapes the result. AddNote and AddNoise mix on top of
 * what a buffer already holds, so a caller starts from Silence and layers sounds; the room,
 * filter, trimming, level and fades then rework the whole buffer in place. Notes are sums of sine
 * partials under one envelope, and noise is random samples through a sweeping band filter. The
 * sine table is only read after it is built, and other state is local to a call, so different
 * buffers can be worked on at once.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// sin(2 pi x) from a table with linear interpolation: a few times quicker than std::sin and
// within 3e-7 of it, far below what 16 bits can show.
constexpr int SineSize = 4096;
const std::vector<double> SineTable = [] {
    // One entry more than the size, so that the interpolation can read i + 1 when i is 4095.
    std::vector<double> t(SineSize + 1);
    for (int i = 0; i <= SineSize; ++i)
        t[size_t(i)] = std::sin(2 * std::numbers::pi * i / SineSize);
    return t;
}();

// `cycles` is never negative here: phases only grow.
inline double Sine(double cycles) {
    // Keeps the fraction of a cycle: 2.25 becomes 0.25 and lands on entry 1024, the sine's peak.
    // The cast cuts towards zero, which is why negative input would not work.
    double x = (cycles - double(long(cycles))) * SineSize;
    auto i = size_t(x);
    double f = x - double(i);
    return SineTable[i] + (SineTable[i + 1] - SineTable[i]) * f;
}

// A smooth rise from 0 to 1 over x in 0..1, without the corner a linear ramp has.
double Ease(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Walks an envelope one sample at a time; the exponential fall is a running product, which keeps
// long notes cheap.
class EnvelopeWalk {
public:
    // Times become sample counts. The floors on attack, release and decay keep a zero setting from
    // dividing by zero. After e.decay seconds the running product has fallen to 1/e, about 0.37.
    EnvelopeWalk(const Envelope& e, double length, double rate)
        : _e(e),
          _attack(std::max(1L, long(e.attack * rate))),
          _hold(long(length * rate)),
          _release(std::max(1L, long(e.release * rate))),
          _fall(std::exp(-1 / (std::max(e.decay, 1e-4) * rate))) {}

    double Next() {
        long i = _at++;
        if (i < _hold) {
            // The level is remembered so that a note shorter than its attack releases from where
            // it got to, without a jump.
            if (i < _attack) return _held = Ease(double(i) / double(_attack));
            _decaying *= _fall;
            return _held = _e.sustain + (1 - _e.sustain) * _decaying;
        }
        // The release is a squared fall that starts at the held level; halfway through, a quarter
        // of it is left.
        double x = double(i - _hold) / double(_release);
        return x >= 1 ? 0 : _held * (1 - x) * (1 - x);
    }

private:
    Envelope _e;
    long _attack, _hold, _release;
    double _fall;
    double _decaying = 1;
    double _held = 0;
    long _at = 0;
};

struct Partial {
    // Multiple of the note's frequency; it need not be whole, as the bell's 2.76 shows.
    double ratio;
    double amplitude;
    double decay;  // Seconds; 0 holds for the whole note.
};

// Every wave is a short sum of sines, so nothing aliases however high a note goes.
std::vector<Partial> Partials(Wave wave) {
    switch (wave) {
        case Wave::Sine:
            return {{1, 1, 0}};
        case Wave::Triangle:
            return {{1, 0.81, 0}, {3, -0.09, 0}, {5, 0.032, 0}, {7, -0.017, 0}};
        case Wave::Bell:
            return {{1, 0.62, 0}, {2, 0.22, 0.35}, {2.76, 0.18, 0.16}, {5.4, 0.10, 0.07}};
        case Wave::Pluck:
            return {{1, 0.7, 0}, {2, 0.25, 0.05}, {3, 0.1, 0.02}};
        case Wave::Warm:
            return {{1, 0.85, 0}, {2, 0.12, 0}, {3, -0.07, 0}};
    }
    return {};
}

// Feedback comb with a damped loop, the body of the room.
class Comb {
public:
    // The delay must be at least one sample, because the position wraps by the line's length.
    explicit Comb(size_t delay) : _line(delay, 0.0f) {}
    float Process(float in, float feedback, float damp) {
        float out = _line[_at];
        // Takes the edge off the highs on each trip round the loop, so they die away sooner than
        // the lows.
        _filtered = out * (1 - damp) + _filtered * damp;
        _line[_at] = in + _filtered * feedback;
        _at = (_at + 1) % _line.size();
        return out;
    }

private:
    std::vector<float> _line;
    size_t _at = 0;
    float _filtered = 0;
};

class AllPass {
public:
    explicit AllPass(size_t delay) : _line(delay, 0.0f) {}
    float Process(float in) {
        float delayed = _line[_at];
        float out = delayed - in;
        _line[_at] = in + delayed * 0.5f;
        _at = (_at + 1) % _line.size();
        return out;
    }

private:
    std::vector<float> _line;
    size_t _at = 0;
};

}  // namespace

Buffer Silence(double seconds, int rate) {
    return Buffer{std::vector<float>(size_t(std::max(0.0, seconds) * rate), 0.0f), rate};
}

double NoteDuration(const Note& note) {
    return note.length + note.envelope.release;
}

void AddNote(Buffer& buffer, const Note& note, bool wrap) {
    const double rate = buffer.rate;
    auto& out = buffer.samples;
    if (out.empty()) return;
    // The highest pitch the note can reach, glide and vibrato included, so that a partial is kept
    // or dropped for the whole note.
    double highest = std::max(note.frequency, note.glideTo) * (1 + note.vibratoDepth);
    std::vector<Partial> partials;
    std::vector<double> fall, level;
    for (const auto& p : Partials(note.wave)) {
        // Stays under half the rate, where a sine would fold back. At 44100 Hz the limit is 19845
        // Hz, so the bell's 5.4 partial goes once the note passes 3675 Hz.
        if (p.ratio * highest > 0.45 * rate) continue;
        partials.push_back(p);
        fall.push_back(p.decay > 0 ? std::exp(-1 / (p.decay * rate)) : 1.0);
        level.push_back(p.amplitude);
    }
    auto first = long(std::lround(note.start * rate));
    auto count = long(NoteDuration(note) * rate);
    double ratio = note.glideTo > 0 ? note.glideTo / note.frequency : 1;
    double phase = 0;
    EnvelopeWalk envelope(note.envelope, note.length, buffer.rate);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (wrap) {
            // The remainder of a negative position is negative too, hence the step up on the next
            // line.
            at %= long(out.size());
            if (at < 0) at += long(out.size());
        } else if (at >= long(out.size())) {
            break;
        }
        double t = double(i) / rate;
        double sample = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            sample += level[k] * Sine(partials[k].ratio * phase);
            level[k] *= fall[k];
        }
        // Before the buffer's start the envelope still advances, so the note enters partway
        // through its shape.
        if (at >= 0)
            out[size_t(at)] += float(note.gain * envelope.Next() * sample);
        else
            envelope.Next();
        double f = note.frequency;
        // The glide covers equal musical intervals in equal times: from 170 to 72 Hz it passes
        // about 111 Hz halfway. It stays on its target during the release.
        if (ratio != 1) f *= std::pow(ratio, std::min(t / note.length, 1.0));
        if (note.vibratoDepth > 0)
            f *= 1 + note.vibratoDepth * Ease(t / 0.3) * Sine(note.vibratoRate * t);
        // Summing the phase keeps the wave unbroken while the pitch moves.
        phase += f / rate;
        // Keeps the phase small so that long notes stay exact. Every ratio has at most three
        // decimals, so 1000 cycles of the base are whole cycles of each partial too.
        if (phase > 1000) phase -= 1000;
    }
}

void AddNoise(Buffer& buffer, const Noise& noise) {
    const double rate = buffer.rate;
    Random random(noise.seed);
    auto first = long(std::lround(noise.start * rate));
    auto count = long(noise.length * rate);
    double low = 0, band = 0;
    // A higher resonance damps less and gives a narrower, more whistling band. It must not be
    // zero.
    double damping = 1 / noise.resonance;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= long(buffer.samples.size())) break;
        double t = double(i) / rate;
        double x = t / noise.length;
        double centre = noise.fromHz * std::pow(noise.toHz / noise.fromHz, x);
        // The cap holds the coefficient to about 0.68, as this kind of filter runs away when it
        // grows too large. At 44100 Hz a centre above 4900 Hz is treated as 4900.
        double f = 2 * std::sin(std::numbers::pi * std::min(centre, rate / 9) / rate);
        double white = random.Between(-1, 1);
        double high = white - low - damping * band;
        band += f * high;
        low += f * band;
        double level = t < noise.rise
                           ? Ease(t / noise.rise)
                           : std::pow(1 - (t - noise.rise) / (noise.length - noise.rise), 2);
        if (at >= 0) buffer.samples[size_t(at)] += float(noise.gain * level * band);
    }
}

void AddRoom(Buffer& buffer, double wet, double size, bool loop) {
    constexpr std::array<size_t, 4> combDelays = {1116, 1188, 1277, 1356};
    constexpr std::array<size_t, 2> passDelays = {556, 441};
    std::vector<Comb> combs;
    combs.reserve(combDelays.size());
    double scale = buffer.rate / 44100.0;
    // The delays are counted for 44100 Hz and stretched by the room's size: at 0.4 the first
    // becomes 937 samples. Their unequal lengths keep the echoes from falling together.
    for (auto d : combDelays) combs.emplace_back(size_t(double(d) * scale * (0.6 + 0.6 * size)));
    std::vector<AllPass> passes;
    passes.reserve(passDelays.size());
    for (auto d : passDelays) passes.emplace_back(size_t(double(d) * scale));
    // Must stay below 1 or the echoes would grow; a size of 0.75 gives 0.87.
    auto feedback = float(0.72 + 0.2 * size);
    constexpr float damp = 0.45f;

    auto& s = buffer.samples;
    // A separate output keeps the dry samples intact for the second pass.
    std::vector<float> out(s.size());
    // A loop is played through twice and the second pass kept: its room already carries the tail
    // of the end, exactly as it sounds when the loop repeats.
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass) {
        for (size_t i = 0; i < s.size(); ++i) {
            float in = s[i] * 0.25f;
            float y = 0;
            for (auto& comb : combs) y += comb.Process(in, feedback, damp);
            for (auto& allPass : passes) y = allPass.Process(y);
            out[i] = s[i] + float(wet) * y;
        }
    }
    s = std::move(out);
}

void LowPass(Buffer& buffer, double cutoffHz, bool loop) {
    const double rate = buffer.rate;
    // The share of the gap to the input closed at each sample: 1800 Hz at 44100 Hz gives about
    // 0.23.
    auto a = float(1 - std::exp(-TwoPi * cutoffHz / rate));
    float y = 0;
    // A silent first run leaves y as it is at the loop's end, so the seam has no step.
    if (loop)
        for (float x : buffer.samples) y += a * (x - y);
    for (float& x : buffer.samples) {
        y += a * (x - y);
        x = y;
    }
}

void NormaliseTo(Buffer& buffer, double peakDb) {
    float peak = 0;
    for (float x : buffer.samples) peak = std::max(peak, std::abs(x));
    // Silence stays as it is; there is no peak to divide by.
    if (peak <= 0) return;
    auto gain = float(std::pow(10.0, peakDb / 20) / peak);
    for (float& x : buffer.samples) x *= gain;
}

void FadeEdges(Buffer& buffer, double inSeconds, double outSeconds) {
    const double rate = buffer.rate;
    auto& s = buffer.samples;
    // A fade longer than the sound is cut to fit. A zero-length fade skips its loop, so nothing is
    // divided by zero.
    auto in = std::min(s.size(), size_t(inSeconds * rate));
    auto out = std::min(s.size(), size_t(outSeconds * rate));
    for (size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

void TrimTail(Buffer& buffer, double thresholdDb, double keep) {
    const double rate = buffer.rate;
    // Measured against full scale, not the sound's own peak: -60 dB is 0.001.
    auto threshold = float(std::pow(10.0, thresholdDb / 20));
    auto& s = buffer.samples;
    size_t last = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > threshold) last = i;
    // Only ever shortens. A silent buffer keeps just the `keep` seconds.
    s.resize(std::min(s.size(), last + size_t(keep * rate)));
}

double PeakDb(const Buffer& buffer) {
    float peak = 0;
    for (float x : buffer.samples) peak = std::max(peak, std::abs(x));
    // Silence gets a very low finite number, as its logarithm would be minus infinity.
    return peak > 0 ? 20 * std::log10(peak) : -1000;
}

double Midi(double note) {
    // Note 69 is 440 Hz and each 12 steps double it, so 81 is 880 Hz.
    return 440 * std::pow(2.0, (note - 69) / 12);
}

uint32_t Random::Next() {
    // A state of zero would stay zero for ever, so it must start from something else.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
}

double Random::Uniform() {
    // Divides by 2 to the 32nd, so the result stays below 1.
    return double(Next()) / 4294967296.0;
}

}  // namespace sounds
