/*
 * Plays one seeded run of the game in steps of a fixed frame and reports what happened. Each pass
 * of the main loop ends faults that are due, looks at the screen, draws one action from the seeded
 * generator, plays it through injected events, then looks again for a dead end. Whatever the
 * action, game time moves only through Frame, which first waits for background work and afterwards
 * scans the log. Quitting destroys the Game object and compares the record files before and after;
 * a restart builds a new one on the same folder. The first failure recorded stops the run, and
 * later code relies on that, because a failed restart leaves no game to step.
 */
#include "soak_player.h"

#include <algorithm>
#include <csignal>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>

#include "app/application.h"
#include "daily/data/daily_challenge_data.h"
#include "daily/data/daily_repositories.h"
#include "engine/host/headless/headless_host.h"
#include "engine/host/sdl/sdl_font_rasterizer.h"
#include "engine/host/sdl/sdl_image_decoder.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_fetch.h"
#include "engine/ui/events/event_system.h"
#include "fault_proxy.h"
#include "foundation/records/game_data.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "game/board/point.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/settings.h"
#include "ui/controls/ui_button.h"
#include "ui/views/popup.h"

namespace soak {
namespace fs = std::filesystem;
using Clock = std::chrono::duration<double>;
using engine::PointerEvent;
using engine::Vec2;

namespace {

// Game time per step: 30 frames make one second of _elapsed, however long they take to compute.
constexpr double kFrame = 1.0 / 30;
constexpr int kWidth = 540, kHeight = 960;
// How long a screen may offer nothing to press, or stay the same while pressed, before it
// counts as a dead end. A level's countdown and an ad both end well within these.
constexpr double kNothingToPress = 60;
// Both limits are compared with _elapsed, so they count game seconds: 300 is 9000 frames, whatever
// the speed of the machine.
constexpr double kNoProgress = 300;

// FNV-1a over the bytes, then one more round with 0xff as an end mark. The mark keeps the borders
// between texts in the hash, so mixing "ab" then "c" differs from mixing "a" then "bc".
std::uint64_t Mix(std::uint64_t hash, std::string_view text) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return (hash ^ 0xff) * 1099511628211ull;
}

// Lines the game logs that mean a fault nobody answered.
bool IsUnhandled(std::string_view line) {
    return line.find("Unobserved task failure") != std::string_view::npos;
}
// A soak without the game's own resources plays another game; better to stop at once.
bool IsBrokenSetup(std::string_view line) {
    return line.find("The built-in resources are missing") != std::string_view::npos;
}

// Matches by fragments of the message, so rewording such a log line in the game changes the count.
// The sink asks this only for lines above Info.
bool IsWriteFailure(std::string_view line) {
    for (std::string_view sign : {"Save data error", "Cannot write", "Cannot create", "Cannot sync",
                                  "Cannot replace", "Read-only", "No space", "too large"})
        if (line.find(sign) != std::string_view::npos) return true;
    return false;
}

// The log of the whole process: kept short, scanned for unhandled failures.
struct LogWatch {
    // Guards the fields below. The sink takes it for every logged line, so code that holds it must
    // not log: the mutex is not recursive and the thread would wait for itself.
    std::mutex lock;
    std::vector<std::string> unhandled;
    int warnings = 0, errors = 0, writeFailures = 0;
    bool echo = false;
};

// One start of the game: the host, the decoders and the application on the data folder.
struct Game {
    Game(const fs::path& data, const hm::platform::Settings& settings,
         std::chrono::system_clock::time_point date, std::uint64_t seed)
        : host(engine::HeadlessHost::Options{.width = kWidth,
                                             .height = kHeight,
                                             .date = date,
                                             .seed = seed,
                                             .images = &images,
                                             .fonts = &fonts}),
          app(host, hm::ApplicationOptions{.dataFolder = data, .settings = settings}) {}

