#include "level_fixture.h"

#include "game/level/level_kit.h"

namespace hm::testing {

namespace {

engine::Node& BuildShop(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = parent.AddChild("ShopPopup");
    kit::TakeWholeScreen(root);
    auto& popup = root.AddComponent<TestShopPopup>();
    popup.buy = &kit::Button(root, "Buy", "Buy", kit::colors::kCoral, {400, 150}, {0, 200});
    popup.close = &kit::Button(root, "Close", "Close", kit::colors::kTeal, {400, 150}, {0, -200});
    return root;
}

engine::Node& BuildFreeBooster(engine::Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    engine::Node& root = parent.AddChild("FreeBoosterPopup");
    kit::TakeWholeScreen(root);
    root.AddComponent<TestFreeBoosterPopup>();
    return root;
}

engine::Node* FindUnder(engine::Node* root, const std::string& path) {
    return root ? root->Find(path) : nullptr;
}

}  // namespace

LevelTest::LevelTest() {
    engine::Runtime& runtime = app.App();
    runtime.AddSystem<engine::EventSystem>(runtime);
    engine::TweenSystem::Install(runtime);
    MainThreadHelper::Init();
    BackManager::Init();
    AppRoot::Init();

    engine::Scene& persistent = runtime.Scenes().PersistentScene();
    engine::Node& templates = persistent.CreateRoot("Templates");
    templates.SetActive(false);
    {
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        engine::Node& blocker = templates.AddChild("Blocker");
        blocker.AddComponent<Blocker>();
        SettingsAssets::Register<Pool>("UI/Pool", [&blocker] {
            auto pool = std::make_shared<Pool>();
            pool->_objects = {{&blocker, 1}};
            return pool;
        });
    }
    Pool::Init();
    std::vector<ViewSource> popups;
    for (engine::Node* layout :
         {&BuildPausePopup(templates), &BuildTimeIsUpPopup(templates),
          &BuildLevelCompletePopup(templates), &BuildStageCompletePopup(templates),
          &BuildShop(templates), &BuildFreeBooster(templates)})
        popups.push_back({layout, {}, {}});
    {
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        engine::Node& service = persistent.CreateRoot("Popups");
        service.AddComponent<engine::Canvas>().SetSortingOrder(100);
        service.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        service.AddComponent<PopupManager>()._popups = popups;
    }

    LevelServices services;
    services.makeBoard = [this](ViewRoot&) {
        auto made = std::make_unique<TestBoard>(5);
        board = made.get();
        return std::unique_ptr<ILevelBoard>(std::move(made));
    };
    services.boosters = [this](const LevelData&) { return stock; };
    services.isAdShowing = [this] { return adShowing; };
    services.showRewarded = [this] { return Rewarded(); };
    services.showBanner = [this] { bannerShown = true; };
    services.hideBanner = [this] { bannerShown = false; };
    services.sendEvent = [this](const std::string& name, const AnalyticsParams&) {
        events.push_back(name);
    };
    services.showDialog = [this](const std::string&, const std::string&) { ++dialogs; };
    services.openShop = [this] { return Shop(); };
    services.openFreeBooster = [this](BoosterSource, const LevelData&) { return FreeBooster(); };
    LevelServices::Install(std::move(services));

    TestShopPopup::stock = stock.get();
    runtime.Scenes().Register(kGameSceneName,
                              [](engine::Scene& scene) { BuildGameScene(scene, {}); });
    scope.Start([]() -> engine::Task<> {
        co_await Storage::GetRepository<GameDataRepository>();
        co_await Storage::GetRepository<AppDataRepository>();
    }());
    EXPECT_TRUE(app.WaitUntil(
        [] { return Storage::Find<GameDataRepository>() && Storage::Find<AppDataRepository>(); }));
    Frames(2);  // the popup service makes its popups a frame after it starts
}

LevelTest::~LevelTest() {
    _levelEvents.Clear();
    if (context) context->Dispose();
    // What the application does while it ends must not reach this fixture's members.
    scope.StopAll();
    LevelServices::Install({});
    TestShopPopup::stock = nullptr;
}

engine::Task<bool> LevelTest::Shop() {
    ++shopOpenings;
    auto shop = PopupManager::OpenWithResult<TestShopPopup, bool>();
    if (!shop) co_return false;
    shop->AsOverlay();
    co_return co_await shop->WaitForResult();
}

engine::Task<bool> LevelTest::FreeBooster() {
    ++freeBoosterOffers;
    auto offer = PopupManager::OpenWithResult<TestFreeBoosterPopup, bool>();
    if (!offer) co_return false;
    offer->AsOverlay();
    co_return co_await offer->WaitForResult();
}

void LevelTest::BeginLevel(Start start) {
    board = nullptr;
    stock->freezes = start.freezes;
    stock->hints = start.hints;
    stock->coins = start.coins;
    LevelServices::Current().makeBoard = [this, start](ViewRoot&) {
        auto made = std::make_unique<TestBoard>(start.points);
        made->failLoad = start.failLoad;
        board = made.get();
        return std::unique_ptr<ILevelBoard>(std::move(made));
    };
    LevelData data(nullptr, "Level 3", std::make_shared<LevelTimeData>(start.limit, 30s), nullptr,
                   "up", "down", "points", false);
    context = std::make_shared<GameContext>(module, std::move(data));
    started = false;
    scope.Start([](LevelTest* test) -> engine::Task<> {
        co_await test->runner.Run(test->context);
        test->started = true;
    }(this));
    // The scene loads at the end of a frame; the start then waits for the freeze button.
    ASSERT_TRUE(app.WaitUntil([this] { return board != nullptr || context->Failure(); }));
    if (GameModuleController* controller = context->Controller()) Listen(*controller);
    Frames(1);  // a freshly loaded screen is laid out when its first frame is drawn
}

void LevelTest::StartLevel(Start start) {
    BeginLevel(start);
    ASSERT_TRUE(app.WaitUntil([this] { return started; }));
}

void LevelTest::Listen(GameModuleController& c) {
    _levelEvents.Clear();
    auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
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

engine::Node* LevelTest::Find(const std::string& path) const {
    engine::Runtime& runtime = const_cast<engine::TestApp&>(app).App();
    if (engine::Scene* scene = runtime.Scenes().ActiveScene())
        if (engine::Node* found = FindUnder(&scene->Root(), "GameCanvas/" + path)) return found;
    return FindUnder(PopupManager::Transform(), "Views/" + path);
}

bool LevelTest::Shown(const std::string& popup) const {
    engine::Node* node = FindUnder(PopupManager::Transform(), "Views/" + popup);
    return node && node->ActiveInHierarchy();
}

void LevelTest::Tap(const std::string& path) {
    engine::Node* node = Find(path);
    ASSERT_NE(node, nullptr) << path;
    app.TapAt(node->Transform().WorldRect().Center());
    Frames(2);
}

int LevelTest::Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

}  // namespace hm::testing
