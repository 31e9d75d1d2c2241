// harrowmere-bench: measures the release game in a real window against a bare SDL floor in the
// same run, and prints both, their ratio and the target for each figure. Each measurement runs
// in a process of its own (this program again, in one of its probe modes), so that start-up
// time and memory are those of a fresh process; the local backend serves the levels.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "floor.h"
#include "game_probe.h"
#include "process_stats.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The link names the running binary whatever the working directory or argv[0], so the probes run
// this same build, and the backend and the level bundle are found relative to it.
fs::path Self() {
    return fs::read_symlink("/proc/self/exe");
}

// Runs this program in a probe mode and answers the JSON line it printed last.
std::optional<json> Probe(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes into the pipe. Standard error stays inherited, so a probe's
    // messages reach the terminal without mixing with its figures.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string program = Self().string();
    arguments.insert(arguments.begin(), program);
    // The start time is the last argument, taken as late as possible.
    arguments.push_back(std::to_string(bench::MonotonicNs()));
    // These pointers lead into the strings of arguments, so the list must be complete before this
    // point: a later push_back could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end, or the read loop below would never see the end
    // of the stream, even after the child has exited.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    // Reading to the end comes before waitpid: a child that filled the pipe would block on its
    // write while the parent waited for it to exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A probe that was killed or exited with anything but 0 counts as failed, even if it had
    // already printed figures.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    // The figures are a line of their own; the game may log other lines after them.
    std::size_t end = output.size();
    // Walks the lines from the last to the first. For {"a":1}, a newline, log and a newline, end
    // goes 12, 11, 7: an empty piece, then "log", then the figures. The break at begin 0 keeps
    // begin - 1 from wrapping round.
    while (end > 0) {
        std::size_t begin = output.rfind('\n', end - 1);
        begin = begin == std::string::npos ? 0 : begin + 1;
        std::string line = output.substr(begin, end - begin);
        if (line.starts_with("{\"")) {
            // With exceptions turned off, a log line that merely looks like JSON gives a discarded
            // value, which is not an object, and the search goes on upwards.
            json figures = json::parse(line, nullptr, false);
            if (figures.is_object()) return figures;
        }
        if (begin == 0) break;
        end = begin - 1;
    }
    return std::nullopt;
}

