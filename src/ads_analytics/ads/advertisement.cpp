/*
 * Runs the ad services of the application around one AdsState object kept in the engine runtime.
 * UseServices fills it, and InitAsync then starts bidding and mediation and waits on a shared
 * completion. The ready callback leads to OnMediationInitialized, which builds the dispatchers,
 * subscribes Handle to the ad callbacks, completes the waiting calls and starts the loading
 * strategies. From then on Handle turns callbacks into analytics events, revenue reports and
 * full-screen ad counts. Changing a switch swaps the dispatcher in that same state, so callers
 * that fetch it anew see the replacement.
 */
#include "ads_analytics/ads/advertisement.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads_analytics/ads/main_thread.h"
#include "ads_analytics/analytics/analytics.h"
#include "engine/async/completion.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

struct AdsState {
    AdServices services;
    std::shared_ptr<AdContext> context = std::make_shared<AdContext>();
    // The dispatchers begin as do-nothing objects and are only ever replaced by other objects,
    // never by null, so the accessors below can dereference them unchecked.
    std::shared_ptr<IBannerDispatcher> banner = std::make_shared<DummyBanner>();
    std::shared_ptr<IAdDispatcher> interstitial = std::make_shared<DummyDispatcher>();
    std::shared_ptr<IAdDispatcher> rewarded = std::make_shared<DummyDispatcher>();
    bool isInited = false;
    bool started = false;       // the services were asked to start
    bool initializing = false;  // the ready callback is being handled
    // Shared by all InitAsync calls: start-up completes it once, and later calls find it already
    // complete.
    engine::Completion<bool> inited;
    std::shared_ptr<AdStrategy> interStrategy;
    std::shared_ptr<AdStrategy> rewardStrategy;
    engine::Event<> initialized;
    // Two subscriptions, as they begin at different times: this one before the mediation service
    // is initialized, the next one once start-up has loaded the player's progress.
    CallbackList<MediationEvent>::Token readyCallback;
    CallbackList<MediationEvent>::Token callbacks;
    engine::TaskScope tasks;
};

AdsState& State() {
    return engine::Runtime::Get().State<AdsState>();
}

// Built anew for each use, so it follows the preferences of the current services. With no
// preference store all switches read as on and writes are dropped.
AdsData Switches() {
    return AdsData(State().services.preferences);
}

void Send(const char* name) {
    Analytics::SendCustomEvent(name);
}

// Does nothing off mobile platforms or without a bidding service. InitAsync calls it before
// mediation is started.
void InitializeBidding(AdsState& state) {
    if (!IsMobile(state.services.platform) || !state.services.bidding) return;
    IHeaderBidding& bidding = *state.services.bidding;
    bidding.Initialize(AdSdkSettings::PlatformSettings().BiddingAppId);
    bidding.SetTestMode(state.services.developmentBuild);
    bidding.SetLogging(state.services.developmentBuild);
    bidding.UseMediationNetwork();
}

// Reports one payment to up to three analytics services. Absent services are skipped, and without
// mediation the platform name is empty.
void OnAdRevenuePaid(AdType type, const AdInfo& info) {
    const AnalyticsServices& analytics = State().services.analytics;
    std::string platformName =
        State().services.mediation ? State().services.mediation->PlatformName() : std::string();
    // The same two facts are built twice because the attribution list takes plain strings and the
    // social one takes EventValue; a change to one list usually belongs in the other too.
    std::vector<std::pair<std::string, std::string>> attribution{
        {"InfoAboutAd", Advertisement::AdInfoText(info)}, {"Type", AdTypeName(type)}};
    std::vector<std::pair<std::string, EventValue>> social{
        {"InfoAboutAd", Advertisement::AdInfoText(info)}, {"Type", std::string(AdTypeName(type))}};
    std::vector<PlatformParameter> impression{{"ad_platform", platformName},
                                              {"ad_source", info.networkName},
                                              {"ad_unit_name", info.adUnitIdentifier},
                                              {"ad_format", info.adFormat},
                                              {"value", info.revenue},
                                              {"currency", std::string("USD")}};
    // Each service on its own: one that fails must not cost the others their report.
    try {
        if (analytics.attribution)
            analytics.attribution->LogAdRevenue(
                {info.networkName, platformName, info.revenue, "usd", attribution});
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
    }
    try {
        if (analytics.socialSdk) analytics.socialSdk->LogPurchase(info.revenue, "usd", social);
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
    }
    try {
        if (analytics.platformAnalytics)
            analytics.platformAnalytics->LogEvent("ad_impression", impression);
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
    }
}