    // The order of these members matters. The host is given pointers to the two decoders and the
    // application a reference to the host, so each is built after what it uses and destroyed
    // before it.
    engine::SdlImageDecoder images;
    engine::SdlFontRasterizer fonts;
    engine::HeadlessHost host;
    hm::Application app;
};

}  // namespace

// A file that does not exist is no error: a fresh folder gives level 1 and 0 stages. Only a file
// that is there but cannot be read or decoded gives nullopt, and only then is the problem text
// written, if the caller passed one.
std::optional<CommittedProgress> ReadCommittedProgress(const fs::path& dataFolder,
                                                       std::string* problem) {
    CommittedProgress progress;
    auto fail = [&](std::string text) -> std::optional<CommittedProgress> {
        if (problem) *problem = std::move(text);
        return std::nullopt;
    };
    fs::path game = dataFolder / "game.dat";
    if (engine::Exists(game)) {
        auto bytes = engine::ReadFile(game);
        if (!bytes) return fail(bytes.ErrorText());
        auto record = engine::DecodeRecord<hm::GameData>(*bytes);
        if (!record) return fail(fmt::format("game.dat: {}", record.ErrorText()));
        progress.level = record->levelNumber;
    }
    fs::path daily = dataFolder / std::string(hm::daily::DailySavePath);
    if (engine::Exists(daily)) {
        auto bytes = engine::ReadFile(daily);
        if (!bytes) return fail(bytes.ErrorText());
        auto record = engine::DecodeRecord<hm::daily::DailyChallengeData::Model>(*bytes);
        if (!record) return fail(fmt::format("the daily save: {}", record.ErrorText()));
        // Stages are summed over all the days in the save: days holding 2 and 3 give 5.
        for (const auto& [day, stages] : record->Days) progress.stages += stages;
    }
    return progress;
}

namespace {

class Player {
public:
    // Prepares folders, date and log sink but starts no game, so StartOnly can still read the
    // records before the application touches them.
    explicit Player(const RunOptions& options)
        : _options(options), _random(options.seed * 0x9e3779b97f4a7c15ull + 1) {
        _settings = *hm::platform::Settings::Parse(options.settingsJson);
        _data = options.folder / "data";
        // Has to follow the parsing, which would otherwise overwrite it; this keeps the cloud copy
        // inside the run's own folder.
        _settings.cloudFolder = (options.folder / "cloud").string();
        fs::create_directories(_data);
        fs::create_directories(_settings.cloudFolder);
        // A date of its own for every seed, within a year, at a seed-chosen hour.
        _date = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1) +
                std::chrono::days(Pick(0, 364)) + std::chrono::minutes(Pick(0, 24 * 60 - 1));
        _log = std::make_shared<LogWatch>();
        _log->echo = options.verbose;
        // Installed before any game exists, so lines logged during start-up are seen too. The
        // lambda holds its own share of the LogWatch instead of the player. One line may count
        // twice: a failed write logged as an error raises both errors and writeFailures.
        engine::Log::SetSink([log = _log](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(log->lock);
            if (level == engine::LogLevel::Warning) ++log->warnings;
            if (level == engine::LogLevel::Error) ++log->errors;
            if (IsUnhandled(text)) log->unhandled.emplace_back(text);
            // A broken setup goes into the same list as unhandled failures, so the next CheckLog
            // ends the run.
            if (IsBrokenSetup(text)) log->unhandled.emplace_back(fmt::format("setup: {}", text));
            if (level != engine::LogLevel::Info && IsWriteFailure(text)) ++log->writeFailures;
            if (log->echo) fmt::print(stderr, "  [{}] {}\n", engine::LevelName(level), text);
        });
    }
    // The game goes first, while the sink still listens to its shutdown. The rest undoes state
    // that outlives the player: the file-size limit and the sink belong to the process and the
    // proxy to the caller, so a fault left on would leak into the next run.
    ~Player() {
        _game.reset();
        SetDiskFull(false);
        if (_options.proxy) _options.proxy->SetFault(NetworkFault::None);
        engine::Log::SetSink({});
    }

