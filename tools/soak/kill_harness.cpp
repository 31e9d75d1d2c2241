/*
 * Checks that a game's saved files survive sudden death and failing disks. RunKills plays in a
 * child process, kills it, compares the data folder with a snapshot taken before, and starts the
 * game again on what is left; PlayIn is the child's side of this. RunDiskFaults plays in this
 * process on a full and then on a read-only disk, through CheckDisk. All of them reach the local
 * backend through a FaultProxy, by rewriting the addresses in the settings. The exit codes are 0
 * for no faults, 1 for faults and 2 when the run could not be set up.
 */
#include "kill_harness.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend_process.h"
#include "engine/assets/bundle.h"
#include "engine/io/file_system.h"
#include "fault_proxy.h"
#include "soak_player.h"

extern char** environ;

namespace soak {
namespace fs = std::filesystem;
namespace {

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folders whose files are caches, which every start may empty.
bool IsCache(const fs::path& relative) {
    static const std::vector<std::string> kCaches{
        "Levels", "Configs", "DailyConfigs", "DailyLevels", "BonusLevels", "DailyQuestConfigs"};
    // Only the first part of the path decides: Levels/5.json is a cache, Other/Levels/5.json is
    // not.
    std::string first = relative.begin()->string();
    return std::ranges::find(kCaches, first) != kCaches.end();
}

using Snapshot = std::map<std::string, std::string>;  // relative path: bytes

// Reads every regular file into memory, keyed by its path relative to the folder, so that
// snapshots of one folder taken at different times can be compared. A folder that does not exist
// gives an empty snapshot.
Snapshot Files(const fs::path& data) {
    Snapshot files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(data, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        files[fs::relative(it->path(), data).string()] = ReadText(it->path());
    }
    return files;
}

// whole is the sum of old (same bytes as before) and changed (new bytes or a new file). Only
// broken and lost count as faults in this file; temporaries, damaged and tornLines are merely
// reported.
struct FileCheck {
    int whole = 0, old = 0, changed = 0, temporaries = 0, damaged = 0, tornLines = 0;
    std::vector<std::string> broken;
    std::vector<std::string> lost;  // records that were there before and are gone or broken
};

// Whether the bytes are a whole file of their kind: a record (CBOR), a JSON text, a bundle, or
// for a log of JSON lines, lines that each parse. Files of no known kind count as whole.
bool IsWhole(const std::string& name, const std::string& bytes, int& tornLines) {
    // The last argument turns exceptions off, so bad input gives a discarded value instead. For
    // CBOR the true also demands that the input ends with the record, so trailing bytes make it
    // broken.
    auto cbor = [&] { return !nlohmann::json::from_cbor(bytes, true, false).is_discarded(); };
    auto json = [&] { return !nlohmann::json::parse(bytes, nullptr, false).is_discarded(); };
    if (name.ends_with(".corvane3d")) {
        return engine::Bundle::Open(engine::Bytes(bytes.begin(), bytes.end())).Ok();
    }
    if (name.ends_with(".dat")) return cbor();
    if (name.ends_with(".jsonl")) {
        // A log whose last line was cut off still counts as whole. Three lines with the third cut
        // add 1 to tornLines, and the answer is true.
        std::istringstream lines(bytes);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && nlohmann::json::parse(line, nullptr, false).is_discarded())
                ++tornLines;
        return true;
    }
    // A file with this ending may hold either form, so it is broken only when it parses as
    // neither.
    if (name.ends_with(".json")) return json() || cbor();
    return true;
}

// Goes over the files twice: first over what is there now, to sort each file, then over the
// snapshot, to find records that have gone. A record that was whole and is now cut short lands in
// both broken and lost, and the callers count it as two faults.
FileCheck CheckFiles(const fs::path& data, const Snapshot& before) {
    FileCheck check;
    Snapshot now = Files(data);
    for (const auto& [name, bytes] : now) {
        if (name.find(".tmp-") != std::string::npos) {
            ++check.temporaries;
            continue;
        }
        if (name.find(".damaged-") != std::string::npos) {
            ++check.damaged;
            continue;
        }
        if (!IsWhole(name, bytes, check.tornLines)) {
            check.broken.push_back(name);
            continue;
        }
        ++check.whole;
        auto old = before.find(name);
        // A name that the snapshot does not have counts as changed, just like one with other
        // bytes.
        if (old != before.end() && old->second == bytes)
            ++check.old;
        else
            ++check.changed;
    }
    for (const auto& [name, bytes] : before) {
        // Caches may disappear, and so may temporaries and files set aside; none of these is a
        // loss.
        if (IsCache(name) || name.find(".tmp-") != std::string::npos ||
            name.find(".damaged-") != std::string::npos)
            continue;
        // The first pass has counted the torn lines already, so this count is thrown away.
        int ignored = 0;
        // A file that was broken before the run is not blamed on it.
        if (!IsWhole(name, bytes, ignored)) continue;
        auto found = now.find(name);
        if (found == now.end())
            check.lost.push_back(name + " (gone)");
        else if (!IsWhole(name, found->second, ignored))
            check.lost.push_back(name + " (broken)");
    }
    return check;
}

// Waits until a temporary file appears anywhere under the folder, which is the game starting a
// write; false when none did in time.
bool WaitForAWrite(const fs::path& folder, std::chrono::milliseconds limit) {
    int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0) return false;
    auto add = [&](const fs::path& each) {
        // inotify does not look into subfolders, so each folder needs a watch of its own, and the
        // walk below adds those that exist already.
        inotify_add_watch(watch, each.c_str(), IN_CREATE | IN_ONLYDIR);
    };
    add(folder);
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->is_directory()) add(it->path());
    auto deadline = std::chrono::steady_clock::now() + limit;
    bool seen = false;
    // The kernel fills the buffer with inotify_event records that are read in place, so it needs
    // their alignment.
    alignas(inotify_event) char buffer[16384];
    while (!seen && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{.fd = watch, .events = POLLIN};
        // Waking at least every 50 ms lets the loop notice the deadline even when nothing happens
        // in the folder.
        if (poll(&ready, 1, 50) <= 0) continue;
        ssize_t got = read(watch, buffer, sizeof buffer);
        // One read may return several records of different lengths. The header takes 16 bytes, so
        // one with len 16 moves at on by 32. A failed read gives -1, and the loop body is skipped.
        for (ssize_t at = 0; at < got;) {
            auto* event = reinterpret_cast<inotify_event*>(buffer + at);
            std::string name = event->len ? event->name : "";
            if (event->mask & IN_ISDIR)
                add(folder / name);
            else if (name.find(".tmp-") != std::string::npos)
                seen = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    return seen;
}

// Starts args[0], which has to be a path because PATH is not searched, and returns its id or -1.
// The caller has to wait for the child. The log is opened for appending, so the play and the start
// check of one round write to the same file.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& log) {
    // argv needs pointers to writable text, so it points into a copy that lives until the spawn
    // has returned.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& arg : copy) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed == 0 ? pid : -1;
}