// Counts the ad before sending the named event, so a milestone event, if the count reaches one,
// goes out ahead of it. Takes a bare pointer that is used after the await, so pass a string
// literal.
engine::Task<> SendAfterFullScreenAd(const char* name) {
    co_await Advertisement::FullScreenAdEvent();
    Send(name);
}

// The facade's own handling of every ad callback, on the main thread.
void Handle(const MediationEvent& event) {
    using T = MediationEventType;
    AdsState& state = State();
    switch (event.kind) {
        case AdKind::Interstitial:
            switch (event.type) {
                case T::Displayed:
                    return Send("Ads_Interstitial_Showed");
                case T::Loaded:
                    return Send("Ads_Interstitial_Loading_Loaded");
                case T::LoadFailed:
                    return Send("Ads_Interstitial_Loading_Failed");
                case T::Hidden:
                    // An interstitial is counted when it closes. The work awaits the progress
                    // service, so it runs as a task in the state's scope instead of holding up the
                    // callback.
                    state.tasks.Start(SendAfterFullScreenAd("Ads_Interstitial_Closed"));
                    return;
                case T::RevenuePaid:
                    return OnAdRevenuePaid(AdType::Interstitial, event.info);
                default:
                    return;
            }
        case AdKind::Rewarded:
            switch (event.type) {
                case T::Displayed:
                    return Send("Ads_Rewarded_Showed");
                case T::Hidden:
                    return Send("Ads_Rewarded_Closed");
                case T::Loaded:
                    return Send("Ads_Rewarded_Loading_Loaded");
                case T::LoadFailed:
                    return Send("Ads_Rewarded_Loading_Failed");
                // A rewarded ad is counted here and not on Hidden, so one closed early sends its
                // closed event but does not add to the full-screen count.
                case T::RewardReceived:
                    state.tasks.Start(SendAfterFullScreenAd("Ads_Rewarded_Reward"));
                    return;
                case T::RevenuePaid:
                    return OnAdRevenuePaid(AdType::Reward, event.info);
                default:
                    return;
            }
        case AdKind::Banner:
            switch (event.type) {
                case T::Loaded:
                    return Send("Ads_Banner_Loaded");
                case T::LoadFailed:
                    return Send("Ads_Banner_Loading_Failed");
                case T::RevenuePaid:
                    return OnAdRevenuePaid(AdType::Banner, event.info);
                default:
                    return;
            }
    }
}

engine::Task<> Subscribe() {
    AdsState& state = State();
    // Progress is loaded before the subscription begins, so the counting that Handle starts works
    // on loaded data.
    if (state.services.progress) co_await state.services.progress->Load();
    engine::Scheduler* scheduler = state.context->scheduler;
    state.callbacks =
        state.services.mediation->Events().Subscribe([scheduler](const MediationEvent& event) {
            // Readiness belongs to the other subscription; Handle is for ad events.
            if (event.type == MediationEventType::SdkInitialized) return;
            // The event is captured by copy, because the reference belongs to the service's call
            // and the handler may run after that call has returned.
            RunOnMainThread(scheduler, [event] { Handle(event); });
        });
}

// The order matters. The dispatchers are created first, since the strategies at the end take hold
// of whichever dispatcher is current; the flag and the completion come before the strategies, so
// waiting callers are released without depending on a first load.
engine::Task<> OnMediationInitialized() {
    AdsState& state = State();
    AdsData switches = Switches();
    // Each switch is read and then set to the same value. The point is the side effect: the setter
    // creates the dispatcher. It also stores a 1 for a key that was missing.
    Advertisement::SetIsBannerEnabled(switches.IsBannerEnabled());
    Send("Ads_Banner_Loading_Started");
    Advertisement::SetIsInterEnabled(switches.IsInterEnabled());
    Advertisement::SetIsRewardEnabled(switches.IsRewardEnabled());
    co_await Subscribe();
    // Set before anyone is told, so that code woken by the completion or the event already sees
    // IsInited answer true, and an Initialized call made from there runs its handler at once.
    state.isInited = true;
    state.inited.TrySetResult(true);
    if (state.initialized.HasListeners()) state.initialized.Raise();
    Advertisement::AddInterStrategy(
        std::make_shared<InterstitialAdStrategy>(Advertisement::InterstitialDispatcher()));
    Advertisement::AddRewardStrategy(
        std::make_shared<RewardedAdStrategy>(Advertisement::RewardedDispatcher()));
    engine::Log::Info("[Ads] mediation {} {} started", state.services.mediation->PlatformName(),
                      state.services.mediation->SdkVersion());
}

