/*
 * Plays silent clips through the sound manager on a headless host and checks what was heard. The
 * fixture installs the tween system, initialises the manager and loads the clips, and the tests
 * then move time on with Frames(). Results are read back from the manager itself or from the
 * host's voices and history.
 */
#include "foundation/audio/sound_manager.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/tween/tween_system.h"
#include "support/engine/silent_wave.h"
#include "support/engine/step_frames.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        engine::TweenSystem::Install(runtime);
        SoundManager::Init(1, 1);
        click = *engine::AudioClip::Load(engine::SilentWave(0.2));
        songA = *engine::AudioClip::Load(engine::SilentWave(1.0), "a");
        songB = *engine::AudioClip::Load(engine::SilentWave(1.0), "b");
    }
    // At 50 ms a frame, 20 frames make 1 s: far longer than the 0.2 s click and the length of one
    // song.
    void Frames(int count) { engine::StepFrames(host, runtime, count, 50ms); }

    engine::HeadlessHost host;
    engine::Runtime runtime{host, {}};
    engine::AudioClip click, songA, songB;
};

TEST_F(SoundManagerTest, OverlappingEffectsGrowThePoolWhichIsThenReused) {
    EXPECT_EQ(SoundManager::EffectSourceCount(), 1u);
    SoundManager::SetSoundVolume(1);
    Frames(12);
    SoundManager::PlaySound(click);
    SoundManager::PlaySound(click);
    EXPECT_EQ(SoundManager::EffectSourceCount(), 2u);
    Frames(20);  // both ended and recycled
    for (int i = 0; i < 5; ++i) {
        SoundManager::PlaySound(click);
        Frames(20);
    }
    EXPECT_EQ(SoundManager::EffectSourceCount(), 2u);
}

TEST_F(SoundManagerTest, SilentUntilAVolumeIsSetAndTheVolumeFades) {
    SoundManager::PlaySound(click);
    auto voices = host.Sound().Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices.begin()->second.volume, 0);
    SoundManager::SetMusicVolume(1);
    Frames(5);
    // After 250 ms the fade is still under way; the 10 frames further down bring it to 750 ms,
    // past its end.
    float halfway = SoundManager::MusicSource()->Volume();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    Frames(10);
    EXPECT_FLOAT_EQ(SoundManager::MusicSource()->Volume(), 1);
}

TEST_F(SoundManagerTest, ASecondPlaylistStartsAfterTheCurrentClipFromItsFirstClip) {
    SoundManager::SetMusicVolume(1);
    SoundManager::PlayRandomMusic({songA, songB}, SoundManager::MusicRandomType::None);
    // At 1.25 s the second song is in mid-clip. It ends at 2 s, the new list's b at 3 s, and the
    // 40 frames below reach 3.25 s, inside the last a.
    Frames(25);  // a, then b
    SoundManager::PlayRandomMusic({songB, songA}, SoundManager::MusicRandomType::None);
    Frames(40);
    std::vector<engine::ClipId> heard = host.Sound().History();
    std::vector<engine::ClipId> expected{songA.Id(), songB.Id(), songB.Id(), songA.Id()};
    // Checked before resize(), which would pad a short history instead of cutting a long one.
    ASSERT_GE(heard.size(), expected.size());
    heard.resize(expected.size());
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace hm
