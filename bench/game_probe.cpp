#include "game_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "app/application.h"
#include "bench_host.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/find_shown.h"
#include "engine/ui/image.h"
#include "foundation/lifecycle/loading_screen.h"
#include "game/board/base_image_container.h"
#include "game/board/game_play_view.h"
#include "game/board/point.h"
#include "game/board/zoom_rect.h"
#include "process_stats.h"
#include "ui/controls/ui_button.h"

namespace bench {
namespace {

using engine::Vec2;
using Phase = engine::PointerEvent::Phase;

struct FrameSample {
    double totalMs = 0;
    double drawMs = 0;
    bool drawn = false;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(index, 1, values.size()) - 1];
}

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double value : values) sum += value;
    return sum / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

double MsSince(std::int64_t ns) {
    return static_cast<double>(MonotonicNs() - ns) / 1e6;
}

hm::platform::Settings LoadSettings(const std::filesystem::path& file) {
    if (file.empty()) return {};
    auto loaded = hm::platform::Settings::Load(file);
    if (!loaded) throw std::runtime_error("the settings file: " + loaded.ErrorText());
    return std::move(*loaded);
}

// The game on the measuring host, stepped by the same loop as Runtime::Run, with the player's
// means of finding what is shown and tapping it.
class Player {
public:
    explicit Player(const GameOptions& options) {
        auto created =
            engine::SdlHost::Create({.size = engine::WindowSize{options.width, options.height}});
        if (!created) throw std::runtime_error(created.ErrorText());
        _sdl = std::move(*created);
        _host = std::make_unique<BenchHost>(*_sdl);
        _app = std::make_unique<hm::Application>(
            *_host, hm::ApplicationOptions{.dataFolder = options.dataFolder,
                                           .settings = LoadSettings(options.settings)});
        _app->Start();
    }
    ~Player() {
        _app.reset();
        _host.reset();
        _sdl.reset();
    }

    engine::Runtime& Runtime() { return _app->Runtime(); }
    BenchHost& Host() { return *_host; }
    std::vector<FrameSample>* recording = nullptr;
    // Looks at the game after every frame that the player steps.
    std::function<void()> onFrame;

    // One turn of the game's own loop: the frame, then the wait until the next one is due.
    void Step() {
        engine::Runtime& runtime = Runtime();
        Seconds began = _host->Now();
        std::int64_t frameBegan = MonotonicNs();
        runtime.Frame();
        FrameSample sample{.totalMs = MsSince(frameBegan),
                           .drawMs = _host->Timing().TakeDrawTime().count() * 1000,
                           .drawn = _host->Timing().TakePresented()};
        if (recording) recording->push_back(sample);
        if (onFrame) onFrame();
        if (runtime.IsQuitting()) throw std::runtime_error("the game quit");
        Seconds left = Seconds(1.0 / runtime.TargetFrameRate()) - (_host->Now() - began);
        if (left.count() > 0) _host->WaitForEvents(left);
    }

    // Steps until the condition holds; false after the real time limit.
    bool Until(const std::function<bool()>& done, double limitSeconds = 30) {
        std::int64_t began = MonotonicNs();
        while (!done()) {
            if (MsSince(began) > limitSeconds * 1000) return false;
            Step();
        }
        return true;
    }
    void Require(const std::function<bool()>& done, const std::string& what,
                 double limitSeconds = 30) {
        if (!Until(done, limitSeconds))
            throw std::runtime_error(fmt::format("{} did not happen; shown: {}", what, Shown()));
    }
    // Game time, so that a faster clock settles as many frames of animation.
    void Settle(double gameSeconds) {
        Seconds until = _host->Now() + Seconds(gameSeconds);
        while (_host->Now() < until) Step();
    }
    void RunFor(double realSeconds) {
        std::int64_t began = MonotonicNs();
        while (MsSince(began) < realSeconds * 1000) Step();
    }

    std::string ActiveScene() {
        engine::Scene* scene = Runtime().Scenes().ActiveScene();
        return scene ? scene->Name() : std::string();
    }
    hm::UIButton* Button(const std::string& name) {
        for (hm::UIButton* button : Runtime().Scenes().FindObjectsOfType<hm::UIButton>())
            if (button->GetNode().Name() == name && button->IsActiveAndEnabled()) return button;
        return nullptr;
    }
    engine::Node* Find(const std::string& name) {
        return engine::FindShown(Runtime().Scenes(), name);
    }
    // The names of the buttons shown, for a run that lost its way.
    std::string Shown() {
        std::string names;
        for (hm::UIButton* button : Runtime().Scenes().FindObjectsOfType<hm::UIButton>())
            if (button->IsActiveAndEnabled()) names += button->GetNode().Name() + " ";
        return fmt::format("scene {}, buttons {}", ActiveScene(), names);
    }