// Takes its own copy to sort. Three values give the one at index 1; four give index 2, the upper
// of the middle pair, without averaging. No values give 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The local backend on a free loopback port, stopped when this goes.
class Backend {
public:
    // Starts the backend and waits for the settings file it is told to write. That file is the
    // sign that it is up, and its path is what the game probes are given later.
    explicit Backend(const fs::path& folder) {
        fs::path program = Self().parent_path() / "harrowmere-backend";
        settings = folder / "settings.json";
        std::vector<std::string> arguments{
            program.string(),   "serve",           "--port",   "0",
            "--write-settings", settings.string(), "--events", (folder / "events.jsonl").string()};
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "backend.log").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // File actions run in the order they were added, so standard output is already the log
        // when standard error is pointed at it.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            _pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        // Waits at most 200 times 50 ms, about ten seconds. The size is checked too, since the
        // file can exist for a moment before anything is written to it.
        for (int i = 0; i < 200 && _pid && !(fs::exists(settings) && fs::file_size(settings) > 0);
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Backend() {
        // A failed spawn leaves _pid at 0, and kill with 0 would signal this program's whole
        // process group.
        if (_pid) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    bool Running() const { return _pid && fs::exists(settings); }
    fs::path settings;

private:
    pid_t _pid = 0;
};

// One line of the result table. The two sides arrive as finished text with their units, while met
// is worked out beforehand from the raw numbers and not from the rounded text or the ratio.
struct Row {
    std::string what;
    std::string game, floor;
    double ratio;
    std::string target;
    bool met;
};

void Print(const std::vector<Row>& rows) {
    std::printf("%-52s %12s %12s %8s %10s  %s\n", "figure", "game", "floor", "ratio", "target", "");
    for (const Row& row : rows)
        std::printf("%-52s %12s %12s %8.3f %10s  %s\n", row.what.c_str(), row.game.c_str(),
                    row.floor.c_str(), row.ratio, row.target.c_str(), row.met ? "met" : "MISSED");
}

// Runs the probes one after another, so that they don't compete for the machine: the floor, fresh
// starts, the long play, then returning starts. Answers 0 when every target is met, 3 when one is
// missed and 1 when the floor, the backend or the play fails.
int Orchestrate(int width, int height, int levels, int repeats) {
    // Both sides draw as fast as they can: in step with the display, a frame would measure the
    // display's refresh, not the work of drawing it. The probes inherit this.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    fs::path state = fs::temp_directory_path() / fmt::format("harrowmere-bench-{}", getpid());
    fs::create_directories(state);
    std::string size = fmt::format("{}x{}", width, height);
    // Two steps up from the binary is the install prefix: /opt/h/bin/harrowmere-bench looks in
    // /opt/h/share/harrowmere/levels.
    fs::path bundle = Self().parent_path().parent_path() / "share/harrowmere/levels/1.corvane3d";

    std::vector<json> floors;
    for (int i = 0; i < repeats; ++i)
        if (auto floor = Probe({"--probe", "floor", "--size", size, "--bundle", bundle.string()}))
            floors.push_back(*floor);
    // Single failed runs are left out, and one good run is enough to go on.
    if (floors.empty()) {
        std::fprintf(stderr, "harrowmere-bench: the floor did not run (is there a display?)\n");
        return 1;
    }
    // The median is taken for each key separately, so two floor figures in the table may come from
    // different runs.
    auto floorMedian = [&](const char* key) {
        std::vector<double> values;
        values.reserve(floors.size());
        for (const json& floor : floors) values.push_back(floor[key].get<double>());
        return Median(values);
    };

    // A local object, so each return from here on also stops the backend and waits for it to exit.
    Backend backend(state);
    if (!backend.Running()) {
        std::fprintf(stderr, "harrowmere-bench: the local backend did not start\n");
        return 1;
    }
    auto game = [&](const char* probe, const fs::path& data) {
        return Probe({"--probe", probe, "--size", size, "--data-dir", data.string(), "--settings",
                      backend.settings.string(), "--levels", std::to_string(levels)});
    };

    // Each repeat gets a data folder of its own, fresh0, fresh1 and so on, because a folder used
    // once would no longer stand for a new player.
    std::vector<double> firstStarts, returningStarts;
    for (int i = 0; i < repeats; ++i)
        if (auto start = game("start", state / fmt::format("fresh{}", i)))
            firstStarts.push_back((*start)["first_frame_ms"].get<double>());
    std::fprintf(stderr, "harrowmere-bench: playing %d levels\n", levels);
    // This run leaves its player data in "played", which the returning starts below open again. It
    // must therefore come before them.
    std::optional<json> play = game("play", state / "played");
    if (!play) {
        std::fprintf(stderr, "harrowmere-bench: the play probe failed\n");
        return 1;
    }
    for (int i = 0; i < repeats; ++i)
        if (auto start = game("start", state / "played"))
            returningStarts.push_back((*start)["first_frame_ms"].get<double>());

    const json& p = *play;
    double floorFrame = floorMedian("frame_ms"), floorDecode = floorMedian("decode_ms");
    double floorWindow = floorMedian("window_ms"), floorPeak = floorMedian("peak_mb");
    double floorCpu = floorMedian("cpu_share_60fps");
    auto ms = [](double value) { return fmt::format("{:.2f} ms", value); };
    auto mb = [](double value) { return fmt::format("{:.1f} MB", value); };
    double firstStart = Median(firstStarts), returningStart = Median(returningStarts);
    double zoom = p["zoom_frame_ms"], work = p["work_p99_ms"], open = p["open_ms"];
    double peak20 = p["peak_mb_20"], rss20 = p["resident_mb_20"], rssLast = p["resident_mb_last"];
    double lobby = p["lobby_cpu_share"];
    // Limits are inclusive and compared as products: with a floor frame of 2 ms, a zoom frame of 5
    // ms has ratio 2.5 and is met, 5.2 ms is missed. The row on memory after the last level has no
    // floor; its second column is the game's own reading at level 20.
    std::vector<Row> rows{
        {"drawn frame in a level, zooming, effects running", ms(zoom), ms(floorFrame),
         zoom / floorFrame, "<= 2.5", zoom <= 2.5 * floorFrame},
        {"frame's work apart from drawing, 99th percentile", ms(work), ms(floorFrame),
         work / floorFrame, "<= 0.25", work <= 0.25 * floorFrame},
        {"opening a cached level, fades and waits aside", ms(open), ms(floorDecode),
         open / floorDecode, "<= 1.2", open <= 1.2 * floorDecode},
        {"process start to first frame, first start", ms(firstStart), ms(floorWindow),
         firstStart / floorWindow, "<= 2", firstStart <= 2 * floorWindow},
        {"process start to first frame, returning player", ms(returningStart), ms(floorWindow),
         returningStart / floorWindow, "<= 2", returningStart <= 2 * floorWindow},
        {"peak memory over 20 levels", mb(peak20), mb(floorPeak), peak20 / floorPeak, "<= 1.4",
         peak20 <= 1.4 * floorPeak},
        {fmt::format("memory after {} levels against after 20", levels), mb(rssLast), mb(rss20),
         rssLast / rss20, "<= 1.05", rssLast <= 1.05 * rss20},
        {"CPU on a still lobby against the floor at 60 fps", fmt::format("{:.4f}", lobby),
         fmt::format("{:.4f}", floorCpu), lobby / floorCpu, "<= 0.1", lobby <= 0.1 * floorCpu},
    };
    // The renderer's name is taken from the first floor run that succeeded.
    std::printf("renderer: %s; window %s\n", floors.front()["renderer"].get<std::string>().c_str(),
                size.c_str());
    Print(rows);
    std::printf("floor runs: %s\n", json(floors).dump().c_str());
    std::printf("game: %s\n", p.dump().c_str());
    std::printf("starts (ms): first %s, returning %s\n", json(firstStarts).dump().c_str(),
                json(returningStarts).dump().c_str());
    // The overload with an error code doesn't throw, so a folder that can't be removed doesn't
    // change the verdict.
    std::error_code ignored;
    fs::remove_all(state, ignored);
    bool all = std::all_of(rows.begin(), rows.end(), [](const Row& row) { return row.met; });
    return all ? 0 : 3;
}

}  // namespace

// Serves both roles: without --probe it conducts the whole benchmark, with it it is one of the
// child processes that Probe starts. Bad arguments answer 2, apart from the codes of Orchestrate.
int main(int argc, char** argv) {
    CLI::App cli{"Measures the release game against a bare SDL program in the same window size.",
                 "harrowmere-bench"};
    std::string size = "540x960", probe, bundle, dataDir, settings;
    int levels = 200, repeats = 3;
    std::vector<std::string> rest;
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT");
    // The play probe takes a memory reading on reaching level 20, so a shorter run would never
    // fill in that figure.
    cli.add_option("--levels", levels, "Levels to play for the memory figures (at least 20)")
        ->check(CLI::Range(20, 1000));
    cli.add_option("--repeats", repeats, "Runs of the floor and of the start, whose median counts")
        ->check(CLI::Range(1, 20));
    // The modes the program runs itself in.
    cli.add_option("--probe", probe)->group("")->check(CLI::IsMember({"floor", "start", "play"}));
    cli.add_option("--bundle", bundle)->group("");
    cli.add_option("--data-dir", dataDir)->group("");
    cli.add_option("--settings", settings)->group("");
    // Collects the bare start time that Probe appends after the named options; it is read back
    // below as the last element.
    cli.add_option("started", rest)->group("");
    // The help request is itself a kind of ParseError, so its handler has to stand first, or
    // --help would be reported as a mistake.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "harrowmere-bench: %s (see --help)\n", error.what());
        return 2;
    }
    int width = 0, height = 0;
    // "540x960" gives two conversions and passes; "540" gives one and is refused, as is a window
    // under 90 by 160.
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 90 || height < 160) {
        std::fprintf(stderr, "harrowmere-bench: --size wants WIDTHxHEIGHT, not \"%s\"\n",
                     size.c_str());
        return 2;
    }
    if (probe.empty()) return Orchestrate(width, height, levels, repeats);

    // The parent's clock reading makes the start-up figures include the spawning of the process.
    // Run by hand without it, a probe counts from here.
    std::int64_t started = rest.empty() ? bench::MonotonicNs() : std::stoll(rest.back());
    try {
        if (probe == "floor")
            return bench::RunFloor(
                {.startedNs = started, .bundle = bundle, .width = width, .height = height});
        bench::GameOptions options{.startedNs = started,
                                   .dataFolder = dataDir,
                                   .settings = settings,
                                   .width = width,
                                   .height = height,
                                   .levels = levels};
        return probe == "start" ? bench::RunStartProbe(options) : bench::RunPlayProbe(options);
    } catch (const std::exception& failure) {
        // An exception ends as exit code 1, which Probe in the parent turns into an empty answer.
        std::fprintf(stderr, "harrowmere-bench: the %s probe failed: %s\n", probe.c_str(),
                     failure.what());
        return 1;
    }
}
