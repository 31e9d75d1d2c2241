#pragma once

// SoakPlayer plays the whole game for one seed on the headless host: the real Application with
// its desktop services on a data folder of its own, talking to the local backend through a
// FaultProxy. It mixes correct play (tapping the hidden differences, pressing what is shown) with
// abuse (taps anywhere, double taps, pinches, the back key, focus loss, date jumps, restarts) and
// with failing ads, network and disk, and stops at the first fault it sees: a failure nobody
// handled, a screen with nothing to press or no progress for long, or committed progress gone
// after a restart. Crashes and sanitizer reports end the process by themselves.
//
// A seed replays exactly as far as the game's inputs allow: game time is stepped, the date is
// set, every decision comes from the seed, and before each frame the player waits (in real
// time) until every transfer and worker job has finished, so answers arrive at the same frame.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soak {

class FaultProxy;

struct RunOptions {
    std::uint64_t seed = 1;
    std::chrono::duration<double> gameTime = std::chrono::minutes(10);
    // Holds the data folder ("data") and the cloud folder ("cloud"); they are kept, so that a
    // later run (the kill harness's check) can start on them.
    std::filesystem::path folder;
    // The backend's settings with every address pointing at the proxy.
    std::string settingsJson;
    FaultProxy* proxy = nullptr;
    bool verbose = false;
    // Which faults to inject; the kill harness turns the disk off, having real disks for that.
    bool diskFaults = true;
    bool restarts = true;
    // The disk refuses writes all along (the disk checks): a quit may lose what was shown.
    bool diskAlwaysFaulty = false;
    // Only start the game and check that it reaches the lobby (or, for a player who has not
    // accepted the terms yet, the welcome) with the progress on the disk.
    bool startOnly = false;
    // Told every time committed progress grows, as "level N stages M".
    std::function<void(const std::string&)> onCommitted;
};

struct RunReport {
    std::optional<std::string> failure;
    std::map<std::string, int> scenes;  // scene name: times it was loaded
    std::map<std::string, int> popups;  // popup or system window: steps it was seen on
    std::map<std::string, int> actions;
    int levelReached = 1;
    int stagesCompleted = 0;
    int restarts = 0;
    int warnings = 0;
    int writeFailuresLogged = 0;  // warnings and errors that tell of a file not written
    std::uint64_t frames = 0;
    // A hash of every decision and what was seen when it was made; two runs of a seed that
    // agree on it played the same game.
    std::uint64_t fingerprint = 0;
    std::vector<std::string> lastSteps;  // the latest few, for a failure's report
};

RunReport PlaySeed(const RunOptions& options);

// What the data folder holds as committed progress: the next main level and the daily stages
// completed, both read from the record files; none when a file cannot be read.
struct CommittedProgress {
    int level = 1;
    int stages = 0;
};
std::optional<CommittedProgress> ReadCommittedProgress(const std::filesystem::path& dataFolder,
                                                       std::string* problem = nullptr);

}  // namespace soak
