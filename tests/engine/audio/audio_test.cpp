/*
 * Plays sounds through AudioSource and AudioListener on a headless host and checks them against
 * the voices and clips its simulated audio holds. Time moves only when a test steps frames, so a
 * clip's end falls on a known frame. The tests follow the lifetime of clips, which last as long as
 * a holder or a playing sound needs them, and of voices, which end with the clip, a stop, or the
 * disabling or destruction of the source.
 */
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/host/headless/headless_host.h"
#include "engine/io/temporary_folder.h"
#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "support/engine/silent_wave.h"
#include "support/engine/step_frames.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class AudioTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, and the clip lengths and waits below are multiples
    // of it, so sums of frames meet the clips' ends without rounding.
    static constexpr std::chrono::milliseconds FrameTime{125};

    AudioTest() {
        listener = &AudioListener::Install(*runtime);
        runtime->Frame();
        node = &runtime->Scenes().PersistentScene().CreateRoot("Speaker");
        source = &node->AddComponent<AudioSource>();
    }
    // The runtime is built over the host and must go before it. `listener`, `node` and `source`
    // point into the runtime and are not to be used after this.
    ~AudioTest() override { runtime.reset(); }

    // Turns a time into whole frames, 0.375 s into 3. Rounding keeps a quotient a hair below a
    // whole number from losing a frame.
    void Play(Seconds time) {
        auto frames = static_cast<int>(std::lround(time / FrameTime));
        StepFrames(host, *runtime, frames, FrameTime);
    }
    AudioClip Clip(double seconds) { return AudioClip::Load(SilentWave(seconds), "clip").Value(); }
    const SimulatedAudio& Sound() { return host.Sound(); }
    const SimulatedAudio::Voice& OnlyVoice() {
        EXPECT_EQ(Sound().Voices().size(), 1u);
        return Sound().Voices().begin()->second;
    }

    HeadlessHost host;
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(host, RuntimeOptions{});
    AudioListener* listener = nullptr;
    Node* node = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsAreSharedUntilTheLastHolderAndLoadFromResources) {
    AudioClip clip = Clip(0.5);
    EXPECT_DOUBLE_EQ(clip.Length().count(), 0.5);
    ClipId id = clip.Id();
    {
        AudioClip copy = clip;
        // Drops the first holder; the copy alone now keeps the clip loaded. A clip that has been
        // unloaded reports a length of 0.
        clip = AudioClip();
        EXPECT_DOUBLE_EQ(Sound().ClipLength(id).count(), 0.5);
    }
    EXPECT_DOUBLE_EQ(Sound().ClipLength(id).count(), 0);  // unloaded with the last copy
    EXPECT_FALSE(AudioClip::Load(Bytes{}).Ok());

    TemporaryFolder folder;
    std::filesystem::create_directories(folder / "Sounds");
    Bytes wave = SilentWave(0.25);
    std::ofstream(folder / "Sounds" / "Click.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()),
               static_cast<std::streamsize>(wave.size()));
    Resources resources(folder.Path());
    Result<AudioClip> click = AudioClip::LoadResource(resources, "Sounds/Click");
    ASSERT_TRUE(click.Ok()) << click.ErrorText();
    EXPECT_DOUBLE_EQ(click->Length().count(), 0.25);
    // The clip keeps the name it was asked for, without the extension that the lookup filled in.
    EXPECT_EQ(click->Name(), "Sounds/Click");
    EXPECT_FALSE(AudioClip::LoadResource(resources, "Sounds/Missing").Ok());

    TaskScope scope;
    std::optional<Result<AudioClip>> loaded;
    scope.Start([](Resources resources, std::optional<Result<AudioClip>>* out) -> Task<> {
        out->emplace(co_await AudioClip::LoadResourceAsync(resources, "Sounds/Click"));
    }(resources, &loaded));
    // The load needs worker time and frames to come back. The cap of 200 rounds turns a load that
    // never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 200 && !loaded; ++i) {
        runtime->GetScheduler().DrainWorkers();
        Play(FrameTime);
    }
    ASSERT_TRUE(loaded && loaded->Ok());
    EXPECT_DOUBLE_EQ((*loaded)->Length().count(), 0.25);
}

TEST_F(AudioTest, ASourcePlaysItsClipToTheEndOrLoopsUntilStopped) {
    AudioClip clip = Clip(0.5);
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Play(0.25s);
    EXPECT_TRUE(source->IsPlaying());
    // Two frames and two more make the clip's full 0.5 s.
    Play(0.25s);
    EXPECT_FALSE(source->IsPlaying());  // the clip has finished
    EXPECT_TRUE(Sound().Voices().empty());

    source->SetLoop(true);
    source->Play();
    // Four times the clip's length, so it can still be playing only by looping.
    Play(2s);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(OnlyVoice().loop);
    source->Play();  // starts over on one voice
    EXPECT_EQ(Sound().Voices().size(), 1u);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Sound().Voices().empty());
}

