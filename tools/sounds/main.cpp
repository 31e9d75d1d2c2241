// harrowmere-sounds FOLDER: writes every clip and music track of the game into FOLDER.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "sound_files.h"

int main(int argc, char** argv) {
    // An argument with a leading dash, such as --help, gets the usage text instead of becoming a
    // folder name.
    if (argc != 2 || std::string_view(argv[1]).starts_with("-")) {
        std::cerr << "usage: harrowmere-sounds FOLDER\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is no error. Doing this first makes a bad path fail before the
    // slow rendering.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "harrowmere-sounds: cannot make " << folder << ": " << error.message() << "\n";
        return 1;
    }
    auto files = sounds::RenderSoundFiles();
    if (!files) {
        std::cerr << "harrowmere-sounds: the Vorbis encoder refused its settings\n";
        return 1;
    }
    for (const auto& file : *files) {
        auto path = folder / file.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  std::streamsize(file.bytes.size()));
        // Closing flushes what the stream still buffers, so a disk that fills up at the last
        // moment still shows in the check below.
        out.close();
        if (!out) {
            std::cerr << "harrowmere-sounds: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
