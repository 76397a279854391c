#pragma once

#include "platform/reactive/Event.h"

#include <optional>
#include <string>

namespace Trelk::Core::inline Controllers {
class AnalyticsController;
class FacebookTrackingController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Clients {

enum class LoadRewardedAdResult { Loaded, Failed, Showing };
enum class ShowRewardedAdResult { NotLoaded, Rewarded, NotShown };

/// Hears what becomes of the ads of one unit.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;

    virtual void OnLoadedRewardedAd(const std::string& adId, LoadRewardedAdResult result) = 0;
    virtual void OnShowRewardedAdResult(const std::string& adId, ShowRewardedAdResult result) = 0;
};

/// A listener that passes what it hears on to its subscribers.
class RewardedAdButtonEventListener : public IRewardedAdListener {
public:
    Event<std::string, LoadRewardedAdResult> OnLoadedRewardedAdCallback;
    Event<std::string, ShowRewardedAdResult> OnShowRewardedAdResultCallback;

    void OnLoadedRewardedAd(const std::string& adId, LoadRewardedAdResult result) override {
        OnLoadedRewardedAdCallback.Raise(adId, result);
    }

    void OnShowRewardedAdResult(const std::string& adId, ShowRewardedAdResult result) override {
        OnShowRewardedAdResultCallback.Raise(adId, result);
    }
};

/// Loads and shows rewarded ads. A load or a show that is asked for before `Initialize` waits for it.
class IRewardedAdIntegration {
public:
    virtual ~IRewardedAdIntegration() = default;

    virtual void Initialize(int retryAttemptLimit, AnalyticsController& analytics,
                            FacebookTrackingController& tracking) = 0;
    /// A listener that joins while an ad is ready hears `Loaded` at once.
    virtual void RegisterListener(const std::string& adId, std::shared_ptr<IRewardedAdListener> listener) = 0;
    virtual void UnregisterListener(const std::string& adId, const std::shared_ptr<IRewardedAdListener>& listener) = 0;
    virtual void ShowAd(const std::string& adId, const std::optional<std::string>& placement,
                        const std::optional<std::string>& customData) = 0;
    virtual void LoadAd(const std::string& adId) = 0;
    virtual void UnregisterAllListeners() = 0;
};

/// The game's way to rewarded ads.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual IRewardedAdIntegration& RewardedAd() = 0;
    /// Whether this platform has rewarded ads at all.
    virtual bool IsSupported() const = 0;
    /// Whether this build loads and shows them itself.
    virtual bool IsNativeSupported() const = 0;
    virtual void Initialize(const std::string& userId, int maxRewardedAdsRetryAttempts, AnalyticsController& analytics,
                            FacebookTrackingController& tracking) = 0;
};

} // namespace Trelk::Core::inline Clients
