// harrowmere-soak: random play of the whole game, seed by seed, on the headless host against the
// local backend, and a harness that kills the game while it writes.
//
//   harrowmere-soak --seeds 1-200 --minutes 10 [--jobs 4] [--replay]
//   harrowmere-soak kill --rounds 200 [--seed 1]
//   harrowmere-soak disk
//
// It exits non-zero when any seed or round found a fault, and says which and how to replay it.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend_process.h"
#include "fault_proxy.h"
#include "kill_harness.h"
#include "soak_player.h"

// Handed to both posix_spawn calls below, so that a seed's process and the copier of its output
// get the same environment as this one.
extern char** environ;

namespace soak {
namespace fs = std::filesystem;
namespace {

fs::path SelfPath() {
    // The kernel's link to the running program gives a full path, so children can be started from
    // it whatever the current folder is and however the program was called. Without the link the
    // bare name has to do.
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("harrowmere-soak") : self;
}

// Where working folders go by default: memory when the system has it, since the game syncs
// every file it writes and a loaded disk makes the syncs, not the game, the pace of a run. A kill
// leaves the same files on either.
fs::path WorkRoot() {
    std::error_code error;
    // Being there is not enough: the folder must also be writable for this user, or making a
    // working folder in it would fail later.
    if (fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

// A working folder of this run's own under the work root: two runs at once on one machine (the
// tests of two checkouts) must neither play in nor clear each other's seed folders, nor start
// their seeds on the other's backend.
std::optional<fs::path> FreshFolder(const std::string& name) {
    std::string pattern = (WorkRoot() / (name + "-XXXXXX")).string();
    // mkdtemp writes the name it chose over the X's in `pattern` itself, so the string is the
    // finished path afterwards and is what gets returned. It creates the folder in the same step,
    // so two runs cannot end up with one name.
    if (!mkdtemp(pattern.data())) {
        fmt::print(stderr, "harrowmere-soak: cannot make a working folder {}: {}\n", pattern,
                   strerror(errno));
        return std::nullopt;
    }
    return fs::path(pattern);
}

// The build can fix the path with SOAK_BACKEND; otherwise the backend is expected beside this
// program. The --backend option replaces either.
fs::path DefaultBackend() {
#ifdef SOAK_BACKEND
    return SOAK_BACKEND;
#else
    return SelfPath().parent_path() / "harrowmere-backend";
#endif
}

// The backend's settings with every address pointing at the proxy instead.
std::string ThroughProxy(std::string settings, const std::string& backendBase,
                         const std::string& proxyBase) {
    // The search goes on behind the text just put in, so a proxy address is never searched again
    // and the loop ends even if it contained the backend's. The bases are swapped as plain text:
    // both must end alike, with or without the slash, and `backendBase` must not be empty, as an
    // empty string is found everywhere.
    for (std::size_t at = settings.find(backendBase); at != std::string::npos;
         at = settings.find(backendBase, at + proxyBase.size()))
        settings.replace(at, backendBase.size(), proxyBase);
    return settings;
}

// One seed's result in the form that children write to their summary files and that PrintSeedLine
// and PrintReached read. An empty "failure" means the seed went well; the readers test for that
// and not for a missing key. The fingerprint is text of 16 hex digits, so 255 becomes
// 00000000000000ff.
nlohmann::json Summary(std::uint64_t seed, const RunReport& report) {
    return {{"seed", seed},
            {"failure", report.failure ? *report.failure : ""},
            {"scenes", report.scenes},
            {"popups", report.popups},
            {"actions", report.actions},
            {"level", report.levelReached},
            {"stages", report.stagesCompleted},
            {"restarts", report.restarts},
            {"frames", report.frames},
            {"fingerprint", fmt::format("{:016x}", report.fingerprint)},
            {"steps", report.lastSteps}};
}

// Reads the numbers with defaults, since the summary that `collect` makes up for a child without a
// report has no level, frames or fingerprint. "steps" has no such default: a summary with a
// failure must carry that array, because looking up a missing key in a const json object is
// undefined.
void PrintSeedLine(const nlohmann::json& summary) {
    std::string failure = summary.value("failure", "");
    fmt::print("seed {}: {} | level {} stages {} restarts {} frames {} | {}\n",
               summary.value("seed", 0), failure.empty() ? "ok" : "FAILED",
               summary.value("level", 0), summary.value("stages", 0), summary.value("restarts", 0),
               summary.value("frames", 0), summary.value("fingerprint", ""));
    if (!failure.empty()) {
        fmt::print("  fault: {}\n  last steps:\n", failure);
        for (const auto& step : summary["steps"]) fmt::print("    {}\n", step.get<std::string>());
    }
    // Output to a pipe or file is buffered in blocks; flushing after each seed shows the progress
    // of a long run and keeps the finished lines if a later seed crashes the process.
    std::fflush(stdout);
}

// The settings of a run over the seeds `first` to `last`, both included. An empty `folder` asks
// RunSeeds to make one of its own, and a non-empty `settingsFile` marks the process as a child
// that must not start a backend.
struct SeedsOptions {
    std::uint64_t first = 1, last = 1;
    double minutes = 10;
    int jobs = 1;
    bool replay = false;
    bool verbose = false;
    fs::path backend;
    fs::path folder;
    std::string summaryFile;   // a child writes its seed's summary here
    std::string settingsFile;  // a child uses this running backend's settings
};

// Plays the seeds in this process, one after another.
int PlaySeedsHere(const SeedsOptions& options, const std::string& settingsJson, int backendPort,
                  const std::string& backendBase, nlohmann::json& summaries) {
    // One proxy serves all the seeds of this process. The settings are rewritten once, before the
    // first seed, so the game reaches the backend only by way of the proxy.
    FaultProxy proxy(backendPort);
    std::string settings = ThroughProxy(settingsJson, backendBase, proxy.BaseUrl());
    int failed = 0;
    for (std::uint64_t seed = options.first; seed <= options.last; ++seed) {
        // Plays the current seed once in a folder of its own; `name` keeps the replay's folder
        // apart from the first one. The folder is cleared first, because a folder given by the
        // user may hold files of an earlier run and the game would start from them. It stays on
        // disk only after a failure, for a look at what the game left.
        auto play = [&](const std::string& name) {
            fs::path folder = options.folder / fmt::format("seed-{}{}", seed, name);
            fs::remove_all(folder);
            RunOptions run{.seed = seed,
                           .gameTime = std::chrono::duration<double>(options.minutes * 60),
                           .folder = folder,
                           .settingsJson = settings,
                           .proxy = &proxy,
                           .verbose = options.verbose};
            RunReport report = PlaySeed(run);
            if (!report.failure) fs::remove_all(folder);
            return report;
        };
        RunReport report = play("");
        nlohmann::json summary = Summary(seed, report);
        // Only a seed that passed is played again: a failed one already has its fault to report.
        // Both plays get the same seed, time and settings, so a differing fingerprint means that
        // something other than the seed steered the game.
        if (options.replay && !report.failure) {
            RunReport again = play("-again");
            summary["replayed"] = again.fingerprint == report.fingerprint;
            if (again.fingerprint != report.fingerprint) {
                summary["failure"] = "the replay played a different game";
                // The first play's steps are in "steps" already; with these the summary holds the
                // ends of both games to compare.
                summary["replaySteps"] = again.lastSteps;
            }
        }
        // Asks the summary and not the report, since a replay that differs sets the failure only
        // there.
        if (!summary.value("failure", "").empty()) ++failed;
        PrintSeedLine(summary);
        summaries.push_back(summary);
    }
    return failed;
}

// Plays every seed in a child process of its own, `jobs` at once, against one backend.
int PlaySeedsInChildren(const SeedsOptions& options, const fs::path& settingsFile,
                        nlohmann::json& summaries) {
    fs::path self = SelfPath();
    // The seed each live child plays, by process id. Its size is the number of jobs in use, and
    // copiers are left out of it.
    std::map<pid_t, std::uint64_t> running;
    std::uint64_t next = options.first;
    int failed = 0;
    // Turns an ended child into a summary. The child's exit code does not decide the result, its
    // summary file does; the status only serves the message when there is no usable file.
    auto collect = [&](pid_t pid, int status) {
        std::uint64_t seed = running[pid];
        running.erase(pid);
        fs::path file = options.folder / fmt::format("summary-{}.json", seed);
        nlohmann::json summary;
        // Parsing without exceptions gives a discarded value for a half-written file, and a file
        // that is not there leaves `summary` null. Both fail the test below, so a child that
        // crashed counts as a fault instead of ending the whole run.
        if (std::ifstream in(file); in) summary = nlohmann::json::parse(in, nullptr, false);
        if (summary.is_discarded() || !summary.is_object()) {
            summary = {{"seed", seed},
                       {"failure",
                        fmt::format("the run ended without a report (status {}{}); "
                                    "see {}",
                                    WIFSIGNALED(status) ? "signal " : "",
                                    WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                                    (options.folder / fmt::format("seed-{}.log", seed)).string())},
                       {"steps", nlohmann::json::array()}};
        }
        if (!summary.value("failure", "").empty()) ++failed;
        PrintSeedLine(summary);
        summaries.push_back(summary);
    };
    // Fills the free slots, then waits for one process to end. With seeds 1-3 and two jobs, 1 and
    // 2 start at once and 3 starts when either has ended; the loop goes on until the last child is
    // collected.
    while (next <= options.last || !running.empty()) {
        while (next <= options.last && static_cast<int>(running.size()) < options.jobs) {
            std::uint64_t seed = next++;
            // The child is this same program with a range of one seed. It shares the working
            // folder, where the seed number in each name keeps the children's files apart, and
            // --settings-file makes it use the backend that runs already.
            std::vector<std::string> args{
                self.string(),
                "--seeds",
                fmt::format("{}-{}", seed, seed),
                "--minutes",
                fmt::format("{}", options.minutes),
                "--folder",
                options.folder.string(),
                "--settings-file",
                settingsFile.string(),
                "--summary",
                (options.folder / fmt::format("summary-{}.json", seed)).string()};
            if (options.replay) args.push_back("--replay");
            // argv points into the strings of `args`, so `args` must be complete before this and
            // stay unchanged until the spawn.
            std::vector<char*> argv;
            argv.reserve(args.size() + 1);
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            fs::path log = options.folder / fmt::format("seed-{}.log", seed);
            // The run's output goes through a pipe to a copier of its own: a run that makes the
            // disk full for itself (a file-size limit) could not write a log file then, and a
            // sanitizer's report would be lost.
            int pipe[2];
            // Close-on-exec keeps both ends out of every process started here, except where
            // adddup2 places a copy. A write end leaking into another seed's process would keep
            // this seed's copier waiting for as long as that one ran.
            if (::pipe2(pipe, O_CLOEXEC) != 0) return -1;
            posix_spawn_file_actions_t files;
            posix_spawn_file_actions_init(&files);
            // Standard output and errors share the pipe, so the log has them in the order they
            // were written.
            posix_spawn_file_actions_adddup2(&files, pipe[1], 1);
            posix_spawn_file_actions_adddup2(&files, pipe[1], 2);
            pid_t pid = -1;
            int spawned = posix_spawn(&pid, self.c_str(), &files, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&files);
            // The same variable now describes the copier: it reads the pipe as its input and
            // writes the log file, emptied first, as its output.
            posix_spawn_file_actions_init(&files);
            posix_spawn_file_actions_adddup2(&files, pipe[0], 0);
            posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
            std::string cat = "/bin/cat";
            std::vector<char*> catArgv{cat.data(), nullptr};
            pid_t copier = -1;
            // No copier is started when the run itself did not start; `spawned` then keeps the
            // first error for the message below.
            if (spawned == 0)
                spawned =
                    posix_spawn(&copier, cat.c_str(), &files, nullptr, catArgv.data(), environ);
            posix_spawn_file_actions_destroy(&files);
            // The copier sees the end of its input only when every write end is closed, so this
            // process must give up its own copy.
            close(pipe[0]);
            close(pipe[1]);
            if (spawned != 0) {
                // posix_spawn returns the error number and need not set errno, hence strerror on
                // its result.
                fmt::print(stderr, "harrowmere-soak: cannot start a run: {}\n", strerror(spawned));
                return -1;
            }
            running[pid] = seed;
        }
        int status = 0;
        pid_t ended = waitpid(-1, &status, 0);
        // waitpid(-1) takes any child that ended, copiers too. They are reaped here but are not in
        // `running`, so they are passed over, and the loop finds no free slot and waits again.
        if (ended > 0 && running.contains(ended)) collect(ended, status);
    }
    return failed;
}

// Sums up how far the seeds got together. A scene or popup counts once for each seed that has it,
// however often that seed saw it: two seeds with 4 and 9 visits add 2. Level and stages are the
// highest of any seed, not sums, and may come from different seeds.
void PrintReached(const nlohmann::json& summaries) {
    std::map<std::string, int> scenes, popups;
    int levels = 0, stages = 0, seeds = 0;
    for (const auto& summary : summaries) {
        ++seeds;
        // Held in a variable because items() only refers to the object; called on the temporary
        // that value() returns, it would leave the loop reading a destroyed one.
        nlohmann::json seen = summary.value("scenes", nlohmann::json::object());
        for (const auto& [name, count] : seen.items()) scenes[name]++;
        seen = summary.value("popups", nlohmann::json::object());
        for (const auto& [name, count] : seen.items()) popups[name]++;
        levels = std::max(levels, summary.value("level", 0));
        stages = std::max(stages, summary.value("stages", 0));
    }
    fmt::print("reached, by the number of seeds of {} that reached it:\n  scenes:", seeds);
    for (const auto& [name, count] : scenes) fmt::print(" {} {}", name, count);
    fmt::print("\n  popups and windows:");
    for (const auto& [name, count] : popups) fmt::print(" {} {}", name, count);
    fmt::print("\n  furthest main level {}, most daily stages {}\n", levels, stages);
}

// Plays the range in one of three ways: as a child on a backend that runs already, with children
// on a backend of its own, or in this process on such a backend. Returns 0 when all seeds passed,
// 1 when any found a fault and 2 when the run could not be set up or a child could not be started.
int RunSeeds(SeedsOptions options) {
    // Remembered before the path is filled in: only a folder made here may be deleted at the end,
    // never one the user named.
    bool ownFolder = options.folder.empty();
    if (ownFolder) {
        auto folder = FreshFolder("harrowmere-soak");
        if (!folder) return 2;
        options.folder = *folder;
    }
    fs::create_directories(options.folder);
    nlohmann::json summaries = nlohmann::json::array();
    int failed = 0;
    if (!options.settingsFile.empty()) {
        // A child of a run with jobs: the backend runs already.
        std::ifstream in(options.settingsFile);
        std::string settings((std::istreambuf_iterator<char>(in)), {});
        std::smatch match;
        static const std::regex kBase(R"re("content_host":\s*"(http://127\.0\.0\.1:(\d+)/)")re");
        if (!std::regex_search(settings, match, kBase)) {
            fmt::print(stderr, "harrowmere-soak: {} names no loopback backend\n",
                       options.settingsFile);
            return 2;
        }
        failed = PlaySeedsHere(options, settings, std::stoi(match[2]), match[1], summaries);
    } else {
        // Must outlive the seeds: both ways of playing below return only after their last seed,
        // while `backend` is still in scope.
        auto backend = BackendProcess::StartOrReport(options.backend, options.folder);
        if (!backend) return 2;
        if (options.jobs > 1) {
            fs::path settingsFile = options.folder / "backend-settings.json";
            failed = PlaySeedsInChildren(options, settingsFile, summaries);
        } else {
            failed = PlaySeedsHere(options, backend->SettingsJson(), backend->Port(),
                                   backend->BaseUrl(), summaries);
        }
    }
    if (!options.summaryFile.empty()) {
        // The parent gives each child a single seed, so the first summary is the whole result. The
        // child stops here, as the totals are the parent's to print.
        std::ofstream(options.summaryFile) << (summaries.empty() ? nlohmann::json() : summaries[0]);
        return failed == 0 ? 0 : 1;
    }
    PrintReached(summaries);
    std::uint64_t count = options.last - options.first + 1;
    // A negative count means that a child could not be started. It has to leave before the line
    // below, where -1 failed of 10 seeds would read as 11 clean.
    if (failed < 0) return 2;
    fmt::print("{} of {} seeds clean ({} game minutes each)\n", count - failed, count,
               options.minutes);
    if (failed > 0) {
        fmt::print("replay one with: harrowmere-soak --seeds N-N --minutes {} --verbose\n",
                   options.minutes);
        fmt::print("the failed seeds' folders and logs are in {}\n", options.folder.string());
    } else if (ownFolder) {
        // Nothing in it is worth keeping, and it takes memory where the work root is memory.
        std::error_code error;
        fs::remove_all(options.folder, error);
    }
    return failed == 0 ? 0 : 1;
}

// Reads "A-B", or a single "A" as the range A-A: "7" gives 7-7, while "0-3" and "5-2" are refused.
// On false the options may have been changed already, so the caller must not go on with them.
bool ParseSeeds(const std::string& text, SeedsOptions& options) {
    std::smatch match;
    // At most nine digits keep stoull from overflowing and every seed within an int, which is how
    // PrintSeedLine reads it back.
    static const std::regex kRange(R"((\d{1,9})(?:-(\d{1,9}))?)");
    if (!std::regex_match(text, match, kRange)) return false;
    options.first = std::stoull(match[1]);
    options.last = match[2].matched ? std::stoull(match[2]) : options.first;
    return options.first >= 1 && options.first <= options.last;
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
    using namespace soak;
    // Writing to a pipe or socket whose other end is gone then fails with EPIPE instead of ending
    // the process without a word. Ignored signals stay ignored in started programs, so the
    // children inherit this.
    signal(SIGPIPE, SIG_IGN);
    CLI::App cli{"Random play of Harrowmere on the headless host, and kill tests.",
                 "harrowmere-soak"};
    SeedsOptions seeds;
    seeds.backend = DefaultBackend();
    std::string range = "1-3", folder;
    cli.add_option("--seeds", range, "Seeds to play, as A-B (from 1)");
    cli.add_option("--minutes", seeds.minutes, "Game minutes a seed plays")
        ->check(CLI::Range(0.05, 600.0));
    cli.add_option("--jobs", seeds.jobs, "Seeds played at once, each in a process of its own")
        ->check(CLI::Range(1, 64));
    cli.add_flag("--replay", seeds.replay, "Play every seed twice and compare the games");
    cli.add_flag("--verbose", seeds.verbose, "Print every step and the game's log");
    cli.add_option("--backend", seeds.backend, "The harrowmere-backend program");
    cli.add_option("--folder", folder, "Working folder (a temporary one by default)");
    // The empty group keeps these two out of the help text: they are meant for the children that
    // PlaySeedsInChildren starts, and their names must match the ones it passes.
    cli.add_option("--settings-file", seeds.settingsFile)->group("");
    cli.add_option("--summary", seeds.summaryFile)->group("");

    KillOptions kills;
    CLI::App* killing = cli.add_subcommand(
        "kill", "SIGKILL the game at random moments while it writes; check files and restart");
    killing->add_option("--rounds", kills.rounds, "How many kills")->check(CLI::Range(1, 100000));
    killing->add_option("--seed", kills.seed, "Seed of the play and of the kill moments");
    CLI::App* disk = cli.add_subcommand(
        "disk", "Play on a full and on a read-only disk (needs root for the mounts)");
    disk->add_flag("--verbose", kills.verbose, "Print every step and the game's log");
    // Also hidden from the help: it is the child's side of the kill harness, which plays in a
    // given data folder.
    CLI::App* play = cli.add_subcommand("play-in", "")->group("");
    PlayInOptions playIn;
    play->add_option("--seed", playIn.seed);
    play->add_option("--minutes", playIn.minutes);
    play->add_option("--settings-file", playIn.settingsFile);
    play->add_option("--data-folder", playIn.folder);
    play->add_flag("--check-only", playIn.checkOnly);
    // Bound to the same variables as the options of the main command, so --backend and --folder
    // work before or after the subcommand's name.
    for (CLI::App* sub : {killing, disk}) {
        sub->add_option("--backend", seeds.backend, "The harrowmere-backend program");
        sub->add_option("--folder", folder, "Working folder");
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for outcomes that are no errors, and these carry exit code 0. They
        // must not reach the error message below.
        if (error.get_exit_code() == 0) {
            for (const CLI::App* sub : {killing, disk})
                if (sub->parsed()) std::fputs(sub->help().c_str(), stdout);
            return 0;
        }
        std::fprintf(stderr, "harrowmere-soak: %s (see --help)\n", error.what());
        return 2;
    }
    // Without --folder the path stays empty, which RunSeeds takes as the request for a fresh one.
    if (!folder.empty()) seeds.folder = folder;
    if (play->parsed()) return PlayIn(playIn);
    if (killing->parsed() || disk->parsed()) {
        kills.backend = seeds.backend;
        kills.folder = seeds.folder.empty() ? WorkRoot() / "harrowmere-kill" : seeds.folder;
        kills.self = SelfPath();
        return killing->parsed() ? RunKills(kills) : RunDiskFaults(kills);
    }
    // Checked only here, since the subcommands above do not use the range.
    if (!ParseSeeds(range, seeds)) {
        std::fprintf(stderr, "harrowmere-soak: --seeds wants A-B with 1 <= A <= B, not \"%s\"\n",
                     range.c_str());
        return 2;
    }
    return RunSeeds(seeds);
}
