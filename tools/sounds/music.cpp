/*
 * Turns tables of chords and melody notes into finished, looping music buffers. RenderTrack picks
 * one score and Render plays it bar by bar into a single buffer, layering pad, bass, plucks and
 * melody, then filters, adds the room and sets the level. The buffer is as long as the bars and no
 * longer, so notes are added with wrapping and their tails land at the start of the loop. Each
 * render builds its own score and random sequence and shares no changing state, so tracks can be
 * rendered on separate threads.
 */
#include "music.h"

#include <array>
#include <cmath>
#include <utility>

namespace sounds {
namespace {

// Note names as MIDI numbers, so that the tunes below read like sheet music.
enum : int {
    F3 = 53,
    G3 = 55,
    A3 = 57,
    B3 = 59,
    C4 = 60,
    D4 = 62,
    E4 = 64,
    F4 = 65,
    Gs4 = 68,
    G4 = 67,
    A4 = 69,
    Bb4 = 70,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    // Lies outside the notes above. Render plays nothing for it but still moves on by its beats.
    Rest = 0,
};

// A major or minor triad; the flag only lowers the third by a semitone. The octave of the root is
// free because Voicing and Bass both fold it into their own range.
struct Chord {
    int root;  // Any octave.
    bool minor = false;
};

// The beats of a bar's notes should add up to the score's beatsPerBar. Render places each bar by
// its index, so a shorter melody leaves a gap and a longer one sounds over the next bar.
struct MelodyNote {
    int pitch;
    double beats;
};

struct Bar {
    Chord chord;
    std::vector<MelodyNote> melody;
};

// Selects the pluck pattern, the pluck gain and the spacing of the bass. Flowing and Rolling fill
// eight half beats and so need four beats in a bar; Waltz plucks on the second and third beats and
// needs three.
enum class Feel { Flowing, Waltz, Rolling };

struct Score {
    const char* name;
    double bpm;
    int beatsPerBar;
    Feel feel;
    Wave lead;
    std::vector<Bar> bars;
};

// E is major here, beside the minor Em, and its third is the Gs4 that music_3 plays over it.
constexpr Chord C{C4}, Dm{D4, true}, E{E4}, Em{E4, true}, F{F4}, G{G4}, Am{A4, true}, Bb{Bb4};

std::vector<Score> Scores() {
    return {
        {"music_1",
         80,
         4,
         Feel::Flowing,
         Wave::Bell,
         {{C, {{E5, 1}, {D5, .5}, {E5, .5}, {G5, 2}}},
          {G, {{D5, 1}, {B4, .5}, {D5, .5}, {G5, 2}}},
          {Am, {{C5, 1}, {E5, 1}, {A5, 1}, {G5, 1}}},
          {F, {{F5, 1.5}, {E5, .5}, {C5, 2}}},
          {C, {{E5, 1}, {D5, .5}, {E5, .5}, {G5, 2}}},
          {F, {{A5, 1}, {G5, .5}, {F5, .5}, {C5, 2}}},
          {G, {{D5, 1}, {E5, 1}, {F5, 1}, {D5, 1}}},
          {C, {{C5, 3}, {Rest, 1}}},
          {Am, {{A4, 1}, {C5, 1}, {E5, 2}}},
          {F, {{F5, 1}, {E5, 1}, {C5, 2}}},
          {C, {{G4, 1}, {C5, 1}, {E5, 1}, {G5, 1}}},
          {G, {{F5, 1}, {E5, .5}, {D5, .5}, {D5, 2}}},
          {F, {{A5, 1.5}, {G5, .5}, {F5, 1}, {A5, 1}}},
          {G, {{G5, 1.5}, {F5, .5}, {D5, 2}}},
          {C, {{E5, 1}, {G5, 1}, {D5, 1}, {E5, 1}}},
          {C, {{C5, 2}, {Rest, 2}}}}},
        {"music_2",
         72,
         3,
         Feel::Waltz,
         Wave::Triangle,
         {{F, {{A4, 1}, {C5, 1}, {F5, 1}}},
          {Dm, {{E5, 2}, {D5, 1}}},
          {Bb, {{D5, 1}, {C5, 1}, {Bb4, 1}}},
          {C, {{G4, 1}, {C5, 2}}},
          {F, {{A4, 1}, {C5, 1}, {F5, 1}}},
          {Am, {{E5, 1.5}, {D5, .5}, {C5, 1}}},
          {Bb, {{D5, 1}, {C5, 1}, {Bb4, 1}}},
          {C, {{C5, 2}, {Rest, 1}}},
          {Dm, {{D5, 1}, {F5, 1}, {A5, 1}}},
          {Bb, {{G5, 2}, {F5, 1}}},
          {F, {{F5, 1}, {E5, 1}, {F5, 1}}},
          {C, {{G5, 2}, {E5, 1}}},
          {Bb, {{F5, 1}, {D5, 1}, {Bb4, 1}}},
          {C, {{C5, 1}, {E5, 1}, {G5, 1}}},
          {F, {{F5, 3}}},
          {F, {{Rest, 3}}}}},
        {"music_3",
         92,
         4,
         Feel::Rolling,
         Wave::Pluck,
         {{Am, {{A4, 1}, {C5, 1}, {E5, 1}, {D5, 1}}},
          {F, {{C5, 1.5}, {B4, .5}, {A4, 2}}},
          {C, {{G4, 1}, {C5, 1}, {E5, 1.5}, {D5, .5}}},
          {G, {{D5, 2}, {B4, 2}}},
          {Am, {{A4, 1}, {C5, 1}, {E5, 1}, {A5, 1}}},
          {F, {{G5, 1}, {F5, .5}, {E5, .5}, {C5, 2}}},
          {G, {{B4, 1}, {D5, 1}, {G5, 1}, {F5, 1}}},
          {E, {{E5, 2}, {Gs4, 2}}},
          {F, {{A4, 1}, {C5, 1}, {F5, 2}}},
          {G, {{G5, 1}, {F5, .5}, {E5, .5}, {D5, 2}}},
          {Em, {{E5, 1}, {G5, 1}, {B5, 1}, {G5, 1}}},
          {Am, {{A5, 2}, {E5, 2}}},
          {Dm, {{F5, 1}, {E5, 1}, {D5, 1}, {A4, 1}}},
          {G, {{B4, 1}, {D5, 1}, {G5, 2}}},
          {C, {{E5, 1.5}, {D5, .5}, {C5, 2}}},
          {E, {{B4, 2}, {Rest, 2}}}}},
    };
}

// The chord's three notes, each in the octave from G3 up, so the pad sits below the melody.
std::array<int, 3> Voicing(Chord chord) {
    // The order stays root, third, fifth even when folding changes which is lowest. F major starts
    // as 65, 69, 72 and becomes 65, 57, 60; the pluck patterns below rely on that order, not on
    // rising pitch.
    std::array<int, 3> notes{chord.root, chord.root + (chord.minor ? 3 : 4), chord.root + 7};
    for (int& n : notes) {
        while (n < G3) n += 12;
        while (n >= G3 + 12) n -= 12;
    }
    return notes;
}

// Folds the root into 36 to 47, below every note of the pad. A4 goes from 69 through 57 to 45, and
// C4 from 60 through 48 to 36.
int Bass(Chord chord) {
    int n = chord.root;
    while (n >= 48) n -= 12;
    while (n < 36) n += 12;
    return n;
}

Buffer Render(const Score& score) {
    // Seconds in a beat: 80 beats a minute gives 0.75 s, so a bar of four lasts 3 s.
    double beat = 60 / score.bpm;
    double barLength = beat * score.beatsPerBar;
    // No room is left for the last notes to ring out, since extra samples would be heard as a
    // pause each time the loop repeats.
    Buffer b = Silence(barLength * double(score.bars.size()), MusicRate);
    // The fixed seed gives the same timing on each run. Plucks and melody draw from this one
    // sequence, so adding a note shifts the jitter of the notes after it.
    Random random(0x5EED);
    // Up to 6 ms early or late. A note on the very first beat can get a negative start, which the
    // wrapping places at the end of the loop.
    auto jitter = [&] { return random.Between(-0.006, 0.006); };

    for (size_t i = 0; i < score.bars.size(); ++i) {
        const Bar& bar = score.bars[i];
        double t0 = double(i) * barLength;
        auto chord = Voicing(bar.chord);

        // Pad: the chord held softly across the bar, breathing in and out.
        for (int n : chord)
            AddNote(b,
                    {.start = t0,
                     .length = barLength,
                     .frequency = Midi(n),
                     .gain = 0.045,
                     .wave = Wave::Warm,
                     .envelope = {.attack = 0.35, .decay = 2.0, .sustain = 0.6, .release = 0.6},
                     .vibratoDepth = 0.002,
                     .vibratoRate = 4},
                    true);

        // Bass on the strong beats.
        int bass = Bass(bar.chord);
        // Four beats give bass notes on beats 0 and 2, a waltz only on beat 0.
        for (int k = 0; k < score.beatsPerBar; k += (score.feel == Feel::Waltz ? 3 : 2))
            AddNote(b,
                    {.start = t0 + k * beat,
                     .length = beat * 1.5,
                     .frequency = Midi(bass),
                     .gain = 0.16,
                     .wave = Wave::Warm,
                     .envelope = {.attack = 0.01, .decay = 0.6, .sustain = 0.3, .release = 0.3}},
                    true);

        // A plucked accompaniment that gives each loop its own walk.
        std::vector<std::pair<double, int>> plucks;  // Beat and note.
        // The root an octave up, which closes the four-note patterns.
        int top = chord[0] + 12;
        switch (score.feel) {
            case Feel::Flowing:
                for (int k = 0; k < 8; ++k) {
                    const int pattern[] = {chord[0], chord[1], chord[2], top};
                    plucks.push_back({k * 0.5, pattern[k % 4]});
                }
                break;
            case Feel::Waltz:
                // Beat 0 is left to the bass; the whole chord answers on the other two, an octave
                // above the pad.
                for (int k = 1; k < 3; ++k)
                    for (int n : chord) plucks.push_back({double(k), n + 12});
                break;
            case Feel::Rolling:
                for (int k = 0; k < 8; ++k) {
                    const int pattern[] = {chord[0], chord[2], top, chord[1] + 12};
                    plucks.push_back({k * 0.5, pattern[k % 4]});
                }
                break;
        }
        // Waltz plucks sound three at a time, so each is quieter than the single notes of the
        // other feels.
        for (auto [at, n] : plucks)
            AddNote(b,
                    {.start = t0 + at * beat + jitter(),
                     .length = beat * 0.4,
                     .frequency = Midi(n),
                     .gain = score.feel == Feel::Waltz ? 0.035 : 0.055,
                     .wave = Wave::Pluck,
                     .envelope = {.attack = 0.004, .decay = 0.35, .release = 0.25}},
                    true);

        // The melody.
        double at = 0;
        for (const auto& m : bar.melody) {
            if (m.pitch != Rest) {
                // Held for nine tenths of its beats, so the release begins before the next note
                // starts.
                Note note{
                    .start = t0 + at * beat + jitter(),
                    .length = m.beats * beat * 0.9,
                    .frequency = Midi(m.pitch),
                    .gain = 0.2,
                    .wave = score.lead,
                    .envelope = {.attack = 0.01, .decay = 0.6, .sustain = 0.15, .release = 0.35}};
                if (score.lead == Wave::Triangle) {
                    // A soft flute: slower breath, a little vibrato, held.
                    note.gain = 0.14;
                    note.envelope = {
                        .attack = 0.06, .decay = 0.8, .sustain = 0.55, .release = 0.25};
                    note.vibratoDepth = 0.005;
                }
                AddNote(b, note, true);
            }
            at += m.beats;
        }
    }
    // The loop flags let the filter and the room start with the state left by the end of the
    // music. The level is set after both, because both change the peak.
    LowPass(b, 6000, true);
    AddRoom(b, 0.35, 0.75, true);
    NormaliseTo(b, -7);
    // The loop is continuous as it stands; the short fades only keep the step from one track of
    // the playlist to the next from clicking.
    FadeEdges(b, 0.004, 0.004);
    return b;
}

}  // namespace

size_t TrackCount() {
    return Scores().size();
}

Track RenderTrack(size_t index) {
    // The score is copied because the list it comes from is gone after this statement. An index of
    // TrackCount() or more makes at() throw.
    auto score = Scores().at(index);
    return {score.name, Render(score)};
}

}  // namespace sounds
