#pragma once

#include "platform/engine/Component.h"
#include "services/models/AdsConfigurationModel.h"

namespace Trelk {
class IHttpClient;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class AdWatchCountModel;
class AuthUserModel;
struct EndpointConfiguration;
class IRewardedAdIdProvider;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class ApiTokenProvider;
class IAdMediation;
class RewardedAdButtonEventListener;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Controllers {
class RewardedAdController;
}

namespace Trelk::Core::inline Views {

class TooltipElement;

/// The button that claims the reward of an ad placement, from its level on and within its daily limit.
/// The feature that embeds it (services/RewardedAdButton.qml) applies the reward.
class RewardedAdButtonView : public Component {
public:
    RewardedAdButtonView(IAdMediation& mediation, IRewardedAdIdProvider& adIds, AccountModel& account,
                         AdsConfigurationModel& adsConfiguration, RewardedAdController& controller,
                         TimeProvider& timeProvider, EndpointConfiguration& endpoints, AuthUserModel& user,
                         IHttpClient& http, ApiTokenProvider& apiToken);

    /// The server has granted the reward; carries the custom data. The template's `adRewarded` follows.
    Event<std::optional<std::string>> OnAdRewarded;

    /// Once a call has completed, later ones change nothing.
    void Initialize(std::string placement, std::optional<std::string> customData = {});
    /// The feature's own say in whether the button is shown.
    void SetInteractable(bool interactable);
    void SetCustomData(std::optional<std::string> customData) { _customData = std::move(customData); }
    RewardedAdType AdType() const { return *_adType; }

    /// Claims the reward behind the busy overlay. A tap before the initialisation has completed does nothing.
    Task<> ShowAd();

    /// For development: imitates the ad network's callback to the server.
    void InvokeServerHook();

private:
    void Update() override;
    void OnDestroy() override;

    Task<> Bind(LifetimeToken attempt);
    void ListenToAds();
    bool IsDailyLimitReached() const;
    void ApplyVisibility();
    void ApplyLook();

    IAdMediation& _mediation;
    IRewardedAdIdProvider& _adIds;
    AccountModel& _account;
    AdsConfigurationModel& _adsConfiguration;
    RewardedAdController& _controller;
    TimeProvider& _timeProvider;
    EndpointConfiguration& _endpoints;
    AuthUserModel& _user;
    IHttpClient& _http;
    ApiTokenProvider& _apiToken;

    Setting<RewardedAdType> _adType{this, "adType"};
    Child<> _enabledLook{this, "enabledLook"};
    Child<TooltipElement> _disabledLook{this, "disabledLook"};

    std::string _placement;
    std::optional<std::string> _customData;
    std::string _adId;
    std::shared_ptr<RewardedAdButtonEventListener> _adListener;
    std::shared_ptr<AdWatchCountModel> _adWatchCountModel;
    Lifetime _binding{Life()};
    bool _isInteractable = true;
    bool _isInteractableInternal = true;
    bool _isInitialized = false;
};

} // namespace Trelk::Core::inline Views
