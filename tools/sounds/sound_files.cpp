/*
 * Encodes sample buffers into complete WAV and Ogg Vorbis files in memory and gathers the whole
 * set. RenderSoundFiles starts one task for each music track, encodes the clips on its own thread
 * meanwhile, then collects the tracks in index order. The small helpers append text, little-endian
 * numbers and Ogg pages to a growing byte vector. A track that can't be encoded makes the whole
 * result empty, so a caller never gets a partial set.
 */
#include "sound_files.h"

#include <algorithm>
#include <cmath>
#include <future>

#include <vorbis/vorbisenc.h>

#include "clips.h"
#include "music.h"

namespace sounds {
namespace {

void Put(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Lowest byte first: 44100 is 0xAC44, so two bytes come out as 44 AC.
void PutLittle(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Without flush only pages that have gathered enough data come out; with it the rest is forced out
// too. A page points into the stream's own memory, so its bytes are copied before the next call.
void PutPages(Bytes& out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

}  // namespace

Bytes EncodeWav(const Buffer& buffer) {
    auto dataBytes = uint32_t(buffer.samples.size() * 2);
    Bytes out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // The size of the file less the eight bytes up to and including this field: 44 - 8 = 36, plus
    // the samples.
    PutLittle(out, 36 + dataBytes, 4);
    Put(out, "WAVEfmt ");
    PutLittle(out, 16, 4);  // Size of the format block.
    PutLittle(out, 1, 2);   // PCM.
    PutLittle(out, 1, 2);   // Mono.
    PutLittle(out, uint32_t(buffer.rate), 4);
    PutLittle(out, uint32_t(buffer.rate) * 2, 4);  // Bytes per second.
    PutLittle(out, 2, 2);                          // Bytes per frame.
    PutLittle(out, 16, 2);                         // Bits per sample.
    Put(out, "data");
    PutLittle(out, dataBytes, 4);
    for (float x : buffer.samples) {
        // Clamping comes first, as a sample beyond full scale would not fit 16 bits. Full scale
        // maps to 32767 and -32767.
        auto value = int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
        PutLittle(out, uint16_t(value), 2);
    }
    return out;
}

std::optional<Bytes> EncodeOgg(const Buffer& buffer, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, buffer.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return std::nullopt;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4841524D);

    Bytes out;
    ogg_packet header, commentHeader, codeHeader;
    // A decoder needs these three packets, in this order, before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    PutPages(out, stream, true);  // The audio must begin on a page of its own.

    constexpr size_t chunk = 4096;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        size_t count = std::min(chunk, buffer.samples.size() - done);
        if (count > 0) {
            float** channels = vorbis_analysis_buffer(&dsp, int(count));
            std::copy_n(buffer.samples.begin() + long(done), count, channels[0]);
        }
        vorbis_analysis_wrote(&dsp, int(count));  // Zero marks the end of the stream.
        done += count;
        // A chunk may complete several blocks or none, as the encoder holds samples back until a
        // block is full.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                PutPages(out, stream, false);
                if (packet.e_o_s) ended = true;
            }
        }
        // Ends the loop even if no packet carried the end mark.
        if (count == 0) ended = true;
    }
    PutPages(out, stream, true);

    // The info goes last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::optional<std::vector<SoundFile>> RenderSoundFiles() {
    // The music is most of the work: one thread a track keeps the build's wait short.
    std::vector<std::future<std::optional<SoundFile>>> music;
    music.reserve(TrackCount());
    // The index is captured by value, since the task outlives this turn of the loop.
    for (size_t i = 0; i < TrackCount(); ++i)
        music.push_back(std::async(std::launch::async, [i]() -> std::optional<SoundFile> {
            Track track = RenderTrack(i);
            auto ogg = EncodeOgg(track.sound);
            if (!ogg) return std::nullopt;
            return SoundFile{track.name + ".ogg", std::move(*ogg)};
        }));
    std::vector<SoundFile> files;
    for (const auto& clip : RenderClips())
        files.push_back({clip.name + ".wav", EncodeWav(clip.sound)});
    bool failed = false;
    for (auto& track : music) {
        auto file = track.get();
        if (file)
            files.push_back(std::move(*file));
        else
            failed = true;
    }
    if (failed) return std::nullopt;
    return files;
}

}  // namespace sounds
