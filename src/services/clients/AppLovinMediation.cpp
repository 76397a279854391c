/*
 * Carries rewarded ads from load to reward and tells each unit's listeners how it went.
 * AppLovinMediation starts the kit, whose first ready signal initialises the rewarded ad, which
 * then subscribes to the kit's events. Loads and shows asked for earlier wait in WhenReady. After
 * that the events keep the cycle going: a hidden or undisplayed ad is loaded anew, and a failed
 * load is tried again after a pause. A unit's first load has to come from a LoadAd call.
 */
#include "services/clients/AppLovinMediation.h"

#include "platform/async/Frame.h"
#include "platform/log/Log.h"
#include "platform/text/Strings.h"
#include "services/controllers/AnalyticsController.h"
#include "services/controllers/FacebookTrackingController.h"

namespace Trelk::Core::inline Clients {
namespace {

/// The wait between loads doubles up to 64 seconds.
constexpr int MostDoublings = 6;

} // namespace

void AppLovinRewardedAd::Initialize(int retryAttemptLimit, AnalyticsController& analytics,
                                    FacebookTrackingController& tracking) {
    _retryAttemptLimit = retryAttemptLimit;
    _analytics = &analytics;
    _tracking = &tracking;
    _kit.Loaded.Subscribe(Life(), [this](const std::string& adId) {
        // A success clears the count, so the next failure starts again from a one-second wait.
        _retryAttempts.erase(adId);
        Notify(adId, LoadRewardedAdResult::Loaded);
    });
    _kit.LoadFailed.Subscribe(Life(), std::bind_front(&AppLovinRewardedAd::OnLoadFailed, this));
    _kit.Hidden.Subscribe(Life(), [this](const std::string& adId) {
        Log::Info("[ADS] OnRewardedAdHiddenEvent");
        LoadAd(adId);
    });
    _kit.DisplayFailed.Subscribe(Life(), [this](const std::string& adId) {
        Log::Info("[ADS] OnRewardedAdFailedToDisplayEvent");
        LoadAd(adId);
        Notify(adId, ShowRewardedAdResult::NotShown);
    });
    _kit.RewardReceived.Subscribe(Life(), std::bind_front(&AppLovinRewardedAd::OnRewardReceived, this));
    // Set last, so that requests waiting in WhenReady run only once the handlers and pointers are
    // in place.
    _isInitialized = true;
}

void AppLovinRewardedAd::RegisterListener(const std::string& adId, std::shared_ptr<IRewardedAdListener> listener) {
    _listeners[adId].push_back(listener);
    // A listener that comes after the ad has loaded would otherwise not hear of it.
    if (_kit.IsReady(adId)) {
        listener->OnLoadedRewardedAd(adId, LoadRewardedAdResult::Loaded);
    }
}

void AppLovinRewardedAd::UnregisterListener(const std::string& adId,
                                            const std::shared_ptr<IRewardedAdListener>& listener) {
    if (const auto found = _listeners.find(adId); found != _listeners.end()) {
        // Removes each copy of the listener, even if it was registered more than once.
        std::erase(found->second, listener);
        if (found->second.empty()) {
            _listeners.erase(found);
        }
    }
}

void AppLovinRewardedAd::ShowAd(const std::string& adId, const std::optional<std::string>& placement,
                                const std::optional<std::string>& customData) {
    // The strings are captured by value because the action may run after the caller's own are
    // gone. Whether the ad is ready is asked inside, at the moment of showing.
    WhenReady([this, adId, placement, customData] {
        if (!_kit.IsReady(adId)) {
            Notify(adId, ShowRewardedAdResult::NotLoaded);
            return;
        }
        Notify(adId, LoadRewardedAdResult::Showing);
        _analytics->TrackEvent("ad_show", placement ? std::vector{AnalyticsParameter("placement", *placement)}
                                                    : std::vector<AnalyticsParameter>());
        // The kit gets the placement in lower case, while the analytics event keeps the spelling
        // given.
        _kit.Show(adId, placement ? std::optional(ToLower(*placement)) : std::nullopt, customData);
    });
}

void AppLovinRewardedAd::LoadAd(const std::string& adId) {
    WhenReady([this, adId] { _kit.Load(adId); });
}

Task<> AppLovinRewardedAd::WhenReady(std::function<void()> action) {
    co_await WaitUntil([this] { return _isInitialized; }, Life());
    action();
}

void AppLovinRewardedAd::OnLoadFailed(const std::string& adId) {
    // Is 0 for the first failure. With a limit of 3, the failures wait 1, 2 and 4 seconds and the
    // fourth is reported as Failed. The count then stays, so until a load succeeds each further
    // failure is reported at once.
    const int attempt = _retryAttempts[adId]++;
    if (attempt >= _retryAttemptLimit) {
        Notify(adId, LoadRewardedAdResult::Failed);
    } else {
        After(Seconds(1 << std::min(attempt, MostDoublings)), Life(), [this, adId] { LoadAd(adId); });
    }
}

void AppLovinRewardedAd::OnRewardReceived(const std::string& adId, const std::string& placement) {
    _analytics->TrackEvent("ad_received_reward", {{"placement", placement}});
    _tracking->TrackAdWatched();
    Log::Info("[ADS] OnRewardedAdReceivedRewardEvent");
    Notify(adId, ShowRewardedAdResult::Rewarded);
}

// Returns a copy, so a listener may register or unregister while being notified without upsetting
// the loop; one removed meanwhile is still called that time.
AppLovinRewardedAd::Listeners AppLovinRewardedAd::ListenersOf(const std::string& adId) const {
    const auto found = _listeners.find(adId);
    return found == _listeners.end() ? Listeners() : found->second;
}

void AppLovinRewardedAd::Notify(const std::string& adId, LoadRewardedAdResult result) const {
    for (const auto& listener : ListenersOf(adId)) {
        listener->OnLoadedRewardedAd(adId, result);
    }
}

void AppLovinRewardedAd::Notify(const std::string& adId, ShowRewardedAdResult result) const {
    const Listeners listeners = ListenersOf(adId);
    for (const auto& listener : listeners) {
        listener->OnShowRewardedAdResult(adId, result);
    }
    if (!listeners.empty()) {
        Log::Info("[ADS] NotifyOnShowListener");
    }
}

void AppLovinMediation::Initialize(const std::string& userId, int maxRewardedAdsRetryAttempts,
                                   AnalyticsController& analytics, FacebookTrackingController& tracking) {
    // Subscribed before the kit starts, so that a signal sent during its Initialize is not missed.
    // First keeps a repeated signal from subscribing the rewarded ad's handlers twice.
    Stream<Unit>(_kit.Initialized).First().Subscribe(Life(), [=, this, &analytics, &tracking] {
        _rewardedAd.Initialize(maxRewardedAdsRetryAttempts, analytics, tracking);
    });
    _kit.SetUserId(userId);
    _kit.Initialize();
}

void AppLovinMediation::Dispose() {
    _rewardedAd.UnregisterAllListeners();
    // The rewarded ad's subscriptions, waits and delayed retries are bound to this life.
    _rewardedAd.EndLife();
}

} // namespace Trelk::Core::inline Clients
