/*
 * Runs a rewarded ad button from set-up to teardown. Initialize starts Bind, which gets the watch
 * count, waits for the ads configuration, subscribes to changes and only then sets _isInitialized;
 * until that point ShowAd and Update do nothing. Two results are kept apart: ApplyVisibility shows
 * or hides the whole button, while ApplyLook swaps its enabled and disabled looks by the daily
 * limit.
 */
#include "services/views/RewardedAdButtonView.h"

#include "app/models/Configurations.h"
#include "app/utils/Loader.h"
#include "app/utils/Localization.h"
#include "app/utils/Utils.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/ApiTokenProvider.h"
#include "backend/models/TimeProvider.h"
#include "platform/net/Http.h"
#include "platform/numerics/Uuid.h"
#include "platform/text/Url.h"
#include "services/clients/IAdMediation.h"
#include "services/controllers/RewardedAdController.h"
#include "services/models/AppLovinConfiguration.h"
#include "state/models/AccountModel.h"
#include "state/models/AdWatchCountModel.h"
#include "ui/views/dialogs/TooltipElement.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(RewardedAdButtonView, ShowAd);

RewardedAdButtonView::RewardedAdButtonView(IAdMediation& mediation, IRewardedAdIdProvider& adIds, AccountModel& account,
                                           AdsConfigurationModel& adsConfiguration, RewardedAdController& controller,
                                           TimeProvider& timeProvider, EndpointConfiguration& endpoints,
                                           AuthUserModel& user, IHttpClient& http, ApiTokenProvider& apiToken)
    : _mediation(mediation),
      _adIds(adIds),
      _account(account),
      _adsConfiguration(adsConfiguration),
      _controller(controller),
      _timeProvider(timeProvider),
      _endpoints(endpoints),
      _user(user),
      _http(http),
      _apiToken(apiToken) {}

void RewardedAdButtonView::Initialize(std::string placement, std::optional<std::string> customData) {
    if (_isInitialized) {
        return;
    }
    // Without ad support the button is hidden and _isInitialized stays false, so taps and updates
    // remain without effect.
    if (!_mediation.IsSupported()) {
        _isInteractableInternal = false;
        ApplyVisibility();
        return;
    }
    _placement = std::move(placement);
    _customData = std::move(customData);
    // Initialize may be called again while Bind is still waiting. The reset ends the lifetime that
    // the earlier attempt was given before a new attempt starts.
    _binding.Reset();
    Bind(_binding);
}

void RewardedAdButtonView::SetInteractable(bool interactable) {
    if (_mediation.IsSupported()) {
        _isInteractable = interactable;
        ApplyVisibility();
    }
}

Task<> RewardedAdButtonView::ShowAd() {
    if (!_isInitialized) {
        co_return;
    }
    // The custom data is read at the tap, so a value from SetCustomData counts up to then. If the
    // claim throws, neither the event nor the template call below happens.
    co_await WithLoadingStatus(_controller.SkipAdWatch(_placement, _customData));
    ApplyLook();
    OnAdRewarded.Raise(_customData);
    if (!IsDestroyed()) {
        GetNode().Call("adRewarded", {_customData.value_or("")});
    }
}

void RewardedAdButtonView::InvokeServerHook() {
    // _adId is filled only by ListenToAds, so it is empty where the mediation has no native
    // support. Each call gets a new event_id.
    const std::string query = BuildQuery({{"ad_unit_id", _adId},
                                          {"ad_placement", _placement},
                                          {"user_id", _user.UID.Value()},
                                          {"event_id", Uuid::V7()},
                                          {"custom_data", _customData.value_or("")}});
    // The backend takes the callback only with the bearer of the player that it rewards.
    _http.Send({.Url = _endpoints.Http + "/webhooks/v1/rewarded-ad?" + query,
                .Headers = {{"Authorization", "Bearer " + _apiToken.Token()}}});
    Log::Warning("[ADS] The server hook is meant only for development");
}

void RewardedAdButtonView::Update() {
    // The flag is tested first because the watch count model is null until Bind has fetched it.
    // The text is renewed only while the tooltip is open.
    if (!_isInitialized || !_disabledLook->IsTooltipOpen()) {
        return;
    }
    // Positive while the reset lies ahead: ten seconds before it, this is 10000. From the reset
    // on, or below the limit, the text without a countdown is used.
    const double milliseconds = (_adWatchCountModel->ResetsAt.Value() - _timeProvider.Now()).TotalMilliseconds();
    _disabledLook->SetDescription(
        milliseconds > 0 && IsDailyLimitReached()
            ? Localization::GetLocalizedString("tooltip_element_newvideoin", ToHumanReadableTime(milliseconds))
            : Localization::GetLocalizedString("tooltip_element_novideoavailable"));
}

void RewardedAdButtonView::OnDestroy() {
    // There is a listener only if ListenToAds ran. It is unregistered under the same id that it
    // was registered with.
    if (_adListener) {
        _mediation.RewardedAd().UnregisterListener(_adId, _adListener);
    }
}

Task<> RewardedAdButtonView::Bind(LifetimeToken attempt) {
    _adWatchCountModel = co_await _controller.GetAdWatchCountModel(_placement, true);
    // Until the configuration arrives, MinLevel and DailyLimit are both 0, which would offer the
    // button at level 0 and without a limit.
    co_await NextValue(attempt, WhenInitialized(_adsConfiguration));
    if (_mediation.IsNativeSupported()) {
        ListenToAds();
    }
    _account.LevelIndex.Subscribe(Life(), [this](int levelIndex) {
        // With a MinLevel of 3, level index 2 hides the button and 3 allows it.
        _isInteractableInternal = levelIndex >= _adsConfiguration.GetAdConfiguration(AdType()).MinLevel;
        ApplyVisibility();
    });
    Watch(Life(), [this] { ApplyLook(); }, _adWatchCountModel->Count, _adWatchCountModel->ResetsAt);
    // Comes last: it lets ShowAd and Update work and turns later Initialize calls into no-ops.
    _isInitialized = true;
}

void RewardedAdButtonView::ListenToAds() {
    _adId = _adIds.GetAdId();
    _adListener = std::make_shared<RewardedAdButtonEventListener>();
    _adListener->OnLoadedRewardedAdCallback.Subscribe(Life(), [this](const std::string& adId, LoadRewardedAdResult) {
        if (adId == _adId) {
            ApplyLook();
        }
    });
    // Registered before the load is requested, so the result of that load cannot come before the
    // listener is in place.
    _mediation.RewardedAd().RegisterListener(_adId, _adListener);
    _mediation.RewardedAd().LoadAd(_adId);
}

bool RewardedAdButtonView::IsDailyLimitReached() const {
    // With a limit of 5, a count of 4 gives false and 5 gives true; a limit of 0 gives false for
    // every count.
    return _adsConfiguration.GetAdConfiguration(AdType()).IsDailyLimitReached(_adWatchCountModel->Count.Value());
}

void RewardedAdButtonView::ApplyVisibility() {
    // Both must agree: the embedding feature through SetInteractable, and the level and support
    // checks made here.
    SetActive(_isInteractable && _isInteractableInternal);
}

void RewardedAdButtonView::ApplyLook() {
    _enabledLook->SetActive(!IsDailyLimitReached());
    _disabledLook.GetNode().SetActive(IsDailyLimitReached());
}

} // namespace Trelk::Core::inline Views