    void TapAt(Vec2 at) {
        _host->Inject(engine::PointerEvent{Phase::Down, 0, at});
        Step();
        _host->Inject(engine::PointerEvent{Phase::Up, 0, at});
        Step();
    }
    // Once the button is shown and whatever brings it in has had time to end.
    void Tap(const std::string& name, double limitSeconds = 30) {
        Require([&] { return Button(name) != nullptr; }, "the button " + name, limitSeconds);
        Settle(0.8);
        hm::UIButton* button = Button(name);
        if (!button) throw std::runtime_error("the button " + name + " went away");
        TapAt(button->Transform().WorldRect().Center());
    }

    // Answers what stands between a won level and the next: the quests' first-time tutorial
    // (which leaves only the quests button to press), the popups that a win or a level opens
    // on the way (quests, chests, prompts; a system dialog's first button declines). Taps one
    // such button; false when none is shown.
    bool DismissExtras() {
        if (Find("TutorBubble")) {
            if (hm::UIButton* quests = Button("Quests")) {
                Settle(0.5);
                TapAt(quests->Transform().WorldRect().Center());
                Settle(0.5);
                return true;
            }
        }
        for (const char* name : {"Button0", "TryAnotherTime", "Close", "GetSmall", "TapToOpen",
                                 "Later", "NotNow", "Ok"})
            if (hm::UIButton* button = Button(name)) {
                Settle(0.6);
                button = Button(name);
                if (!button) return true;
                TapAt(button->Transform().WorldRect().Center());
                Settle(0.3);
                return true;
            }
        return false;
    }
    // From the win popup on into the next level (or wherever Continue leads).
    void PressContinue() {
        Require(
            [&] {
                if (DismissExtras()) return false;
                hm::UIButton* button = Button("Continue");
                if (!button || !Find("LevelCompletePopup")) return false;
                Settle(0.8);
                if (DismissExtras()) return false;
                button = Button("Continue");
                if (!button) return false;
                TapAt(button->Transform().WorldRect().Center());
                // Something still over the popup takes the tap: then again.
                return Until([&] { return !Find("LevelCompletePopup"); }, 3);
            },
            "Continue on the win popup", 60);
    }

    float OverlayAlpha() {
        hm::LoadingScreenClock* clock = hm::TransitionManager::ClockScreen();
        if (!clock || !clock->GetNode().ActiveInHierarchy() || !clock->_canvasGroup) return 0;
        return clock->_canvasGroup->Alpha();
    }
    bool OverlayFading() {
        hm::LoadingScreenClock* clock = hm::TransitionManager::ClockScreen();
        return clock && clock->GetNode().ActiveInHierarchy() && clock->IsFading();
    }
    hm::ImageContainer* Board() {
        auto views = Runtime().Scenes().FindObjectsOfType<hm::GamePlayView>();
        return views.empty() ? nullptr : views.front()->Board();
    }
    bool LevelReady() {
        hm::ImageContainer* board = Board();
        return board && !board->UpPoints.empty() && OverlayAlpha() == 0 &&
               Button("Hint") != nullptr && Find("LevelCompletePopup") == nullptr;
    }
    // For a run that grows: the pictures (large textures) that images hold, and their images.
    std::string HeldPictures() {
        std::set<const engine::Texture*> textures;
        int images = 0, nodes = 0;
        for (engine::Image* image : Runtime().Scenes().FindObjectsOfType<engine::Image>(true)) {
            const auto& sprite = image->GetSprite();
            if (!sprite || !sprite->GetTexture() || sprite->GetTexture()->Width() < 1000) continue;
            textures.insert(sprite->GetTexture().get());
            ++images;
        }
        for (engine::Scene* scene : Runtime().Scenes().LoadedScenes())
            scene->Root().Visit([&](engine::Node&) { ++nodes; });
        struct mallinfo2 heap = mallinfo2();
        return fmt::format(
            "{} pictures in {} images, {} nodes, {} textures of {:.1f} MB; malloc in use {:.1f} "
            "MB, mapped {:.1f} MB, arenas {:.1f} MB",
            textures.size(), images, nodes, _host->Timing().LiveTextures(),
            _host->Timing().LiveTextureMb(), heap.uordblks / 1048576.0, heap.hblkhd / 1048576.0,
            heap.arena / 1048576.0);
    }