    RunReport Run() {
        if (_options.startOnly) return StartOnly();
        StartGame();
        // The limit is tested between steps only, so a run may go past gameTime by the length of
        // its last action.
        while (!_report.failure && _elapsed < _options.gameTime.count()) {
            EndFaultsDue();
            Act();
            // An action may have failed in RestartCheck, which leaves _game null, and Check would
            // look at the screen through it.
            if (!_report.failure) Check();
        }
        if (!_report.failure) {
            _report.actions["quit"]++;
            // The last quit is checked like any other; afterwards there is no game, and only the
            // report is filled in.
            RestartCheck(/*startAgain=*/false);
        }
        {
            std::lock_guard guard(_log->lock);
            _report.warnings = _log->warnings;
            _report.writeFailuresLogged = _log->writeFailures;
        }
        _report.frames = _frames;
        _report.fingerprint = _fingerprint;
        _report.lastSteps.assign(_steps.begin(), _steps.end());
        return _report;
    }

private:
    // ---- randomness ----
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(_random);
    }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    // Called before the action is played, so the line shows the screen the decision was made on,
    // and a failure during the action still has its cause as the last step. _signature is that of
    // the latest Look. The fingerprint takes the frame number and leaves out the seconds.
    void Step(const std::string& what) {
        std::string line = fmt::format("{:8.2f}s f{} {} | {}", _elapsed, _frames, what, _signature);
        _fingerprint = Mix(_fingerprint, fmt::format("{} {} {}", _frames, what, _signature));
        _steps.push_back(line);
        // Keeps the newest 25 steps for the report; the fingerprint still covers every one.
        if (_steps.size() > 25) _steps.pop_front();
        if (_options.verbose) fmt::print(stderr, "{}\n", line);
    }
    // Keeps the first reason; later ones are often just its consequences.
    void Fail(std::string why) {
        if (!_report.failure) _report.failure = std::move(why);
    }

    // ---- the game's life ----
    void StartGame() {
        // Each start gets a seed of its own that a replay repeats: seed 7 after two restarts runs
        // the host with 9. RestartCheck raises the counter before it calls this.
        _game = std::make_unique<Game>(_data, _settings, _date, _options.seed + _report.restarts);
        // Subscribed before Start, so that the first scene loaded is counted as well.
        _sceneLoads = _game->app.Runtime().Scenes().SceneLoaded.Subscribe(
            [this](engine::Scene& scene) { _report.scenes[scene.Name()]++; });
        _game->app.Start();
        // The ad fault lives in the application and must be set again on a new one. Network and
        // disk faults sit outside the game and last through a restart by themselves.
        if (_adsFailUntil > _elapsed) _game->app.Ads().SetNoFill(true);
        // A new start gets the full time for both dead-end limits, and the cleared signature makes
        // the first Look count as a change.
        _lastPressable = _lastChange = _elapsed;
        _signature.clear();
        _diskFaultThisStart = _diskFull || _options.diskAlwaysFaulty;
    }

    // Ends the game as a player quitting does and checks that what it had committed is still on
    // the disk afterwards, then (unless it was the last) starts it again and checks that it
    // comes back with that progress.
    void RestartCheck(bool startAgain) {
        std::optional<int> shownLevel;
        // Has to be read while the game is alive. If no repository is found, shownLevel stays
        // empty and the comparison with the shown level is skipped.
        if (auto* repository = hm::Storage::Find<hm::GameDataRepository>())
            shownLevel = repository->CurrentLevel();
        std::string problem;
        auto before = ReadCommittedProgress(_data, &problem);
        if (!before) return Fail("a record is unreadable before a restart: " + problem);
        // Carries the game's clock over to the next start, including any date jumps made since the
        // last one; without it a restart would go back in time.
        _date = _game->host.WallClock();
        _sceneLoads.Unsubscribe();
        _game.reset();
        auto after = ReadCommittedProgress(_data, &problem);
        if (!after) return Fail("a record is unreadable after quitting: " + problem);
        // Either number going down is a loss: level 12 with 3 stages turning into level 12 with 2
        // fails, while growth during the quit is fine.
        if (after->level < before->level || after->stages < before->stages) {
            return Fail(fmt::format("quitting lost progress: level {} stages {} became {} {}",
                                    before->level, before->stages, after->level, after->stages));
        }
        // A save asked for while the disk was full may be lost; one asked for otherwise not.
        if (shownLevel && !_diskFaultThisStart && after->level < *shownLevel) {
            return Fail(fmt::format("the level shown ({}) was not saved at quit (disk: {})",
                                    *shownLevel, after->level));
        }
        Committed(*after);
        if (!startAgain) return;
        ++_report.restarts;
        StartGame();
        // Only noted here, because the new game has yet to load; Check compares it once the lobby
        // is active.
        _expectAtLeast = *after;
    }

    RunReport StartOnly() {
        std::string problem;
        // Read before the game starts, so the expected level is what an earlier run left, not
        // something this start wrote.
        auto committed = ReadCommittedProgress(_data, &problem);
        if (!committed) {
            Fail("a record is unreadable before the start: " + problem);
            return _report;
        }
        StartGame();
        // 180 seconds of game time, that is 5400 frames.
        while (!_report.failure && _elapsed < 180) {
            Screen screen = Look();
            std::string scene = ActiveScene();
            if (scene == "Lobby") {
                auto* repository = hm::Storage::Find<hm::GameDataRepository>();
                if (repository && repository->CurrentLevel() < committed->level) {
                    Fail(fmt::format("the game starts at level {}, the disk holds {}",
                                     repository->CurrentLevel(), committed->level));
                }
                _report.levelReached = repository ? repository->CurrentLevel() : 0;
                break;
            }
            // The welcome, the consent form and the no-internet window are answered; anything
            // else on the way is waited out.
            bool pressed = false;
            // At most one press per look: the tap can change the screen, and the other positions
            // would then be stale.
            for (std::size_t i = 0; i < screen.buttonNames.size() && !pressed; ++i) {
                const std::string& name = screen.buttonNames[i];
                if (name == "Accept" || name == "Button1" || name == "TryAgain") {
                    Step("press " + name);
                    Tap(screen.buttons[i]);
                    pressed = true;
                }
            }
            Wait(0.5);
        }
        if (!_report.failure && ActiveScene() != "Lobby")
            Fail("the game did not reach the lobby within 180 s: " + _signature);
        _report.lastSteps.assign(_steps.begin(), _steps.end());
        _report.frames = _frames;
        return _report;
    }

    // Runs after every quit that passed its checks. The report keeps the highest values, while the
    // callback gets the ones just read.
    void Committed(const CommittedProgress& progress) {
        _report.levelReached = std::max(_report.levelReached, progress.level);
        _report.stagesCompleted = std::max(_report.stagesCompleted, progress.stages);
        if (_options.onCommitted)
            _options.onCommitted(
                fmt::format("level {} stages {}", progress.level, progress.stages));
    }

    // Waits in real time for every transfer and worker job started so far, so that what they
    // answer is in by the next frame however fast the machine is.
    void Settle() {
        // The deadline is in real time because game time stands still in here. Workers are drained
        // before the transfers are tested, and each further pass does both again, so jobs queued
        // while a transfer was running are drained too. Without an HTTP client a single drain is
        // enough.
        engine::Runtime& runtime = _game->app.Runtime();
        engine::HttpClient* http = runtime.FindState<engine::HttpClient>();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            runtime.GetScheduler().DrainWorkers();
            if (!http || http->Idle()) break;
            if (std::chrono::steady_clock::now() > deadline) {
                Fail("a transfer ran for 30 s of real time");
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // The order gives replays their footing: outstanding answers first, then the clock, then the
    // game's frame. The log is read last, so a failure is pinned to the frame that showed it.
    void Frame() {
        Settle();
        _game->host.Advance(Clock(kFrame));
        _game->app.Runtime().Frame();
        _elapsed += kFrame;
        ++_frames;
        CheckLog();
    }
    void Frames(int count) {
        for (int i = 0; i < count && !_report.failure; ++i) Frame();
    }
    // Rounds down to whole frames but runs at least one: 0.25 s gives 7 frames and 0.01 s gives 1.
    // It runs none once the run has failed, which also covers the case of a game that is gone.
    void Wait(double seconds) { Frames(std::max(1, static_cast<int>(seconds / kFrame))); }

    void CheckLog() {
        std::lock_guard guard(_log->lock);
        // The list is never emptied, as one entry already ends the run.
        if (!_log->unhandled.empty()) Fail("unhandled failure: " + _log->unhandled.front());
    }

    // ---- what is on screen ----
    struct Screen {
        std::vector<Vec2> buttons;
        std::vector<std::string> buttonNames;
        std::vector<Vec2> differences;  // hidden ones, where they are drawn
    };
    static bool OnScreen(Vec2 at) {
        return at.x > 0 && at.y > 0 && at.x < kWidth && at.y < kHeight;
    }

    // Whether a tap there lands on the node (or inside it): nothing covers it.
    static bool Reaches(Vec2 at, const engine::Node& target) {
        engine::EventSystem* events = engine::EventSystem::Current();
        if (!events || !OnScreen(at)) return false;
        // The ray may hit a child such as a button's label, so the walk goes up the parents until
        // it meets the target; a hit on something in front never gets there.
        for (engine::Node* node = events->Raycast(at).GetNode(); node; node = node->Parent())
            if (node == &target) return true;
        return false;
    }

    // What a player can press now, front-most only: a covered button or a difference under a
    // popup is not offered (taps anywhere still reach them now and then).
    Screen Look() {
        Screen screen;
        engine::SceneManager& scenes = _game->app.Runtime().Scenes();
        for (hm::UIButton* button : scenes.FindObjectsOfType<hm::UIButton>()) {
            if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
            Vec2 at = button->Transform().WorldRect().Center();
            if (!Reaches(at, button->GetNode())) continue;
            screen.buttons.push_back(at);
            screen.buttonNames.push_back(button->GetNode().Name());
        }
        for (hm::Point* point : scenes.FindObjectsOfType<hm::Point>()) {
            if (!point->IsActiveAndEnabled() || !point->IsHidden()) continue;
            Vec2 at = point->Transform().WorldRect().Center();
            if (Reaches(at, point->GetNode())) screen.differences.push_back(at);
        }
        // A set, so a name found twice counts once per look and the names come in a fixed order.
        std::set<std::string> shown;
        for (auto* popup : scenes.FindObjectsOfType<hm::Popup<>>())
            shown.insert(popup->GetNode().Name());
        // These are searched by node name in all loaded scenes, in addition to the popups found by
        // type.
        for (const char* window : {"Dialog", "TestAd", "ConsentForm", "NoInternetConnectionPopup"})
            if (Shown(window)) shown.insert(window);
        std::string signature = ActiveScene();
        for (const std::string& name : shown) {
            _report.popups[name]++;
            signature += " " + name;
        }
        std::vector<std::string> names = screen.buttonNames;
        // Sorted so that the order in which objects are found cannot change the signature, which
        // reads for example "Lobby NoInternetConnectionPopup [Button1,TryAgain,]". Hidden
        // differences are not part of it, so the no-progress clock follows only scene, popups and
        // buttons.
        std::ranges::sort(names);
        signature += " [";
        for (const std::string& name : names) signature += name + ",";
        signature += "]";
        if (signature != _signature) {
            _signature = signature;
            _lastChange = _elapsed;
        }
        return screen;
    }
    std::string ActiveScene() {
        engine::Scene* scene = _game->app.Runtime().Scenes().ActiveScene();
        return scene ? scene->Name() : "-";
    }
    bool Shown(const std::string& name) {
        for (engine::Scene* scene : _game->app.Runtime().Scenes().LoadedScenes())
            if (Find(scene->Root(), name)) return true;
        return false;
    }
    static bool Find(engine::Node& node, const std::string& name) {
        // An inactive or destroyed node hides its whole subtree from the search.
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) return false;
        if (node.Name() == name) return true;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (Find(*node.Child(i), name)) return true;
        return false;
    }

    // ---- input ----
    void Pointer(PointerEvent::Phase phase, int id, Vec2 at) {
        _game->host.Inject(PointerEvent{phase, id, at});
    }
    // Press and release fall in separate frames, so the game sees the pointer held for one frame.
    void Tap(Vec2 at) {
        Pointer(PointerEvent::Phase::Down, 0, at);
        Frame();
        Pointer(PointerEvent::Phase::Up, 0, at);
        Frame();
    }
    Vec2 Anywhere() {
        // A braced list is evaluated left to right, so x takes the first draw and y the second,
        // the same in every replay.
        return {static_cast<float>(Uniform(1, kWidth - 1)),
                static_cast<float>(Uniform(1, kHeight - 1))};
    }
    // Two fingers move on a vertical line through the centre, each 30 to 160 away from it. Opening
    // in 4 frames gives spreads of 62.5, 95, 127.5 and 160. Near an edge a finger may lie off the
    // screen.
    void Pinch(Vec2 centre, bool apart) {
        float from = apart ? 30 : 160, to = apart ? 160 : 30;
        int frames = Pick(4, 14);
        auto at = [&](int id, float spread) {
            return Vec2{centre.x, centre.y + (id == 0 ? -spread : spread)};
        };
        Pointer(PointerEvent::Phase::Down, 0, at(0, from));
        Pointer(PointerEvent::Phase::Down, 1, at(1, from));
        Frame();
        for (int i = 1; i <= frames; ++i) {
            float spread = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
            Pointer(PointerEvent::Phase::Move, 0, at(0, spread));
            Pointer(PointerEvent::Phase::Move, 1, at(1, spread));
            Frame();
        }
        // The fingers lift one frame apart, so the game also meets the moment when a pinch has
        // turned into a single touch.
        Pointer(PointerEvent::Phase::Up, 1, at(1, to));
        Frame();
        Pointer(PointerEvent::Phase::Up, 0, at(0, to));
        Frame();
    }

    // ---- faults ----
    void SetDiskFull(bool full) {
        // A file-size limit of nothing makes every write of a byte fail as on a full disk, for
        // this process only; the signal it would raise is ignored, so the write reports it.
        static bool ignoring = [] { return signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
        (void)ignoring;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes. The hard limit stays as it is, which is what allows the
        // process to raise the soft one again.
        limit.rlim_cur = full ? 0 : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
        _diskFull = full;
    }
    // Runs between steps, so the drawn span is a minimum: a fault that falls due during a long
    // wait lasts until that action is over. A negative time means that no such fault is on.
    void EndFaultsDue() {
        if (_netFaultUntil >= 0 && _elapsed >= _netFaultUntil) {
            _options.proxy->SetFault(NetworkFault::None);
            _netFaultUntil = -1;
            Step("network back");
        }
        if (_adsFailUntil >= 0 && _elapsed >= _adsFailUntil) {
            _game->app.Ads().SetNoFill(false);
            _adsFailUntil = -1;
            Step("ads back");
        }
        if (_diskFullUntil >= 0 && _elapsed >= _diskFullUntil) {
            SetDiskFull(false);
            _diskFullUntil = -1;
            Step("disk back");
        }
    }

    // ---- one step ----
    void Act() {
        Screen screen = Look();
        bool inLevel = !screen.differences.empty();
        double roll = Uniform(0, 1);
        // One roll is shared by the whole chain, each take cutting its share off. In a level, 0.60
        // less 0.55 leaves 0.05, and less 0.12 falls below zero, so a button is pressed. A branch
        // whose condition is false cuts nothing, and its share ends up with idling. With every
        // branch open in a level the shares add up to 0.99, so a new branch has only 0.01 to take
        // before it crowds out those at the end.
        auto take = [&](double p) {
            roll -= p;
            return roll < 0;
        };
        auto did = [&](const std::string& action, const std::string& detail = {}) {
            _report.actions[action]++;
            Step(detail.empty() ? action : action + " " + detail);
        };
        if (inLevel && take(0.55)) {
            Vec2 at = screen.differences[Pick(0, static_cast<int>(screen.differences.size()) - 1)];
            did("find", fmt::format("{:.0f},{:.0f}", at.x, at.y));
            Tap(at);
        } else if (!screen.buttons.empty() && take(inLevel ? 0.12 : 0.45)) {
            int which = Pick(0, static_cast<int>(screen.buttons.size()) - 1);
            did("press", screen.buttonNames[which]);
            Tap(screen.buttons[which]);
        } else if (take(0.08)) {
            Vec2 at = Anywhere();
            did("tap", fmt::format("{:.0f},{:.0f}", at.x, at.y));
            Tap(at);
        } else if (take(0.04)) {
            Vec2 at = !screen.buttons.empty() && Chance(0.5)
                          ? screen.buttons[Pick(0, static_cast<int>(screen.buttons.size()) - 1)]
                          : Anywhere();
            did("double-tap", fmt::format("{:.0f},{:.0f}", at.x, at.y));
            Tap(at);
            Tap(at);
        } else if (take(0.04)) {
            did("pinch");
            Pinch(Anywhere(), Chance(0.6));
        } else if (take(0.03)) {
            Vec2 at = Anywhere();
            float notches = static_cast<float>(Pick(-3, 3));
            did("wheel", fmt::format("{}", notches));
            _game->host.Inject(engine::WheelEvent{at, notches});
            Frame();
        } else if (take(0.05)) {
            did("back");
            _game->host.Inject(engine::KeyEvent{engine::Key::Back, true});
            Frame();
            _game->host.Inject(engine::KeyEvent{engine::Key::Back, false});
            Frame();
        } else if (take(0.02)) {
            bool pause = Chance(0.5);
            double away = Uniform(0.5, 20);
            did("away", fmt::format("{:.1f}s{}", away, pause ? " paused" : ""));
            // Pausing is nested inside the loss of focus and undone in reverse order. Frames keep
            // running while away, so game time passes, at most 20 s and thus well below
            // kNothingToPress.
            _game->host.Inject(engine::FocusEvent{false});
            if (pause) _game->host.Inject(engine::PauseEvent{true});
            Wait(away);
            if (pause) _game->host.Inject(engine::PauseEvent{false});
            _game->host.Inject(engine::FocusEvent{true});
            Frame();
        } else if (take(0.012)) {
            int days = Chance(0.7) ? 1 : Pick(2, 45);
            did("date", fmt::format("+{}d", days));
            _game->host.Inject(engine::FocusEvent{false});
            Frame();
            // The date moves while the game is out of focus, so it finds the new day on its
            // return. Jumps only go forward.
            _game->host.SetDate(_game->host.WallClock() + std::chrono::days(days));
            _game->host.Inject(engine::FocusEvent{true});
            Frame();
        } else if (_options.restarts && take(0.008)) {
            did("restart");
            // If this fails there is no game any more; the Wait at the end of Act then runs no
            // frame and Run leaves its loop.
            RestartCheck(/*startAgain=*/true);
        } else if (_options.proxy && _netFaultUntil < 0 && take(0.015)) {
            bool cut = Chance(0.25);
            double span = Uniform(3, 40);
            did(cut ? "network-truncates" : "network-down", fmt::format("{:.0f}s", span));
            _options.proxy->SetFault(cut ? NetworkFault::Truncated : NetworkFault::Down);
            // Kept until EndFaultsDue clears it; the condition above allows one network fault at a
            // time.
            _netFaultUntil = _elapsed + span;
        } else if (_adsFailUntil < 0 && take(0.015)) {
            double span = Uniform(10, 120);
            did("ads-fail", fmt::format("{:.0f}s", span));
            _game->app.Ads().SetNoFill(true);
            _adsFailUntil = _elapsed + span;
        } else if (_options.diskFaults && _diskFullUntil < 0 && take(0.01)) {
            double span = Uniform(5, 60);
            did("disk-full", fmt::format("{:.0f}s", span));
            SetDiskFull(true);
            // Saves refused meanwhile stay lost until the game saves again, so until the next
            // start the quit check holds the disk to what it had, not to what was shown.
            _diskFaultThisStart = true;
            _diskFullUntil = _elapsed + span;
        } else {
            double idle = Uniform(0.2, inLevel ? 2 : 4);
            // Idling is a step in the log and the fingerprint but is not counted among the
            // actions, and it returns early because it has already waited.
            Step(fmt::format("idle {:.1f}s", idle));
            Wait(idle);
            return;
        }
        // Most players look before the next touch.
        Wait(Uniform(0.1, 1.2));
    }

    void Check() {
        if (_report.failure) return;
        // Looks again, since the action has changed the screen; this also updates _lastChange,
        // which is tested below.
        Screen screen = Look();
        if (!screen.buttons.empty() || !screen.differences.empty()) _lastPressable = _elapsed;
        if (_elapsed - _lastPressable > kNothingToPress) {
            return Fail(
                fmt::format("nothing to press for {:.0f} s: {}", kNothingToPress, _signature));
        }
        if (_elapsed - _lastChange > kNoProgress) {
            return Fail(fmt::format("the same screen for {:.0f} s: {}", kNoProgress, _signature));
        }
        if (_expectAtLeast && ActiveScene() == "Lobby") {
            // Back in the game after a restart: it shows the committed progress (or more, from
            // the cloud copy).
            if (auto* repository = hm::Storage::Find<hm::GameDataRepository>()) {
                if (repository->CurrentLevel() < _expectAtLeast->level) {
                    return Fail(fmt::format("after a restart the game is at level {}, not {}",
                                            repository->CurrentLevel(), _expectAtLeast->level));
                }
            }
            // Compared once per restart, on the first lobby seen. If another restart comes
            // earlier, its own value replaces this one.
            _expectAtLeast.reset();
        }
    }

    RunOptions _options;
    // The single source of all decisions, so one draw more or less anywhere changes everything
    // that follows for that seed.
    std::mt19937_64 _random;
    hm::platform::Settings _settings;
    fs::path _data;
    std::chrono::system_clock::time_point _date;
    std::shared_ptr<LogWatch> _log;
    // Null before the first start, after the last quit and after a restart check that failed past
    // the quit.
    std::unique_ptr<Game> _game;
    engine::Subscription _sceneLoads;

    RunReport _report;
    double _elapsed = 0;
    std::uint64_t _frames = 0;
    std::uint64_t _fingerprint = 1469598103934665603ull;
    std::deque<std::string> _steps;
    std::string _signature;
    double _lastPressable = 0, _lastChange = 0;
    double _netFaultUntil = -1, _adsFailUntil = -1, _diskFullUntil = -1;
    bool _diskFull = false, _diskFaultThisStart = false;
    std::optional<CommittedProgress> _expectAtLeast;
};

}  // namespace

// The log sink and the file-size limit are process-wide, so runs in one process must follow one
// another and not overlap. The player's destructor resets both before this returns.
RunReport PlaySeed(const RunOptions& options) {
    Player player(options);
    return player.Run();
}

}  // namespace soak
