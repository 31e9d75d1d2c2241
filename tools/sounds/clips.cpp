#include "clips.h"

#include <cmath>

namespace sounds {
namespace {

// Adds the room, cuts the silent tail and settles the level. Each clip has its own peak so that
// a button click stays much quieter than the win.
Buffer Finish(Buffer sound, double room, double peakDb) {
    sound.samples.resize(sound.samples.size() + size_t(0.8 * sound.rate));  // Room for the tail.
    if (room > 0) AddRoom(sound, room, 0.4);
    TrimTail(sound, -60, 0.02);
    NormaliseTo(sound, peakDb);
    FadeEdges(sound, 0.002, 0.015);
    return sound;
}

Note Chime(double start, double midi, double gain, double decay = 0.35) {
    return {.start = start,
            .length = decay * 3,
            .frequency = Midi(midi),
            .gain = gain,
            .wave = Wave::Bell,
            .envelope = {.attack = 0.003, .decay = decay, .release = 0.1}};
}

// A soft wooden tap: a rounded tone that drops a little in pitch, over in a few tens of ms.
Buffer ButtonClick() {
    Buffer b = Silence(0.2);
    AddNote(b, {.length = 0.03,
                .frequency = 1050,
                .glideTo = 760,
                .gain = 0.6,
                .envelope = {.attack = 0.001, .decay = 0.022, .release = 0.03}});
    AddNote(b, {.length = 0.02,
                .frequency = 2100,
                .gain = 0.12,
                .wave = Wave::Triangle,
                .envelope = {.attack = 0.001, .decay = 0.008, .release = 0.01}});
    AddNoise(
        b, {.length = 0.015, .fromHz = 3000, .toHz = 2000, .rise = 0.002, .gain = 0.1, .seed = 7});
    return Finish(b, 0.08, -10);
}

// A found difference: two bell notes a fifth apart, bright but soft.
Buffer SuccessClick() {
    Buffer b = Silence(1.2);
    AddNote(b, Chime(0.0, 84, 0.5, 0.3));     // C6
    AddNote(b, Chime(0.07, 91, 0.45, 0.35));  // G6
    AddNote(b, Chime(0.07, 79, 0.12, 0.3));   // G5 underneath for body.
    return Finish(b, 0.22, -4);
}

// A miss: a low, round thud with a breath of air, never harsh.
Buffer ErrorClick() {
    Buffer b = Silence(0.5);
    AddNote(b, {.length = 0.12,
                .frequency = 170,
                .glideTo = 72,
                .gain = 0.8,
                .wave = Wave::Warm,
                .envelope = {.attack = 0.004, .decay = 0.09, .release = 0.1}});
    AddNote(b, {.start = 0.0,
                .length = 0.08,
                .frequency = 233,
                .glideTo = 150,
                .gain = 0.2,
                .envelope = {.attack = 0.004, .decay = 0.05, .release = 0.06}});
    AddNoise(b, {.length = 0.09,
                 .fromHz = 500,
                 .toHz = 180,
                 .resonance = 0.9,
                 .rise = 0.005,
                 .gain = 0.25,
                 .seed = 11});
    LowPass(b, 1800);
    return Finish(b, 0.06, -5);
}

// The win: a rising arpeggio into a held major chord, a sparkle on top.
Buffer WinSound() {
    Buffer b = Silence(3.2);
    const double arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i)
        AddNote(b, {.start = i * 0.11,
                    .length = 0.2,
                    .frequency = Midi(arpeggio[i]),
                    .gain = 0.4,
                    .wave = Wave::Pluck,
                    .envelope = {.attack = 0.003, .decay = 0.25, .release = 0.2}});
    for (double midi : {60.0, 64.0, 67.0, 72.0, 76.0})
        AddNote(b, {.start = 0.44,
                    .length = 1.2,
                    .frequency = Midi(midi),
                    .gain = 0.16,
                    .wave = Wave::Warm,
                    .envelope = {.attack = 0.05, .decay = 0.9, .sustain = 0.3, .release = 0.9},
                    .vibratoDepth = 0.003,
                    .vibratoRate = 4.5});
    AddNote(b, Chime(0.44, 88, 0.3, 0.5));   // E6
    AddNote(b, Chime(0.6, 91, 0.2, 0.4));    // G6
    AddNote(b, Chime(0.76, 96, 0.15, 0.4));  // C7
    return Finish(b, 0.3, -3);
}

// A coin: the familiar two quick bright notes, a fourth apart.
Buffer Coin() {
    Buffer b = Silence(0.8);
    AddNote(b, Chime(0.0, 83, 0.4, 0.08));   // B5
    AddNote(b, Chime(0.075, 88, 0.5, 0.3));  // E6
    return Finish(b, 0.15, -6);
}

// The chest: a wooden knock as the lid lifts, air rushing out and a shimmer of treasure.
Buffer ChestOpen() {
    Buffer b = Silence(2.2);
    AddNote(b, {.length = 0.06,
                .frequency = 220,
                .glideTo = 180,
                .gain = 0.5,
                .wave = Wave::Warm,
                .envelope = {.attack = 0.002, .decay = 0.06, .release = 0.05}});
    AddNoise(b, {.start = 0.05,
                 .length = 0.5,
                 .fromHz = 300,
                 .toHz = 2500,
                 .resonance = 1.2,
                 .rise = 0.3,
                 .gain = 0.25,
                 .seed = 21});
    const double rise[] = {79, 83, 86, 91, 95, 98};  // G major, upwards.
    for (int i = 0; i < 6; ++i) AddNote(b, Chime(0.3 + i * 0.07, rise[i], 0.28, 0.3));
    AddNote(b, Chime(0.75, 103, 0.12, 0.6));
    return Finish(b, 0.3, -4);
}

// Popups open with a short rising breath and close with a falling one.
Buffer Whoosh(bool up) {
    Buffer b = Silence(0.45);
    AddNoise(b, {.length = 0.28,
                 .fromHz = up ? 350.0 : 2200.0,
                 .toHz = up ? 2200.0 : 350.0,
                 .resonance = 1.4,
                 .rise = up ? 0.17 : 0.06,
                 .gain = 0.5,
                 .seed = up ? 31u : 37u});
    LowPass(b, 5000);
    return Finish(b, 0.05, -12);
}

// The last seconds of the clock: a small dry tick.
Buffer TimeTick() {
    Buffer b = Silence(0.12);
    AddNote(b, {.length = 0.01,
                .frequency = 1500,
                .glideTo = 1300,
                .gain = 0.5,
                .envelope = {.attack = 0.0008, .decay = 0.012, .release = 0.02}});
    AddNote(b, {.length = 0.008,
                .frequency = 3050,
                .gain = 0.1,
                .envelope = {.attack = 0.0008, .decay = 0.006, .release = 0.01}});
    return Finish(b, 0.0, -12);
}

// The freeze: a cold, glassy shimmer that falls gently, with frost crackling in the air.
Buffer Freeze() {
    Buffer b = Silence(2.2);
    Random random(41);
    for (int i = 0; i < 18; ++i) {
        double start = i * 0.045 + random.Between(0, 0.02);
        double midi = 108 - i * 1.3 + random.Between(-1.5, 1.5);
        AddNote(b, {.start = start,
                    .length = 0.12,
                    .frequency = Midi(midi),
                    .gain = 0.12,
                    .wave = Wave::Bell,
                    .envelope = {.attack = 0.002, .decay = 0.18, .release = 0.2}});
    }
    for (double midi : {88.0, 95.0, 100.0})
        AddNote(b, {.start = 0.1,
                    .length = 0.7,
                    .frequency = Midi(midi),
                    .gain = 0.08,
                    .envelope = {.attack = 0.2, .decay = 0.6, .sustain = 0.2, .release = 0.5},
                    .vibratoDepth = 0.004,
                    .vibratoRate = 7});
    AddNoise(b, {.length = 0.9,
                 .fromHz = 4500,
                 .toHz = 3000,
                 .resonance = 3,
                 .rise = 0.15,
                 .gain = 0.06,
                 .seed = 43});
    return Finish(b, 0.35, -6);
}

// The hint: a quick sparkle climbing a pentatonic scale.
Buffer Hint() {
    Buffer b = Silence(1.4);
    const double steps[] = {86, 88, 91, 93, 96, 98, 100};  // D major pentatonic.
    for (int i = 0; i < 7; ++i)
        AddNote(b, Chime(i * 0.045, steps[i], 0.18 + 0.02 * i, 0.15 + 0.03 * i));
    return Finish(b, 0.3, -6);
}

// A star lighting up: one clear chime with an octave above it.
Buffer Star() {
    Buffer b = Silence(1.4);
    AddNote(b, Chime(0.0, 88, 0.45, 0.4));
    AddNote(b, Chime(0.01, 100, 0.15, 0.3));
    AddNote(b, Chime(0.06, 95, 0.12, 0.35));
    return Finish(b, 0.3, -5);
}

// A bonus: a fast glissando up and a ringing major sixth.
Buffer Bonus() {
    Buffer b = Silence(1.6);
    AddNote(b, {.length = 0.22,
                .frequency = Midi(72),
                .glideTo = Midi(91),
                .gain = 0.22,
                .wave = Wave::Triangle,
                .envelope = {.attack = 0.01, .decay = 0.3, .release = 0.06}});
    AddNote(b, Chime(0.22, 91, 0.4, 0.4));
    AddNote(b, Chime(0.26, 88, 0.25, 0.4));
    AddNote(b, Chime(0.26, 84, 0.18, 0.4));
    return Finish(b, 0.3, -5);
}

}  // namespace

std::vector<Clip> RenderClips() {
    std::vector<Clip> clips;
    clips.push_back({"button_click", ButtonClick()});
    clips.push_back({"success_click", SuccessClick()});
    clips.push_back({"error_click", ErrorClick()});
    clips.push_back({"win_sound", WinSound()});
    clips.push_back({"coin", Coin()});
    clips.push_back({"chest_open", ChestOpen()});
    clips.push_back({"popup_open", Whoosh(true)});
    clips.push_back({"popup_close", Whoosh(false)});
    clips.push_back({"time_tick", TimeTick()});
    clips.push_back({"freeze", Freeze()});
    clips.push_back({"hint", Hint()});
    clips.push_back({"star", Star()});
    clips.push_back({"bonus", Bonus()});
    return clips;
}

}  // namespace sounds
