/*
 * Plays clips through SDL_mixer, mapping lasting voice ids onto a limited set of reusable mixer
 * channels. Open starts the audio subsystem and the mixer, or hands back a simulated device so
 * that callers need no special case for silence. Play finds a free channel and records the link in
 * both directions: the voice knows its channel, and the channel knows its latest voice. Later
 * calls go through ChannelOf, which checks both sides, so an id whose sound has ended cannot
 * affect the sound that took over its channel.
 */
#include "engine/host/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/host/headless/headless_host.h"
#include "engine/log/log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 32;
// Far more than can be told apart by ear; beyond it a new voice is dropped.
constexpr int kMostChannels = 256;

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64. Clamping matters because SDL_mixer takes a
// negative volume as a query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioDevice> SdlAudio::Open(Options options) {
    // The driver hint has to be set before the subsystem starts, and is reset right after so that
    // it does not affect later initialisation.
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) {
        Mix_Init(MIX_INIT_OGG);
        opened = Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) == 0;
        if (!opened) {
            // Undoes the steps that had succeeded before the simulated device takes over.
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!opened) {
        Log::Warning("No sound device ({}); the game plays silently", SDL_GetError());
        return std::make_unique<SimulatedAudio>();
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asks for the format the mixer really runs in, since clip lengths are computed from it. Two
    // channels of 16 bits make 2 * 16 / 8 = 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlAudio>(
        new SdlAudio(frequency, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)));
}

SdlAudio::SdlAudio(int frequency, int bytesPerFrame)
    : _frequency(frequency), _bytesPerFrame(bytesPerFrame) {
    // Sized by what the mixer reports as allocated, not by what was asked for; 0 marks a channel
    // that has had no voice.
    _channelVoice.resize(Mix_AllocateChannels(kFirstChannels), 0);
}

SdlAudio::~SdlAudio() {
    // Playback stops before the chunks are freed, and the chunks are freed before the mixer that
    // made them closes.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : _clips) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId SdlAudio::LoadClip(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return 0;
    // The final 1 makes the mixer close the stream, even on failure. The samples are converted
    // into the chunk's own buffer, so the caller's bytes are not needed after this call.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Log::Warning("Cannot read a sound clip: {}", Mix_GetError());
        return 0;
    }
    ClipId id = _nextClip++;
    _clips[id] = chunk;
    return id;
}

void SdlAudio::UnloadClip(ClipId clip) {
    auto found = _clips.find(clip);
    if (found == _clips.end()) return;
    Mix_FreeChunk(found->second);  // halts the channels that play it
    _clips.erase(found);
}

std::chrono::duration<double> SdlAudio::ClipLength(ClipId clip) const {
    auto found = _clips.find(clip);
    if (found == _clips.end() || _frequency <= 0 || _bytesPerFrame <= 0)
        return std::chrono::duration<double>(0);
    // The chunk's length is in bytes of the output format: 192000 bytes at 48000 Hz and 4 bytes
    // per frame last one second.
    return std::chrono::duration<double>(static_cast<double>(found->second->alen) /
                                         (static_cast<double>(_frequency) * _bytesPerFrame));
}

int SdlAudio::FreeChannel() {
    // A paused channel still counts as playing to SDL_mixer, so a paused voice keeps its channel.
    for (int channel = 0; channel < Channels(); ++channel)
        if (!Mix_Playing(channel)) return channel;
    if (Channels() >= kMostChannels) return -1;
    // With no channel free the pool doubles, 32 to 64 and so on up to 256. The old count is the
    // index of the first added channel; if the pool did not grow, the answer is -1.
    int first = Channels();
    _channelVoice.resize(Mix_AllocateChannels(std::min(first * 2, kMostChannels)), 0);
    return Channels() > first ? first : -1;
}

VoiceId SdlAudio::Play(ClipId clip, float volume, bool loop) {
    auto found = _clips.find(clip);
    if (found == _clips.end()) return 0;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("All {} sound channels are busy; a sound is dropped", Channels());
        return 0;
    }
    // Volume first, so the voice does not start at the channel's previous one.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, found->second, loop ? -1 : 0) < 0) return 0;
    // The channel's earlier voice has ended, so its entry is dropped here; otherwise finished
    // voices would pile up in the map.
    _voices.erase(_channelVoice[channel]);
    VoiceId id = _nextVoice++;
    _channelVoice[channel] = id;
    _voices[id] = {channel};
    return id;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    auto found = _voices.find(voice);
    if (found == _voices.end()) return -1;
    int channel = found->second.channel;
    // If voice 5 ended on channel 0 and voice 9 now plays there, asking for 5 gives -1 because the
    // channel names 9.
    return _channelVoice[channel] == voice && Mix_Playing(channel) ? channel : -1;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::SetPaused(VoiceId voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The entry exists, since ChannelOf found it, so the index operator adds nothing. The flag is
    // kept because Mix_Playing does not tell paused from running.
    _voices[voice].paused = paused;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlAudio::Stop(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    // Forgets the voice even when its sound had already ended.
    _voices.erase(voice);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    // The channel test comes first, so at() is reached only for a voice still in the map.
    return channel >= 0 && !_voices.at(voice).paused;
}

}  // namespace engine
