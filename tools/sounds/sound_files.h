#pragma once

// Turns rendered sounds into the bytes of their files: 16-bit mono WAV for the clips, which the
// mixer decodes up front, and Ogg Vorbis for the music, which it streams.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "synth.h"

namespace sounds {

using Bytes = std::vector<uint8_t>;

Bytes EncodeWav(const Buffer& buffer);

// The stream serial number is fixed, so the same music makes the same file. Empty when the
// encoder refuses its settings.
std::optional<Bytes> EncodeOgg(const Buffer& buffer, float quality = 0.3f);

struct SoundFile {
    std::string name;  // With extension.
    Bytes bytes;
};

// Every clip and music track of the game, ready to be written.
std::optional<std::vector<SoundFile>> RenderSoundFiles();

}  // namespace sounds