    // What the board shows: its two pictures and its first difference's marker.
    struct BoardState {
        std::shared_ptr<engine::Sprite> up, down;
        engine::Ref<hm::Point> firstPoint;
    };
    BoardState BoardShows() {
        BoardState shown;
        hm::ImageContainer* board = Board();
        if (!board) return shown;
        auto sprite = [](hm::ZoomRect* rect) -> std::shared_ptr<engine::Sprite> {
            engine::Image* image =
                rect && rect->Content ? rect->Content->GetComponent<engine::Image>() : nullptr;
            return image ? image->GetSprite() : nullptr;
        };
        shown.up = sprite(board->UpRect.Get());
        shown.down = sprite(board->DownRect.Get());
        if (!board->UpPoints.empty()) shown.firstPoint = board->UpPoints.front();
        return shown;
    }
    // The board shows other pictures and other differences than before, all in place.
    bool PicturesPlaced(const BoardState& before) {
        BoardState now = BoardShows();
        return now.up && now.down && now.up != before.up && now.down != before.down &&
               now.firstPoint && now.firstPoint.Get() != before.firstPoint.Get();
    }
    std::vector<Vec2> HiddenDifferences() {
        std::vector<Vec2> at;
        if (hm::ImageContainer* board = Board())
            for (const auto& point : board->UpPoints)
                if (point && point->IsHidden())
                    at.push_back(point->Transform().WorldRect().Center());
        return at;
    }
    void WinLevel() {
        for (int round = 0; round < 3 && Find("LevelCompletePopup") == nullptr; ++round) {
            std::vector<Vec2> hidden = HiddenDifferences();
            if (round > 0 || std::getenv("BENCH_DEBUG")) {
                hm::ImageContainer* board = Board();
                engine::Rect view = board->UpRect->Viewport->Transform().WorldRect();
                std::fprintf(stderr, "bench: %zu hidden, scale %.2f, view %.0f %.0f %.0f %.0f:",
                             hidden.size(), board->UpRect->Content->Transform().LocalScale().x,
                             view.x, view.y, view.width, view.height);
                for (Vec2 at : hidden) std::fprintf(stderr, " (%.0f %.0f)", at.x, at.y);
                std::fprintf(stderr, "\n");
            }
            for (Vec2 at : hidden) {
                TapAt(at);
                Step();
            }
            Until([&] { return Find("LevelCompletePopup") != nullptr; }, 10);
        }
        Require([&] { return Button("Continue") != nullptr && Find("LevelCompletePopup"); },
                "the win popup");
    }

private:
    std::unique_ptr<engine::SdlHost> _sdl;
    std::unique_ptr<BenchHost> _host;
    std::unique_ptr<hm::Application> _app;
};

// A spot of the upper picture as far from every difference as a coarse grid allows.
Vec2 MissSpot(hm::ImageContainer& board) {
    engine::Rect picture = board.UpRect->Viewport->Transform().WorldRect();
    std::vector<Vec2> differences;
    for (const auto& point : board.UpPoints)
        if (point) differences.push_back(point->Transform().WorldRect().Center());
    Vec2 best = picture.Center();
    float bestDistance = -1;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
            Vec2 at{picture.x + picture.width * i / 8, picture.y + picture.height * j / 8};
            float nearest = 1e9f;
            for (Vec2 d : differences)
                nearest = std::min(nearest, std::hypot(at.x - d.x, at.y - d.y));
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = at;
            }
        }
    return best;
}

// Zooms in and out continuously for the given frames with a found difference's marker and trail
// and misses' crosses and penalties on screen, the countdown running. (A new player has neither
// hints nor freezes nor the coins for them: their buttons would open the shop.)
std::vector<FrameSample> ZoomWithEffects(Player& player, int frames) {
    hm::ImageContainer* board = player.Board();
    std::vector<Vec2> hidden = player.HiddenDifferences();
    if (!hidden.empty()) player.TapAt(hidden.front());
    Vec2 miss = MissSpot(*board);
    Vec2 centre = board->UpRect->Viewport->Transform().WorldRect().Center();

    std::vector<FrameSample> samples;
    player.recording = &samples;
    for (int i = 0; i < frames; ++i) {
        float delta = (i / 60) % 2 == 0 ? 0.25f : -0.25f;
        player.Host().Inject(engine::WheelEvent{centre, delta});
        // Two misses: each costs half a minute of the level's two.
        if (i % 300 == 100) player.Host().Inject(engine::PointerEvent{Phase::Down, 0, miss});
        if (i % 300 == 101) player.Host().Inject(engine::PointerEvent{Phase::Up, 0, miss});
        player.Step();
    }
    player.recording = nullptr;
    // Back to the whole picture, so that every difference can be tapped.
    player.Require(
        [&] {
            if (board->UpRect->Content->Transform().LocalScale().x <= 1.001f) return true;
            player.Host().Inject(engine::WheelEvent{centre, -1});
            return false;
        },
        "the zoom back to the whole picture", 20);
    player.Settle(1);
    return samples;
}

