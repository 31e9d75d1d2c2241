#pragma once

// The few building blocks every sound of the game is made from: tones with soft envelopes,
// filtered noise, a small room and the final touches that keep a clip click-free. Everything is
// deterministic, so a build makes the same bytes every time.

#include <cstdint>
#include <vector>

namespace sounds {

// Clips keep their sparkle at the full rate; the music is soft and long, so half is plenty.
inline constexpr int ClipRate = 44100;
inline constexpr int MusicRate = 22050;

// Mono samples in -1..1.
struct Buffer {
    std::vector<float> samples;
    int rate = ClipRate;

    double Seconds() const { return double(samples.size()) / rate; }
};

Buffer Silence(double seconds, int rate = ClipRate);

enum class Wave {
    Sine,
    Triangle,
    Bell,   // Sine with a few inharmonic partials that die away quicker: chimes and sparkles.
    Pluck,  // Sine with a bright octave that fades within a few tens of milliseconds.
    Warm,   // A rounded triangle with a soft second harmonic: pads and bass.
};

// Attack to full, then an exponential fall towards `sustain` with time constant `decay`, and a
// release of `release` seconds once the note's length is over.
struct Envelope {
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0.0;
    double release = 0.08;
};

struct Note {
    double start = 0;        // Seconds.
    double length = 0.2;     // Seconds before the release begins.
    double frequency = 440;  // Hz at the start.
    double glideTo = 0;      // Hz reached at the end of the length; 0 keeps the pitch.
    double gain = 0.5;
    Wave wave = Wave::Sine;
    Envelope envelope;
    double vibratoDepth = 0;  // Fraction of the frequency.
    double vibratoRate = 5;   // Hz.
};

// Seconds from the note's start until its envelope is silent.
double NoteDuration(const Note& note);

// Adds the note into `buffer`. With `wrap` the part that runs past the end is added to the start
// instead, which is what makes a music loop seamless.
void AddNote(Buffer& buffer, const Note& note, bool wrap = false);

// A burst of noise through a band-pass (which stays stable up to a ninth of the rate) whose centre
// slides from `fromHz` to `toHz`; the envelope rises for `rise` seconds and falls for the rest.
// Light breaths of air for whooshes.
struct Noise {
    double start = 0;
    double length = 0.3;
    double fromHz = 400;
    double toHz = 2000;
    double resonance = 1.5;  // Higher is narrower.
    double rise = 0.1;
    double gain = 0.3;
    uint32_t seed = 1;
};
void AddNoise(Buffer& buffer, const Noise& noise);

// A small, soft room: feedback combs and all-passes, damped so that it stays warm. With `loop`
// the buffer is treated as endlessly repeating and the tail lands on the start.
void AddRoom(Buffer& buffer, double wet, double size = 0.5, bool loop = false);

// Gentle one-pole low-pass, for taking the edge off bright material.
void LowPass(Buffer& buffer, double cutoffHz, bool loop = false);

// Scales the buffer so that its largest sample is `peakDb` below full scale.
void NormaliseTo(Buffer& buffer, double peakDb);

// Linear fades of a few milliseconds at both ends, so that a clip never starts or stops on a step.
void FadeEdges(Buffer& buffer, double inSeconds, double outSeconds);

// Cuts the silent tail after the last sample above `thresholdDb`, keeping `keep` seconds after it.
void TrimTail(Buffer& buffer, double thresholdDb, double keep);

double PeakDb(const Buffer& buffer);

// Equal-tempered frequency of a MIDI note number (69 is A 440).
double Midi(double note);

// A small deterministic generator, the same on every platform and standard library.
class Random {
public:
    explicit Random(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next();
    double Uniform();  // 0..1
    double Between(double low, double high) { return low + (high - low) * Uniform(); }

private:
    uint32_t _state;
};

}  // namespace sounds