// Runs the child to its end; answers whether it exited with 0.
bool RunToEnd(const std::vector<std::string>& args, const fs::path& log) {
    pid_t pid = Spawn(args, log);
    if (pid < 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal counts as failed too, since WIFEXITED is then false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The command line for this same program run as play-in, which leads to PlayIn. With checkOnly the
// game is only started, not played.
std::vector<std::string> PlayArgs(const KillOptions& options, const fs::path& settings,
                                  const fs::path& folder, std::uint64_t seed, bool checkOnly) {
    std::vector<std::string> args{options.self.string(), "play-in",         "--seed",
                                  std::to_string(seed),  "--settings-file", settings.string(),
                                  "--data-folder",       folder.string()};
    if (checkOnly) args.push_back("--check-only");
    return args;
}

std::string Settings(const fs::path& file) {
    return ReadText(file);
}

}  // namespace

// Plays one seed in a given folder, so that another process can kill it. No disk faults and no
// restarts are asked for, which leaves the kill as the only disturbance.
int PlayIn(const PlayInOptions& options) {
    std::string settings = Settings(options.settingsFile);
    std::smatch match;
    static const std::regex kBase(R"re("content_host":\s*"(http://127\.0\.0\.1:(\d+)/)")re");
    if (!std::regex_search(settings, match, kBase)) return 2;
    FaultProxy proxy(std::stoi(match[2]));
    // match points into settings, so the replacing is done in a copy; editing settings itself
    // would leave match[1] pointing at changed text.
    std::string proxied = settings;
    for (std::size_t at = proxied.find(match[1]); at != std::string::npos;
         at = proxied.find(match[1], at + 1))
        proxied.replace(at, match[1].length(), proxy.BaseUrl());
    RunOptions run{.seed = options.seed,
                   .gameTime = std::chrono::duration<double>(options.minutes * 60),
                   .folder = options.folder,
                   .settingsJson = proxied,
                   .proxy = &proxy,
                   .diskFaults = false,
                   .restarts = false,
                   .startOnly = options.checkOnly};
    RunReport report = PlaySeed(run);
    if (report.failure) {
        fmt::print("fault: {}\n", *report.failure);
        for (const auto& step : report.lastSteps) fmt::print("  {}\n", step);
        return 1;
    }
    fmt::print("ok: level {} stages {}\n", report.levelReached, report.stagesCompleted);
    return 0;
}

// The rounds share one play folder, emptied once at the start, so each kill meets the state that
// earlier kills and restarts left behind.
int RunKills(const KillOptions& options) {
    fs::create_directories(options.folder);
    auto backend = BackendProcess::StartOrReport(options.backend, options.folder);
    if (!backend) return 2;
    // The name has to match the file that BackendProcess::Start asks the backend to write.
    fs::path settings = options.folder / "backend-settings.json";
    fs::path play = options.folder / "play";
    fs::remove_all(play);
    fs::create_directories(play / "data");
    std::mt19937_64 random(options.seed);
    int faults = 0, killedMidway = 0, starts = 0, maxTemporaries = 0, atAWrite = 0;
    long whole = 0, old = 0, changed = 0, torn = 0;
    int damaged = 0;
    for (int round = 1; round <= options.rounds; ++round) {
        fs::path log = options.folder / fmt::format("round-{}.log", round);
        fs::remove(log);
        // Both are taken before the child starts; later, its own writes would already be part of
        // the baseline.
        Snapshot before = Files(play / "data");
        auto committed = ReadCommittedProgress(play / "data");
        // Rounds get seeds of their own: seed 7 in round 12 plays 7012. The start check below uses
        // the same one.
        pid_t child =
            Spawn(PlayArgs(options, settings, play, options.seed * 1000 + round, false), log);
        if (child < 0) return 2;
        // Every other kill lands the moment the game begins writing a file (a temporary appears),
        // or a few hundred microseconds into it; the rest at a random time, most while the game
        // starts (its busiest writing), some while it plays.
        double after = std::uniform_real_distribution<double>(0.05, 1)(random) *
                       (std::bernoulli_distribution(0.7)(random) ? 4 : 15);
        if (round % 2 == 0) {
            auto into =
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400)(random));
            if (WaitForAWrite(play / "data", std::chrono::seconds(20))) {
                std::this_thread::sleep_for(into);
                ++atAWrite;
            }
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(after));
        }
        int status = 0;
        // A result of 0 means that the child still runs. SIGKILL cannot be caught, so the game
        // gets no chance to tidy up, and the second wait makes sure it is gone before its files
        // are read. A game that had already ended well is neither killed nor a fault.
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ++killedMidway;
        } else if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            ++faults;
            fmt::print("round {}: the game failed before the kill; see {}\n", round, log.string());
        }
        FileCheck check = CheckFiles(play / "data", before);
        whole += check.whole;
        old += check.old;
        changed += check.changed;
        torn += check.tornLines;
        // Leftovers can stay in the folder from round to round, so adding them up would count the
        // same file again; the largest number seen is kept instead.
        damaged = std::max(damaged, check.damaged);
        maxTemporaries = std::max(maxTemporaries, check.temporaries);
        for (const std::string& name : check.broken) {
            ++faults;
            fmt::print("round {}: {} is neither the old nor a new file (killed after {:.2f} s)\n",
                       round, name, after);
        }
        for (const std::string& name : check.lost) {
            ++faults;
            fmt::print("round {}: {} was a whole file before the kill\n", round, name);
        }
        auto now = ReadCommittedProgress(play / "data");
        // Compared only when progress could be read both before and after. Going from level 5 to 4
        // is a fault, and so is the same level with fewer stages.
        if (committed && now &&
            (now->level < committed->level || now->stages < committed->stages)) {
            ++faults;
            fmt::print("round {}: progress went back from level {} to {}\n", round,
                       committed->level, now->level);
        }
        ++starts;
        // Runs after the file checks, so that they see what the kill left and not what a new start
        // makes of it.
        if (!RunToEnd(PlayArgs(options, settings, play, options.seed * 1000 + round, true), log)) {
            ++faults;
            fmt::print("round {}: the game did not start after the kill; see {}\n", round,
                       log.string());
        } else {
            fs::remove(log);
        }
        if (round % 10 == 0 || round == options.rounds) {
            fmt::print(
                "{} rounds: {} killed mid-run ({} as a write began), {} file checks ({} old, {} "
                "new), {} faults, at most {} temporaries left, {} set aside, {} torn log lines\n",
                round, killedMidway, atAWrite, whole, old, changed, faults, maxTemporaries, damaged,
                torn);
            // Shows the progress line at once even when the output goes to a file or a pipe.
            std::fflush(stdout);
        }
    }
    fmt::print("{} kills, {} game starts after them, {} faults\n", options.rounds, starts, faults);
    return faults == 0 ? 0 : 1;
}