TEST_F(AudioTest, PausingHoldsTheClipWhereItIs) {
    source->SetClip(Clip(0.5));
    source->Play();
    Play(0.25s);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // The pause is longer than the whole clip. As paused time does not count, 0.25 s remain
    // afterwards, which are two frames: playing after the first, over after the second.
    Play(1s);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Play(0.125s);
    EXPECT_TRUE(source->IsPlaying());
    Play(0.125s);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumeMuteAndTheListenerReachWhatPlays) {
    AudioClip clip = Clip(1);
    source->SetClip(clip);
    source->SetVolume(0.5f);
    listener->SetVolume(0.5f);
    source->Play();
    // A voice plays at the source's volume times the listener's: 0.5 × 0.5 = 0.25. Below, 1.7 is
    // held to 1, giving 1 × 0.5 = 0.5.
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.25f);
    source->SetVolume(1.7f);  // held to 0..1
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.5f);
    // Muting silences the voice but keeps the stored volume, which returns with the unmute and
    // gives 1 × 1 once the listener is raised.
    source->SetMute(true);
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0);
    source->SetMute(false);
    listener->SetVolume(1);
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 1);

    listener->SetPaused(true);
    EXPECT_TRUE(OnlyVoice().paused);
    source->PlayOneShot(clip, 0.5f);  // waits with the rest
    EXPECT_EQ(Sound().Voices().size(), 2u);
    for (const auto& [id, voice] : Sound().Voices()) EXPECT_TRUE(voice.paused);
    listener->SetPaused(false);
    for (const auto& [id, voice] : Sound().Voices()) EXPECT_FALSE(voice.paused);
    // Voices are ordered by id and the one-shot was started last, so it is the last one: its own
    // 0.5 times a source and a listener at 1.
    EXPECT_FLOAT_EQ(Sound().Voices().rbegin()->second.volume, 0.5f);
}

TEST_F(AudioTest, AVolumeFadeIsATweenBoundToTheSource) {
    TweenSystem::Install(*runtime);
    source->SetClip(Clip(5));
    source->Play();
    Tween fade = Tweens::To(*source, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, 0.5s)
                     .SetEase(Ease::Linear);
    // Of the three frames the first still shows the starting volume of 1, so 0.25 s of the 0.5 s
    // fade have passed and a linear ease stands halfway.
    Play(0.375s);  // the first frame shows the start
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.5f);
    // The fade is unfinished here. It has to end with the source, or the coming frames would set
    // the volume of a destroyed component.
    node->Destroy();
    Play(0.5s);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(Sound().Voices().empty());
}

TEST_F(AudioTest, OneShotsOverlapAndHoldTheirClipsWhilePlaying) {
    ClipId id;
    {
        // This handle ends with the block, after which the two playing one-shots are all that
        // keeps the clip loaded.
        AudioClip clip = Clip(0.5);
        id = clip.Id();
        source->PlayOneShot(clip);
        source->PlayOneShot(clip);
    }
    EXPECT_EQ(Sound().Voices().size(), 2u);
    EXPECT_FALSE(source->IsPlaying());  // one-shots are not the source's own clip
    EXPECT_DOUBLE_EQ(Sound().ClipLength(id).count(), 0.5);
    Play(0.5s);
    EXPECT_TRUE(Sound().Voices().empty());
    source->PlayOneShot(Clip(0.25));  // forgets the ended ones, and with them their clip
    EXPECT_DOUBLE_EQ(Sound().ClipLength(id).count(), 0);
    source->Stop();
    EXPECT_TRUE(Sound().Voices().empty());
}

TEST_F(AudioTest, ASourceFallsSilentWhenDisabledOrDestroyedAndCopiesNoSound) {
    source->SetClip(Clip(5));
    source->SetLoop(true);
    source->SetVolume(0.75f);
    source->Play();
    node->SetActive(false);
    EXPECT_TRUE(Sound().Voices().empty());
    source->Play();  // a disabled source does not play
    EXPECT_TRUE(Sound().Voices().empty());
    node->SetActive(true);

    source->Play();
    // The clone takes over the settings, namely clip, loop and volume, but not the sound: the
    // count stays at the original's one voice.
    Node& copy = node->CloneUnder(runtime->Scenes().PersistentScene().Root());
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_FLOAT_EQ(copied->Volume(), 0.75f);
    EXPECT_TRUE(copied->Loop());
    EXPECT_EQ(copied->Clip(), source->Clip());
    EXPECT_EQ(Sound().Voices().size(), 1u);

    node->Destroy();
    Play(FrameTime);
    EXPECT_TRUE(Sound().Voices().empty());
}

}  // namespace
}  // namespace engine