// Needs a mediation service; InitAsync checks for one. The key, the user id and the privacy
// choices are passed before Initialize, so they are in place when the service starts.
void InitializeMediation(AdsState& state, const std::string& customUserID) {
    IAdMediation& mediation = *state.services.mediation;
    if (customUserID.empty()) Send("null_af_id");
    engine::Scheduler* scheduler = state.context->scheduler;
    // Subscribed before Initialize is called below, so that a service which reports ready at once
    // is still heard.
    state.readyCallback = mediation.Events().Subscribe([scheduler](const MediationEvent& event) {
        if (event.type != MediationEventType::SdkInitialized) return;
        RunOnMainThread(scheduler, [] {
            AdsState& state = State();
            // The service may report itself ready more than once; the start-up runs once.
            if (state.isInited || state.initializing) return;
            // Covers the gap in which start-up awaits the player's progress and isInited is still
            // false; a second ready report in that time is dropped.
            state.initializing = true;
            state.tasks.Start(OnMediationInitialized(), "ads start-up");
        });
    });
    mediation.SetSdkKey(AdSdkSettings::SdkKey());
    mediation.SetUserId(customUserID);
    // Consent counts as given only if the callback exists and answers true; with no callback it is
    // passed as false.
    mediation.SetHasUserConsent(state.services.canRequestAds && state.services.canRequestAds());
    mediation.SetDoNotSell(false);
    mediation.SetIsAgeRestrictedUser(false);
    mediation.Initialize();
    mediation.SetCreativeDebuggerEnabled(true);
    mediation.SetVerboseLogging(state.services.developmentBuild);
}

engine::Task<> WaitThenStart() {
    co_await engine::Delay(engine::Seconds(5));
    // Reads the strategy after the five seconds and not before them. The local copy keeps it alive
    // during the call.
    if (auto current = State().rewardStrategy) current->OnStart();
}

}  // namespace

void Advertisement::UseServices(AdServices services) {
    AdsState& state = State();
    state.services = std::move(services);
    // The context object is updated in place and not replaced, so dispatchers that already share
    // it see the new services.
    state.context->mediation = state.services.mediation;
    state.context->bidding = state.services.bidding;
    state.context->platform = state.services.platform;
    state.context->scheduler = &engine::Runtime::Get().GetScheduler();
}

const AdServices& Advertisement::Services() {
    return State().services;
}

engine::Task<bool> Advertisement::InitAsync(std::string customUserID) {
    AdsState& state = State();
    // A second call while the first start-up is under way must not start the services again.
    if (!state.isInited && !state.started) {
        // The started flag stays false here, so a call made after a mediation service has been
        // supplied can still start it.
        if (!state.services.mediation) {
            engine::Log::Error("[Ads] no ad mediation service: ads stay off");
        } else {
            // Raised before the services are touched, so that a repeated call goes straight to
            // waiting on the shared completion. For example, of two calls made during loading, the
            // first starts the services and both return when the one start-up completes.
            state.started = true;
            InitializeBidding(state);
            InitializeMediation(state, customUserID);
        }
    }
    // A copy kept in the coroutine for the length of the wait; it stands for the same completion
    // that start-up sets.
    engine::Completion<bool> inited = state.inited;
    co_return co_await inited;
}

// The reference is good until the banner switch is next set, which destroys the object unless
// someone else shares it. Fetch it anew instead of storing it.
IBannerDispatcher& Advertisement::Banner() {
    return *State().banner;
}
IAdDispatcher& Advertisement::Interstitial() {
    return *State().interstitial;
}
IAdDispatcher& Advertisement::Rewarded() {
    return *State().rewarded;
}
// Unlike the reference accessor, this shares ownership; use it when the dispatcher is needed
// across an await.
std::shared_ptr<IAdDispatcher> Advertisement::InterstitialDispatcher() {
    return State().interstitial;
}
std::shared_ptr<IAdDispatcher> Advertisement::RewardedDispatcher() {
    return State().rewarded;
}
void Advertisement::ShowMediationDebugger() {
    if (IAdMediation* mediation = Services().mediation) mediation->ShowMediationDebugger();
}

bool Advertisement::IsInited() {
    return State().isInited;
}

bool Advertisement::IsBannerEnabled() {
    return Switches().IsBannerEnabled();
}
bool Advertisement::IsInterEnabled() {
    return Switches().IsInterEnabled();
}
bool Advertisement::IsRewardEnabled() {
    return Switches().IsRewardEnabled();
}