namespace {

// A mount of our own, undone when it goes.
struct Mount {
    fs::path at;
    bool mounted = false;
    ~Mount() {
        // MNT_DETACH takes the mount out of the tree even while something still uses it.
        if (mounted) umount2(at.c_str(), MNT_DETACH);
    }
};

// Plays three game minutes on a broken disk, checks the files against their state at the start,
// mends the disk and returns the number of faults. breakDisk and mendDisk hold all that differs
// between the two kinds of trouble.
int CheckDisk(const std::string& what, const KillOptions& options, const fs::path& settings,
              const fs::path& playFolder, const fs::path& dataFolder,
              const std::function<void()>& breakDisk, const std::function<void()>& mendDisk) {
    // Has to come before the snapshot: for the read-only case the data folder is a mount point,
    // and the saved files appear in it only once the mount is made.
    breakDisk();
    Snapshot before = Files(dataFolder);
    auto committed = ReadCommittedProgress(dataFolder);
    // In this process, so that the log can be counted.
    std::string text = Settings(settings);
    std::smatch match;
    static const std::regex kBase(R"re("content_host":\s*"(http://127\.0\.0\.1:(\d+)/)")re");
    std::regex_search(text, match, kBase);
    FaultProxy proxy(std::stoi(match[2]));
    for (std::size_t at = text.find(match[1]); at != std::string::npos;
         at = text.find(match[1], at + 1))
        text.replace(at, match[1].length(), proxy.BaseUrl());
    // The seed is 7 higher than that of the healthy play before it, so this is a different game on
    // the same saved data.
    RunReport report = PlaySeed({.seed = options.seed + 7,
                                 .gameTime = std::chrono::minutes(3),
                                 .folder = playFolder,
                                 .settingsJson = text,
                                 .proxy = &proxy,
                                 .verbose = options.verbose,
                                 .diskFaults = false,
                                 .restarts = true,
                                 .diskAlwaysFaulty = true});
    int faults = 0;
    if (report.failure) {
        ++faults;
        fmt::print("{}: {}\n", what, *report.failure);
        for (const auto& step : report.lastSteps) fmt::print("  {}\n", step);
    }
    FileCheck check = CheckFiles(dataFolder, before);
    for (const std::string& name : check.lost) {
        ++faults;
        fmt::print("{}: {} was destroyed\n", what, name);
    }
    for (const std::string& name : check.broken) {
        ++faults;
        fmt::print("{}: {} is broken\n", what, name);
    }
    // A run in which no write failed has not tested anything, so it counts as a fault and cannot
    // pass unnoticed.
    if (report.writeFailuresLogged == 0) {
        ++faults;
        fmt::print("{}: no failed write was logged\n", what);
    }
    auto after = ReadCommittedProgress(dataFolder);
    // Stricter than RunKills about missing progress: if there was some before and none can be read
    // now, that is a fault. Only the level is compared, not the stages.
    if (committed && (!after || after->level < committed->level)) {
        ++faults;
        fmt::print("{}: the progress on the disk went back\n", what);
    }
    mendDisk();
    fmt::print(
        "{}: {} game minutes, {} restarts, {} failed writes logged, {} files unchanged, "
        "{} changed, {} faults\n",
        what, 3, report.restarts, report.writeFailuresLogged, check.old, check.changed, faults);
    return faults;
}

}  // namespace

// Needs the right to mount. Without it the checks are skipped and the result is 0, so a 0 alone
// does not show that they ran.
int RunDiskFaults(const KillOptions& options) {
    fs::create_directories(options.folder);
    auto backend = BackendProcess::StartOrReport(options.backend, options.folder);
    if (!backend) return 2;
    fs::path settings = options.folder / "backend-settings.json";
    // Declared before the mount is tried, so that each return below undoes it; mounted stays false
    // until it has succeeded.
    Mount disk{options.folder / "small-disk"};
    fs::create_directories(disk.at);
    if (mount("tmpfs", disk.at.c_str(), "tmpfs", 0, "size=64m") != 0) {
        fmt::print("skipped: a size-limited disk needs root (mount: {})\n", strerror(errno));
        return 0;
    }
    disk.mounted = true;
    fs::path play = disk.at / "play";
    fs::create_directories(play / "data");
    // Progress to keep: a few minutes of play on a healthy disk first.
    fs::path log = options.folder / "disk.log";
    // Without this play there would be no committed progress, and CheckDisk could not tell whether
    // any was lost.
    if (!RunToEnd(
            {options.self.string(), "play-in", "--seed", std::to_string(options.seed), "--minutes",
             "4", "--settings-file", settings.string(), "--data-folder", play.string()},
            log)) {
        fmt::print("the healthy play before the disk checks failed; see {}\n", log.string());
        return 1;
    }
    int faults = 0;
    fs::path filler = disk.at / "filler";
    faults += CheckDisk(
        "full disk", options, settings, play, play / "data",
        [&] {
            // Fills what is left of the disk.
            std::ofstream out(filler, std::ios::binary);
            std::string block(1 << 20, 'x');
            // The body is empty because the write is the condition: the loop ends at the first one
            // that fails. Blocks are 1 MiB and the disk holds 64 MiB, so that comes after at most
            // 64 of them.
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
        },
        [&] { fs::remove(filler); });

    // Declared after disk and therefore destroyed first, which is the order needed for a mount
    // that shows a folder of that disk.
    Mount readOnly{options.folder / "read-only" / "data"};
    fs::create_directories(readOnly.at);
    // Only data becomes read-only; this folder beside it stays writable.
    fs::create_directories(options.folder / "read-only" / "cloud");
    faults += CheckDisk(
        "read-only disk", options, settings, options.folder / "read-only", readOnly.at,
        [&] {
            // Takes two steps because Linux ignores the read-only flag when a bind mount is first
            // made; the remount applies it. The original folder under play stays writable.
            if (mount((play / "data").c_str(), readOnly.at.c_str(), nullptr, MS_BIND, nullptr) ==
                    0 &&
                mount(nullptr, readOnly.at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr) == 0) {
                readOnly.mounted = true;
            } else {
                fmt::print("read-only disk: cannot mount ({})\n", strerror(errno));
            }
        },
        [&] {
            if (readOnly.mounted) umount2(readOnly.at.c_str(), MNT_DETACH);
            // Cleared so that the destructor does not unmount a second time.
            readOnly.mounted = false;
        });
    // The last check starts the game on the original folder, now writable and with the filler
    // gone, to show that the saved data still loads.
    if (!RunToEnd({options.self.string(), "play-in", "--check-only", "--seed", "1",
                   "--settings-file", settings.string(), "--data-folder", play.string()},
                  log)) {
        ++faults;
        fmt::print("the game did not start on the mended disk; see {}\n", log.string());
    }
    fmt::print("disk checks: {} faults\n", faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace soak