bool Cached(const std::filesystem::path& dataFolder, int level) {
    std::error_code ignored;
    std::string name = fmt::format("{}.corvane3d", level);
    for (auto it = std::filesystem::recursive_directory_iterator(dataFolder, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        if (it->path().filename() == name) return true;
    return false;
}

struct Opening {
    // From the overlay fully shown to the new board's pictures and points, less the overlay's
    // fixed fades the flow waits for meanwhile (a second show of the covering overlay fades
    // for its 0.2 s all the same).
    double workMs = 0;
    double fadingMs = 0;   // the part of that span set aside as fading
    double coveredMs = 0;  // from the overlay fully shown to its fade out beginning
    bool cached = false;
    bool adShown = false;
    bool interrupted = false;  // by a popup the player answered on the way
};

// Continue from the win popup into the next level, timing the part of the opening that is not
// the overlay's fades.
Opening ContinueTimed(Player& player, const std::filesystem::path& dataFolder, int nextLevel) {
    Opening opening;
    opening.cached = Cached(dataFolder, nextLevel);
    // Held, so that no new picture or marker can take the old one's address.
    Player::BoardState previous = player.BoardShows();
    std::optional<std::int64_t> covered, loaded, uncovering;
    std::int64_t lastFrame = 0, fading = 0;
    bool wasFading = false;
    player.onFrame = [&] {
        float alpha = player.OverlayAlpha();
        std::int64_t now = MonotonicNs();
        // The time since the last frame ended with the covering overlay still fading went to
        // the fade.
        if (covered && !loaded && wasFading) fading += now - lastFrame;
        lastFrame = now;
        wasFading = player.OverlayFading() && alpha >= 0.999f;
        if (!covered && alpha >= 0.999f) covered = now;
        if (covered && !loaded && player.PicturesPlaced(previous)) loaded = now;
        if (covered && !uncovering && alpha < 0.999f) uncovering = MonotonicNs();
        opening.adShown = opening.adShown || player.Find("TestAd") != nullptr;
    };
    player.PressContinue();
    player.Require(
        [&] {
            if (player.LevelReady()) return true;
            if (player.DismissExtras()) opening.interrupted = true;
            return false;
        },
        fmt::format("level {}", nextLevel), 60);
    player.onFrame = nullptr;
    if (covered && loaded) {
        opening.fadingMs = static_cast<double>(fading) / 1e6;
        opening.workMs = static_cast<double>(*loaded - *covered - fading) / 1e6;
    }
    if (covered && uncovering)
        opening.coveredMs = static_cast<double>(*uncovering - *covered) / 1e6;
    return opening;
}

}  // namespace

int RunStartProbe(const GameOptions& options) {
    Player player(options);
    player.Require([&] { return player.Host().Timing().FirstContentNs().has_value(); },
                   "the first frame");
    double ms =
        static_cast<double>(*player.Host().Timing().FirstContentNs() - options.startedNs) / 1e6;
    std::printf("%s\n", nlohmann::json{{"first_frame_ms", ms}}.dump().c_str());
    std::fflush(stdout);
    return 0;
}

int RunPlayProbe(const GameOptions& options) {
    Player player(options);
    nlohmann::json figures;

    // The first start: the welcome and its terms, the consent form, then into the lobby.
    player.Tap("Accept");
    player.Require([&] { return player.Find("ConsentForm") != nullptr; }, "the consent form");
    player.Tap("Button1");
    // A first start goes from the lobby straight into level 1; a returning player presses Play.
    if (!player.Until([&] { return player.LevelReady(); }, 20)) player.Tap("Play");
    player.Require([&] { return player.LevelReady(); }, "level 1", 60);
    player.Settle(1);

    // Level 1, zoomed with its effects running; every frame from here to the last level played
    // at real speed counts for the frame's work.
    std::vector<FrameSample> zoom = ZoomWithEffects(player, 600);
    std::vector<FrameSample> played;
    player.recording = &played;
    player.WinLevel();

    std::vector<double> openings, uncachedOpenings, coveredOpenings, fadingOpenings;
    int adsDuringOpenings = 0;
    constexpr int kRealSpeedLevels = 8;
    int level = 1;
    for (; level < kRealSpeedLevels; ++level) {
        Opening opening = ContinueTimed(player, options.dataFolder, level + 1);
        if (opening.adShown || opening.interrupted)
            ++adsDuringOpenings;
        else if (level + 1 >= 3)  // level 2 is fetched while level 1 is played
        {
            (opening.cached ? openings : uncachedOpenings).push_back(opening.workMs);
            if (opening.cached) {
                coveredOpenings.push_back(opening.coveredMs);
                fadingOpenings.push_back(opening.fadingMs);
            }
        }
        player.Settle(0.5);
        player.WinLevel();
    }
    player.recording = nullptr;

    // The rest of the levels are ground through on a faster clock: only memory is read there.
    player.Host().SetSpeed(8);
    Memory memory20, memoryLast;
    for (; level < options.levels; ++level) {
        std::int64_t began = MonotonicNs();
        player.PressContinue();
        double continued = MsSince(began);
        player.Require([&] { return player.LevelReady() || (player.DismissExtras() && false); },
                       fmt::format("level {}", level + 1), 120);
        double opened = MsSince(began);
        if (level + 1 == 20) memory20 = ReadMemory();
        if (level + 1 == options.levels) memoryLast = ReadMemory();
        player.WinLevel();
        if (std::getenv("BENCH_DEBUG"))
            std::fprintf(stderr,
                         "bench: level %d: continue %.0f ms, open %.0f ms, won %.0f ms, %.0f MB\n",
                         level + 1, continued, opened, MsSince(began), ReadMemory().residentMb);
        if (std::getenv("BENCH_DEBUG"))
            std::fprintf(stderr, "bench: %s\n", player.HeldPictures().c_str());
        else if ((level + 1) % 20 == 0)
            std::fprintf(stderr, "bench: level %d won\n", level + 1);
    }

    // Home to the lobby, which then stands still under the game's own loop.
    player.Tap("Home");
    player.Require([&] { return player.ActiveScene() == "Lobby" && player.OverlayAlpha() == 0; },
                   "the lobby", 60);
    player.Host().SetSpeed(1);
    player.RunFor(3);
    std::uint64_t drawnBefore = player.Runtime().DrawnFrames();
    std::uint64_t framesBefore = player.Runtime().GetScheduler().FrameCount();
    Seconds cpuBefore = CpuTime();
    std::int64_t stillBegan = MonotonicNs();
    player.Host().QuitAt(stillBegan + 5'000'000'000);
    player.Runtime().Run();
    double stillSeconds = MsSince(stillBegan) / 1000;
    double lobbyCpu = (CpuTime() - cpuBefore).count() / stillSeconds;

    std::vector<double> drawnZoom, work;
    for (const FrameSample& sample : zoom)
        if (sample.drawn) drawnZoom.push_back(sample.totalMs);
    for (const auto* samples : {&zoom, &played})
        for (const FrameSample& sample : *samples) work.push_back(sample.totalMs - sample.drawMs);

    figures["zoom_frames"] = zoom.size();
    figures["zoom_drawn_frames"] = drawnZoom.size();
    figures["zoom_frame_ms"] = Mean(drawnZoom);
    figures["zoom_frame_p99_ms"] = Percentile(drawnZoom, 0.99);
    figures["work_frames"] = work.size();
    figures["work_p99_ms"] = Percentile(work, 0.99);
    figures["work_max_ms"] = Percentile(work, 1);
    figures["open_ms"] = Median(openings);
    figures["open_samples"] = openings;
    figures["uncached_open_samples"] = uncachedOpenings;
    figures["open_covered_samples"] = coveredOpenings;
    figures["open_fading_samples"] = fadingOpenings;
    figures["ads_during_openings"] = adsDuringOpenings;
    figures["levels"] = options.levels;
    figures["peak_mb_20"] = memory20.peakMb;
    figures["resident_mb_20"] = memory20.residentMb;
    figures["resident_mb_last"] = memoryLast.residentMb;
    figures["peak_mb_last"] = memoryLast.peakMb;
    figures["lobby_cpu_share"] = lobbyCpu;
    figures["lobby_drawn_frames"] = player.Runtime().DrawnFrames() - drawnBefore;
    figures["lobby_seconds"] = stillSeconds;
    figures["lobby_frames"] = player.Runtime().GetScheduler().FrameCount() - framesBefore;
    std::printf("%s\n", figures.dump().c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
