/*
 * Measures a minimal SDL program showing one level's two pictures, and prints the figures as JSON
 * for the parent process. The compressed pictures are read into memory first, then come the first
 * present, the decoding into textures, a run of frames at full speed and a paced run for the CPU
 * share. The stages share one window, renderer and pair of textures, so their order decides what
 * each figure contains.
 */
#include "floor.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "process_stats.h"

namespace bench {
namespace {

using Seconds = std::chrono::duration<double>;

// Answers the first entry whose name ends in the suffix, whatever folder it is in. An empty result
// means that it was not found or could not be opened, which the caller treats as a missing
// picture.
std::vector<std::uint8_t> ReadEntry(zip_t* archive, const char* suffix) {
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!name.ends_with(suffix)) continue;
        zip_stat_t stat{};
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::vector<std::uint8_t> bytes(stat.size);
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file) return {};
        zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        return bytes;
    }
    return {};
}

// The game asks for the same renderers in the same order.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Goes from the most wanted kind to the software fallback, and the first that can be created
    // wins.
    for (Uint32 flags : {Uint32{SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC},
                         Uint32{SDL_RENDERER_ACCELERATED}, Uint32{SDL_RENDERER_SOFTWARE}})
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    return nullptr;
}

double Milliseconds(std::int64_t fromNs, std::int64_t toNs) {
    return static_cast<double>(toNs - fromNs) / 1e6;
}

}  // namespace

int RunFloor(const FloorOptions& options) {
    // The pictures' bytes are read before the clock matters: the floor decodes, it does not
    // unpack.
    int error = 0;
    zip_t* archive = zip_open(options.bundle.c_str(), ZIP_RDONLY, &error);
    // Failures here and below answer 1, which makes the parent drop this run.
    if (!archive) {
        std::fprintf(stderr, "floor: cannot open %s\n", options.bundle.c_str());
        return 1;
    }
    std::vector<std::uint8_t> up = ReadEntry(archive, "up.jpg");
    std::vector<std::uint8_t> down = ReadEntry(archive, "down.jpg");
    zip_close(archive);
    if (up.empty() || down.empty()) {
        std::fprintf(stderr, "floor: the bundle has no pair of pictures\n");
        return 1;
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Harrowmere floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? CreateRenderer(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    // A plain cleared frame is presented before any decoding, so window_ms covers the process
    // start, the window and the renderer but no picture work.
    SDL_SetRenderDrawColor(renderer, 250, 243, 230, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::int64_t firstFrameNs = MonotonicNs();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);

    IMG_Init(IMG_INIT_JPG);
    // The decoder library is loaded before this, so the span holds the decoding of both JPEGs and
    // their copying into textures.
    std::int64_t decodeBegan = MonotonicNs();
    SDL_Texture* textures[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::vector<std::uint8_t>& bytes = i == 0 ? up : down;
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* surface = IMG_LoadJPG_RW(source);
        // The loader leaves the source open, so it is closed here. The source reads straight from
        // bytes without a copy of its own.
        SDL_RWclose(source);
        if (!surface) {
            std::fprintf(stderr, "floor: %s\n", IMG_GetError());
            return 1;
        }
        textures[i] = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
    }
    std::int64_t decodeEnded = MonotonicNs();

    // Where the level shows them: full width, one above the other, centred.
    int pictureHeight = static_cast<int>(options.width * 11.55f / 17.9f);
    // For 540 by 960, each picture is 348 high and top is (960 - 696 - 14) / 2 = 125. The second
    // starts at 487 and ends at 835, leaving 125 below as well.
    int top = (options.height - pictureHeight * 2 - 14) / 2;
    SDL_Rect places[2] = {{0, top, options.width, pictureHeight},
                          {0, top + pictureHeight + 14, options.width, pictureHeight}};
    auto draw = [&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_RenderClear(renderer);
        for (int i = 0; i < 2; ++i) SDL_RenderCopy(renderer, textures[i], nullptr, &places[i]);
        SDL_RenderPresent(renderer);
    };
    for (int i = 0; i < 30; ++i) draw();  // settle caches and the X server
    constexpr int kFrames = 600;
    std::int64_t drawBegan = MonotonicNs();
    for (int i = 0; i < kFrames; ++i) draw();
    // The average over the whole run: 900 ms for 600 frames would be 1.5 ms.
    double frameMs = Milliseconds(drawBegan, MonotonicNs()) / kFrames;

    // Redrawing at 60 frames a second, sleeping between frames as a game loop does.
    constexpr double kCpuSeconds = 3;
    Seconds cpuBefore = CpuTime();
    std::int64_t cpuBegan = MonotonicNs();
    for (int frame = 1; Milliseconds(cpuBegan, MonotonicNs()) < kCpuSeconds * 1000; ++frame) {
        draw();
        // Due times count from the start of the run, so one long sleep doesn't push back later
        // frames: frame 1 is due at 16.7 ms, frame 60 at 1000 ms. A late frame skips its wait.
        double due = frame * 1000.0 / 60;
        double wait = due - Milliseconds(cpuBegan, MonotonicNs());
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
    }
    // Processor seconds per real second: 0.15 s used over 3 s gives 0.05.
    double cpuShare =
        (CpuTime() - cpuBefore).count() / (Milliseconds(cpuBegan, MonotonicNs()) / 1000);

    Memory memory = ReadMemory();
    nlohmann::json figures{{"renderer", info.name},
                           {"window_ms", Milliseconds(options.startedNs, firstFrameNs)},
                           {"decode_ms", Milliseconds(decodeBegan, decodeEnded)},
                           {"frame_ms", frameMs},
                           {"cpu_share_60fps", cpuShare},
                           {"peak_mb", memory.peakMb}};
    // Written without indentation, the object stays on one line starting with a brace and a quote,
    // which is how the parent recognises it.
    std::printf("%s\n", figures.dump().c_str());
    std::fflush(stdout);
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace bench
