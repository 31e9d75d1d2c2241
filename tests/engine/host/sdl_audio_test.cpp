/*
 * Checks SdlAudio on SDL's dummy driver, and the silent device that Open returns when no driver
 * can be opened. Both take the same calls: a clip is loaded from WAVE bytes, played as a voice and
 * queried by id, with 0 standing for a clip or voice that could not be made. The real mixer keeps
 * its own time, so its test asks about states that hold at once, while the silent device is moved
 * on by hand.
 */
#include "engine/host/sdl/sdl_audio.h"

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A mono 16-bit WAVE file of a soft tone.
std::vector<std::uint8_t> Tone(double seconds, int rate = 22050) {
    // At the default rate 2 s make 44100 samples of two bytes, so the file is 44 + 88200 = 88244
    // bytes long, and the size written at byte 4, which leaves out the first eight, is 88236.
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> wave(44 + samples * 2);
    auto put32 = [&](std::size_t at, std::uint32_t value) { std::memcpy(&wave[at], &value, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t value) { std::memcpy(&wave[at], &value, 2); };
    std::memcpy(&wave[0], "RIFF", 4);
    put32(4, static_cast<std::uint32_t>(wave.size() - 8));
    std::memcpy(&wave[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, static_cast<std::uint32_t>(rate));
    put32(28, static_cast<std::uint32_t>(rate * 2));
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wave[36], "data", 4);
    put32(40, samples * 2);
    // The value goes through a signed type first because converting a negative floating-point
    // number straight to an unsigned one is undefined. A peak of 3000 is well within the 16-bit
    // range.
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(44 + i * 2, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                              3000 * std::sin(i * 440.0 * 2 * 3.14159265 / rate))));
    return wave;
}

// SDL's dummy driver is a sound device that plays into nothing, so the mixer runs for real.
TEST(SdlAudioTest, VoicesPlayPauseAndStopOnTheMixer) {
    auto device = SdlAudio::Open({.driver = "dummy"});
    auto* audio = dynamic_cast<SdlAudio*>(device.get());
    ASSERT_TRUE(audio) << "the dummy driver opens like a device";
    ClipId clip = audio->LoadClip(Tone(2.0));
    ASSERT_NE(clip, 0u);
    EXPECT_NEAR(audio->ClipLength(clip).count(), 2.0, 0.01);
    // Bytes that are no sound file give no clip, and playing an unknown clip gives no voice.
    EXPECT_EQ(audio->LoadClip(std::vector<std::uint8_t>(100, 1)), 0u);
    EXPECT_EQ(audio->Play(12345, 1, false), 0u);

    VoiceId voice = audio->Play(clip, 0.5f, false);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio->IsPlaying(voice));
    audio->SetPaused(voice, true);
    // A paused voice counts as not playing, though it can still be resumed.
    EXPECT_FALSE(audio->IsPlaying(voice));
    audio->SetPaused(voice, false);
    EXPECT_TRUE(audio->IsPlaying(voice));
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));

    // Every channel busy: more are added, and older voices keep theirs.
    std::vector<VoiceId> voices;
    voices.reserve(40);
    // Looping keeps each voice from ending by itself while the others are started and checked.
    for (int i = 0; i < 40; ++i) voices.push_back(audio->Play(clip, 0.1f, true));
    EXPECT_GE(audio->Channels(), 40);
    for (VoiceId each : voices) EXPECT_TRUE(audio->IsPlaying(each));
    // A voice whose channel went to another voice is over, though the channel plays.
    audio->Stop(voices[0]);
    VoiceId next = audio->Play(clip, 1, false);
    EXPECT_TRUE(audio->IsPlaying(next));
    EXPECT_FALSE(audio->IsPlaying(voices[0]));
    // Unloading a clip silences its voices.
    audio->UnloadClip(clip);
    EXPECT_FALSE(audio->IsPlaying(next));
    EXPECT_FALSE(audio->IsPlaying(voices[5]));
}

TEST(SdlAudioTest, WithoutASoundDeviceTheGameCarriesOnSilently) {
    auto device = SdlAudio::Open({.driver = "no-such-driver"});
    // A driver that fails to open still yields a device, so callers need no null check and no
    // separate silent path.
    ASSERT_TRUE(device);
    EXPECT_FALSE(dynamic_cast<SdlAudio*>(device.get()));
    ClipId clip = device->LoadClip(Tone(0.5));
    ASSERT_NE(clip, 0u);
    EXPECT_NEAR(device->ClipLength(clip).count(), 0.5, 0.01);
    VoiceId voice = device->Play(clip, 1, false);
    EXPECT_TRUE(device->IsPlaying(voice));
    // The silent device still tracks time: after 0.4 s the 0.5 s clip is playing, and after 0.6 s
    // in all it is over.
    device->Advance(0.4s);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Advance(0.2s);
    EXPECT_FALSE(device->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
