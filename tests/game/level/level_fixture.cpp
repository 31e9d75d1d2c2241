/*
 * Builds a running application around one level screen: popup templates and their service,
 * recorders for analytics and dialogs, a maker that supplies either the game's board or a test
 * board, and the stored records, loaded before a test body begins. BeginLevel puts the wanted
 * stock and limits in place, runs a GameContext as a task and waits until the maker has published
 * a board or the load has failed. Controller events and analytics go into the same events list, so
 * their relative order can be checked.
 */
#include "level_fixture.h"

#include "game/board/game_play_view.h"
#include "meta/meta_popups.h"
#include "support/game/screen_services.h"

namespace hm::testing {

namespace {

// Passes a null root through as "not found", so callers need no check for a missing popup service.
engine::Node* FindUnder(engine::Node* root, const std::string& path) {
    return root ? root->Find(path) : nullptr;
}

}  // namespace

LevelTest::LevelTest() {
    engine::Runtime& runtime = app.App();
    InstallScreenServices(runtime);

    engine::Scene& persistent = runtime.Scenes().PersistentScene();
    engine::Node& templates = persistent.CreateRoot("Templates");
    // Inactive, so the layouts below it are only sources for popups and never appear themselves.
    templates.SetActive(false);
    {
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        engine::Node& blocker = templates.AddChild("Blocker");
        blocker.AddComponent<Blocker>();
        // The factory may run after this block has ended. Its reference stays valid because the
        // blocker node belongs to the persistent scene.
        SettingsAssets::Register<Pool>("UI/Pool", [&blocker] {
            auto pool = std::make_shared<Pool>();
            pool->_objects = {{&blocker, 1}};
            return pool;
        });
    }
    Pool::Init();
    std::vector<ViewSource> popups = BuildLevelPopups(templates);
    RegisterMetaTemplates();
    for (engine::Node* layout : {&BuildShopPopup(templates), &BuildFreeBoosterPopup(templates),
                                 &BuildChestPopup(templates), &BuildDailyQuestPopup(templates)})
        popups.push_back({layout, {}, {}});
    {
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        engine::Node& service = persistent.CreateRoot("Popups");
        service.AddComponent<engine::Canvas>().SetSortingOrder(100);
        service.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        // The list has to be set before the service's first frames, as it makes its popups from it
        // then.
        service.AddComponent<PopupManager>()._popups = popups;
    }

    Analytics::Init();
    Analytics::RegisterProvider(std::make_shared<EventLog>(events));
    NativeUIManager::Init(std::make_shared<DialogCounter>(dialogs));
    // Reads _start when it is called, so this one registration serves each level a test begins.
    // The caller owns the returned board; board and gameBoard are plain pointers that are valid
    // only as long as their owner keeps it.
    UseLevelBoardMaker([this](ViewRoot& root) -> std::unique_ptr<ILevelBoard> {
        if (_start.gameBoard) {
            GamePlayView* view = root.GetObject<GamePlayView>();
            if (!view) return nullptr;
            auto made = std::make_unique<LevelBoard>(*view);
            gameBoard = made.get();
            return made;
        }
        auto made = std::make_unique<TestBoard>(_start.points);
        made->failLoad = _start.failLoad;
        board = made.get();
        return std::unique_ptr<ILevelBoard>(std::move(made));
    });
    RegisterGameScene(runtime.Scenes());
    scope.Start([]() -> engine::Task<> {
        co_await Storage::GetRepository<GameDataRepository>();
        co_await Storage::GetRepository<AppDataRepository>();
    }());
    // The records are read on workers: each frame lets them finish first, so a busy machine
    // cannot run the wait out of frames.
    EXPECT_TRUE(app.WaitUntil([this] {
        app.App().GetScheduler().DrainWorkers();
        return Storage::Find<GameDataRepository>() && Storage::Find<AppDataRepository>();
    }));
    Frames(2);  // the popup service makes its popups a frame after it starts
}

// The subscriptions go first, so that disposing the context logs no more controller events. The
// board maker is replaced because it captures this fixture.
LevelTest::~LevelTest() {
    _levelEvents.Clear();
    if (context) context->Dispose();
    UseLevelBoardMaker({});
    // What the application does while it ends must not reach this fixture's members.
    scope.StopAll();
}

// The stock and _start must be filled before the context runs, since the board maker reads _start.
// Clearing both board pointers makes the wait below see this level's board and not the previous
// one. The event log is kept, so counts add up over several levels in one test.
void LevelTest::BeginLevel(Start start) {
    board = nullptr;
    stock->freezes = start.freezes;
    stock->hints = start.hints;
    stock->coins = start.coins;
    gameBoard = nullptr;
    _start = start;
    LevelData data(nullptr, "Level 3", std::make_shared<LevelTimeData>(start.limit, 30s),
                   stock.get(), "up", "down", "points", false);
    // The game's board needs real pictures and points, so the made-up names are replaced by those
    // of main level 1. The limit still comes from the test.
    if (start.gameBoard) {
        LevelAssetNames names = LevelAssetNames::ForMainLevel(1, "1");
        data = LevelData(nullptr, "Level 1", std::make_shared<LevelTimeData>(start.limit, 30s),
                         stock.get(), names.upImage, names.downImage, names.points, true);
    }
    context = std::make_shared<GameContext>(module, std::move(data));
    started = false;
    // The fixture is passed as a parameter, not captured: the lambda is a temporary that is gone
    // when the coroutine resumes, while parameters live in the coroutine's frame.
    scope.Start([](LevelTest* test) -> engine::Task<> {
        co_await test->runner.Run(test->context);
        test->started = true;
    }(this));
    // The scene loads at the end of a frame; the start then waits for the freeze button.
    // The game's board reads and draws its pictures on the workers, in real time: the timeout
    // only bounds the frames.
    ASSERT_TRUE(app.WaitUntil(
        [this] { return board != nullptr || gameBoard != nullptr || context->Failure(); }, 3600s));
    // There may be no controller after a failure. Events raised before this line are not logged.
    if (GameModuleController* controller = context->Controller()) Listen(*controller);
    Frames(1);  // a freshly loaded screen is laid out when its first frame is drawn
}

void LevelTest::StartLevel(Start start) {
    BeginLevel(start);
    // Run also returns after a failed load, so this succeeds for such a level and the test has to
    // look at Failure() itself.
    ASSERT_TRUE(app.WaitUntil([this] { return started; }, 3600s));
}

void LevelTest::Listen(GameModuleController& c) {
    // Drops the previous level's subscriptions, so a second level in the same test is not logged
    // along with the first.
    _levelEvents.Clear();
    auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
    // The seconds become part of the entry, as in "OnLevelFinished 40", so a count has to name
    // them as well.
    _levelEvents += c.OnLevelFinished.Subscribe(
        [this](int seconds) { events.push_back("OnLevelFinished " + std::to_string(seconds)); });
    _levelEvents += c.OnTimeIsUp.Subscribe(note("OnTimeIsUp"));
    _levelEvents += c.OnMissClick.Subscribe(note("OnMissClick"));
    _levelEvents += c.OnLevelRestart.Subscribe(note("OnLevelRestart"));
    _levelEvents += c.OnHomeClicked.Subscribe(note("OnHomeClicked"));
    _levelEvents += c.OnPointClicked.Subscribe(note("OnPointClicked"));
    _levelEvents += c.OnHintClicked.Subscribe(note("OnHintClicked"));
    _levelEvents += c.OnHintUsed.Subscribe(note("OnHintUsed"));
    _levelEvents += c.OnFreezeClicked.Subscribe(note("OnFreezeClicked"));
    _levelEvents += c.OnFreezeUsed.Subscribe(note("OnFreezeUsed"));
    _levelEvents += c.OnTryAgainUsed.Subscribe(note("OnTryAgainUsed"));
    _levelEvents += c.OnPausePopupHomeClicked.Subscribe(note("OnPausePopupHomeClicked"));
    _levelEvents += c.OnAddTime.Subscribe(note("OnAddTime"));
}

// The active scene is searched before the popups, so a path that exists in both gives the scene's
// node. The const_cast is needed because App() is not const.
engine::Node* LevelTest::Find(const std::string& path) const {
    engine::Runtime& runtime = const_cast<engine::TestApp&>(app).App();
    if (engine::Scene* scene = runtime.Scenes().ActiveScene())
        if (engine::Node* found = FindUnder(&scene->Root(), "GameCanvas/SafeArea/" + path))
            return found;
    return FindUnder(PopupManager::Transform(), "Views/" + path);
}

// Looks among the popups only. The node and all its parents must be active, and a popup that does
// not exist counts as not shown.
bool LevelTest::Shown(const std::string& popup) const {
    engine::Node* node = FindUnder(PopupManager::Transform(), "Views/" + popup);
    return node && node->ActiveInHierarchy();
}

void LevelTest::Tap(const std::string& path) {
    engine::Node* node = Find(path);
    ASSERT_NE(node, nullptr) << path;
    // The tap lands on a screen position, not on the node itself, so whatever covers that point
    // receives it. Tests use this to check that a popup blocks the HUD.
    app.TapAt(node->Transform().WorldRect().Center());
    Frames(2);
}

int LevelTest::Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

}  // namespace hm::testing