// The choice is stored first and then acted on. Without a mediation service the switch is still
// saved as on, but a do-nothing banner serves it. Setting the same value again also builds a new
// object, which drops listeners attached to the old one.
void Advertisement::SetIsBannerEnabled(bool on) {
    AdsState& state = State();
    Switches().SetIsBannerEnabled(on);
    if (on && state.services.mediation)
        state.banner =
            std::make_shared<hm::Banner>(AdSdkSettings::PlatformSettings().BannerAdUnitId,
                                         state.context, state.services.progress);
    else
        state.banner = std::make_shared<DummyBanner>();
}

// A strategy already running keeps the dispatcher it was made with; this call does not hand it the
// new one. To keep the new dispatcher loaded, add a strategy built on it.
void Advertisement::SetIsInterEnabled(bool on) {
    AdsState& state = State();
    Switches().SetIsInterEnabled(on);
    if (on && state.services.mediation)
        state.interstitial = std::make_shared<hm::InterstitialDispatcher>(
            AdSdkSettings::PlatformSettings().InterstitialAdUnitId, state.context);
    else
        state.interstitial = std::make_shared<DummyDispatcher>();
}

void Advertisement::SetIsRewardEnabled(bool on) {
    AdsState& state = State();
    Switches().SetIsRewardEnabled(on);
    if (on && state.services.mediation)
        state.rewarded = std::make_shared<hm::RewardedDispatcher>(
            AdSdkSettings::PlatformSettings().RewardedAdUnitId, state.context);
    else
        state.rewarded = std::make_shared<DummyDispatcher>();
}

// When the ads have already started, the returned subscription is empty, as there is nothing left
// to wait for. Otherwise the caller holds the subscription for the later event.
engine::Subscription Advertisement::Initialized(std::function<void()> handler) {
    AdsState& state = State();
    if (state.isInited) {
        handler();
        return {};
    }
    return state.initialized.Subscribe(std::move(handler));
}

void Advertisement::AddInterStrategy(std::shared_ptr<AdStrategy> strategy) {
    AdsState& state = State();
    // With the type switched off the new strategy is discarded and the one held before is left as
    // it is.
    if (!Switches().IsInterEnabled()) return;
    // The old loop is told to stop before the new one starts, so two loops do not go on requesting
    // ads side by side.
    if (state.interStrategy) state.interStrategy->OnComplete();
    state.interStrategy = std::move(strategy);
    state.interStrategy->OnStart();
}

// Each call starts its own five-second wait. If A is added at 0 s and B at 2 s, the wait ending at
// 5 s starts B, and the one ending at 7 s calls OnStart on B again, so OnStart must bear
// repetition; BaseAdStrategy does, by cancelling its earlier loop first.
void Advertisement::AddRewardStrategy(std::shared_ptr<AdStrategy> strategy) {
    AdsState& state = State();
    if (!Switches().IsRewardEnabled()) return;
    if (state.rewardStrategy) state.rewardStrategy->OnComplete();
    state.rewardStrategy = std::move(strategy);
    // The strategy held when the wait ends starts, so a replaced one never does.
    state.tasks.Start(WaitThenStart(), "rewarded ads start");
}

// Without a progress service nothing is counted and no milestone is sent.
engine::Task<> Advertisement::FullScreenAdEvent() {
    AdsState& state = State();
    if (!state.services.progress) co_return;
    int count = co_await state.services.progress->AddFullScreenAd();
    const auto& milestones = AnalyticsData::FullScreenAds();
    // Only exact matches send an event: if 10 is in the list, the tenth ad sends
    // full_screen_ads10, and a count between two milestones sends nothing.
    if (std::find(milestones.begin(), milestones.end(), count) != milestones.end())
        Analytics::SendCustomEvent(fmt::format("full_screen_ads{}", count));
}

// This text goes out with the revenue reports, so a change of wording or field order changes what
// those services receive.
std::string Advertisement::AdInfoText(const AdInfo& info) {
    return fmt::format(
        "[AdInfo adUnitIdentifier: {}, adFormat: {}, networkName: {}, networkPlacement: {}, "
        "creativeIdentifier: {}, placement: {}, revenue: {}, revenuePrecision: {}, dspName: {}]",
        info.adUnitIdentifier, info.adFormat, info.networkName, info.networkPlacement,
        info.creativeIdentifier, info.placement, info.revenue, info.revenuePrecision, info.dspName);
}

}  // namespace hm
