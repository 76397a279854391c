/*
 * Splits the work between an object that brings the kit up and one that handles single ad units,
 * both on the same kit. Callers reach the second through RewardedAd(), which hands out a reference
 * to a member and so is valid only as long as the mediation itself. Loads and shows may be asked
 * for before Initialize, since they are held back until it has run.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/kits/RewardedAdKit.h"
#include "services/clients/IAdMediation.h"

#include <map>

namespace Trelk::Core::inline Clients {

/// Rewarded ads over the kit: retries a failed load ever more slowly, and loads anew after each showing.
class AppLovinRewardedAd : public IRewardedAdIntegration, public Owner {
public:
    explicit AppLovinRewardedAd(IRewardedAdKit& kit) : _kit(kit) {}

    void Initialize(int retryAttemptLimit, AnalyticsController& analytics,
                    FacebookTrackingController& tracking) override;
    void RegisterListener(const std::string& adId, std::shared_ptr<IRewardedAdListener> listener) override;
    void UnregisterListener(const std::string& adId, const std::shared_ptr<IRewardedAdListener>& listener) override;
    void ShowAd(const std::string& adId, const std::optional<std::string>& placement,
                const std::optional<std::string>& customData) override;
    void LoadAd(const std::string& adId) override;
    void UnregisterAllListeners() override { _listeners.clear(); }

private:
    using Listeners = std::vector<std::shared_ptr<IRewardedAdListener>>;

    Task<> WhenReady(std::function<void()> action);
    void OnLoadFailed(const std::string& adId);
    void OnRewardReceived(const std::string& adId, const std::string& placement);
    Listeners ListenersOf(const std::string& adId) const;
    void Notify(const std::string& adId, LoadRewardedAdResult result) const;
    void Notify(const std::string& adId, ShowRewardedAdResult result) const;

    // Not owned, so the kit must outlive this object.
    IRewardedAdKit& _kit;
    // Null until Initialize. The uses come after it: a show waits for _isInitialized, and the
    // reward handler is subscribed only there.
    AnalyticsController* _analytics = nullptr;
    FacebookTrackingController* _tracking = nullptr;
    // Holds no empty lists, as a unit's entry goes with its last listener.
    std::map<std::string, Listeners> _listeners;
    /// The failed loads of each unit since its last success.
    std::map<std::string, int> _retryAttempts;
    int _retryAttemptLimit = 0;
    // The condition that WhenReady waits for; once true, it is not set back.
    bool _isInitialized = false;
};

/// Starts the ads kit for a player, and its rewarded ads once the kit is ready.
class AppLovinMediation : public IAdMediation, public Owner, public IDisposable {
public:
    explicit AppLovinMediation(IRewardedAdKit& kit) : _kit(kit), _rewardedAd(kit) {}

    IRewardedAdIntegration& RewardedAd() override { return _rewardedAd; }
    bool IsSupported() const override { return true; }
    bool IsNativeSupported() const override { return true; }
    void Initialize(const std::string& userId, int maxRewardedAdsRetryAttempts, AnalyticsController& analytics,
                    FacebookTrackingController& tracking) override;
    void Dispose() override;

private:
    IRewardedAdKit& _kit;
    AppLovinRewardedAd _rewardedAd;
};

} // namespace Trelk::Core::inline Clients
