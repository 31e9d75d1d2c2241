/*
 * Checks the rendered sounds first as buffers of samples and then as encoded files. Clips and
 * tracks share one helper for their level and their ends, and two tests cover what a loop needs:
 * notes and room sound that wrap round to the start. The files are decoded from memory, WAV
 * through SDL and Ogg through vorbisfile, and compared with a separate render, which relies on
 * rendering being repeatable.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "clips.h"
#include "music.h"
#include "sound_files.h"
#include "synth.h"

namespace sounds {
namespace {

// Minus one decibel as a factor of full scale: 10 to the power of -1/20 is about 0.891.
constexpr float MinusOneDb = 0.891f;

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float x : samples) peak = std::max(peak, std::abs(x));
    return peak;
}

// The ASSERT returns from this helper, not from the calling test, and keeps front() and back() off
// an empty buffer.
void ExpectPlayable(const std::string& name, const Buffer& sound) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(sound.samples.empty());
    EXPECT_LT(Peak(sound.samples), MinusOneDb);
    // A step at either end is a click whenever the sound starts, stops or follows another.
    EXPECT_LT(std::abs(sound.samples.front()), 1e-3f);
    EXPECT_LT(std::abs(sound.samples.back()), 1e-3f);
}

TEST(SoundSetTest, ClipsAreShortSoftAndClickFree) {
    std::set<std::string> names;
    for (const auto& clip : RenderClips()) {
        ExpectPlayable(clip.name, clip.sound);
        EXPECT_GT(clip.sound.Seconds(), 0.02) << clip.name;
        EXPECT_LT(clip.sound.Seconds(), 3.5) << clip.name;
        EXPECT_TRUE(names.insert(clip.name).second) << clip.name << " twice";
    }
    for (const char* shared : {"button_click", "success_click", "error_click", "win_sound"})
        EXPECT_TRUE(names.contains(shared)) << shared;
}

TEST(SoundSetTest, MusicTracksAreQuietLoopsOfHalfAMinute) {
    ASSERT_GE(TrackCount(), 2u);
    for (size_t i = 0; i < TrackCount(); ++i) {
        Track track = RenderTrack(i);
        ExpectPlayable(track.name, track.sound);
        EXPECT_GE(track.sound.Seconds(), 30) << track.name;
        EXPECT_LE(track.sound.Seconds(), 60) << track.name;
    }
}

// What makes a loop seamless: a note that rings past the end sounds at the start instead, exactly
// as it would have sounded after the end.
TEST(SoundSetTest, WrappedNoteLandsOnTheStart) {
    // The note runs from 0.08 to 0.13 seconds, past the 0.1 of the wrapped buffer. Even with the
    // release of 0.05 counted on top it ends by 0.18, inside the open buffer of 0.2.
    Note note{.start = 0.08,
              .length = 0.05,
              .frequency = 440,
              .envelope = {.attack = 0.01, .decay = 0.1, .release = 0.05}};
    Buffer wrapped = Silence(0.1);
    AddNote(wrapped, note, true);
    Buffer open = Silence(0.2);
    AddNote(open, note);
    // The open buffer is twice as long, so its second half, from index n, is what must fold onto
    // the first.
    size_t n = wrapped.samples.size();
    for (size_t i = 0; i < n; ++i)
        ASSERT_NEAR(wrapped.samples[i], open.samples[i] + open.samples[i + n], 1e-6) << i;
}

TEST(SoundSetTest, LoopedRoomSoundsLikeTheSecondTimeRound) {
    Buffer once = Silence(0.3);
    AddNote(once, {.start = 0.2, .length = 0.05, .frequency = 330});
    // Copied before the room is added, so both buffers start from the same dry sound.
    Buffer twice = once;
    twice.samples.insert(twice.samples.end(), once.samples.begin(), once.samples.end());
    AddRoom(once, 0.5, 0.5, true);
    AddRoom(twice, 0.5, 0.5);
    // The first pass of the long buffer begins in silence. Its second pass hears the tail of the
    // first, as a running loop does, so that is the half to compare.
    size_t n = once.samples.size();
    for (size_t i = 0; i < n; ++i) ASSERT_NEAR(once.samples[i], twice.samples[n + i], 1e-6) << i;
}

// A read position over bytes it does not own; it never passes their end.
struct Memory {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Takes the place of fread for vorbisfile: it copies no more than is left and returns the number
// of items, so 0 marks the end of the data.
size_t Read(void* out, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

// Decodes Ogg Vorbis bytes the way a player would, into samples and the rate.
std::pair<std::vector<float>, long> DecodeOgg(const std::vector<uint8_t>& bytes) {
    Memory memory{&bytes};
    OggVorbis_File file;
    // Without a seek callback vorbisfile reads straight from front to back, and without a close
    // callback it leaves the source alone.
    ov_callbacks callbacks{Read, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return {};
    long rate = ov_info(&file, -1)->rate;
    std::vector<float> samples;
    int section = 0;
    float** channels = nullptr;
    long got;
    // The result counts samples per channel; 0 is the end and a negative value an error, and both
    // end the loop. Channel 0 alone is kept.
    while ((got = ov_read_float(&file, &channels, 4096, &section)) > 0)
        samples.insert(samples.end(), channels[0], channels[0] + got);
    ov_clear(&file);
    return {samples, rate};
}

TEST(SoundSetTest, FilesDecodeToTheRenderedSounds) {
    auto files = RenderSoundFiles();
    ASSERT_TRUE(files);
    auto clips = RenderClips();
    for (const auto& clip : clips) {
        auto file = std::find_if(files->begin(), files->end(),
                                 [&](const SoundFile& f) { return f.name == clip.name + ".wav"; });
        ASSERT_NE(file, files->end()) << clip.name;
        SDL_AudioSpec audio;
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file->bytes.data(), int(file->bytes.size())),
                                   1, &audio, &data, &length))
            << SDL_GetError();
        EXPECT_EQ(audio.format, AUDIO_S16LSB);
        EXPECT_EQ(audio.channels, 1);
        EXPECT_EQ(audio.freq, ClipRate);
        // Two bytes for each 16-bit mono sample. A wrong length must stop the test, since the loop
        // below indexes by the rendered size.
        ASSERT_EQ(length, clip.sound.samples.size() * 2);
        auto* pcm = reinterpret_cast<const int16_t*>(data);
        for (size_t i = 0; i < clip.sound.samples.size(); i += 97)
            ASSERT_NEAR(pcm[i] / 32767.0, clip.sound.samples[i], 1.0 / 32767) << clip.name << i;
        SDL_FreeWAV(data);
    }
    for (size_t i = 0; i < TrackCount(); ++i) {
        Track track = RenderTrack(i);
        auto file = std::find_if(files->begin(), files->end(),
                                 [&](const SoundFile& f) { return f.name == track.name + ".ogg"; });
        ASSERT_NE(file, files->end()) << track.name;
        auto [samples, rate] = DecodeOgg(file->bytes);
        EXPECT_EQ(rate, MusicRate);
        // The exact length matters: a padded or cut loop stumbles every time it comes round.
        EXPECT_EQ(samples.size(), track.sound.samples.size()) << track.name;
        // Lossy coding can raise a peak, so the limit is checked again on the decoded samples.
        EXPECT_LT(Peak(samples), MinusOneDb) << track.name;
    }
    // Each expected file was found above, so equal counts leave no room for extra ones.
    EXPECT_EQ(files->size(), clips.size() + TrackCount());
}

TEST(SoundSetTest, EveryBuildMakesTheSameBytes) {
    auto first = RenderSoundFiles();
    auto second = RenderSoundFiles();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->size(), second->size());
    for (size_t i = 0; i < first->size(); ++i) {
        // Compared by position, so the order of the files must repeat too.
        EXPECT_EQ((*first)[i].name, (*second)[i].name);
        EXPECT_TRUE((*first)[i].bytes == (*second)[i].bytes) << (*first)[i].name;
    }
}

}  // namespace
}  // namespace sounds
