#include "app/models/GameFeaturesModel.h"
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "backend/utils/ErrorHandlers.h"
#include "chain/clients/OnChainResourceClient.h"
#include "economy/clients/ExchangeClient.h"
#include "ui/factories/CommonModals.h"
#include "ui/models/PageModel.h"
#include "world/views/buildings/BuildingView.h"

namespace Trelk::Core::inline Views {
namespace {

// The economy pages, in the order in which the building tries them.
constexpr std::array<const char*, 3> EconomyFeatures = {"EXCHANGE", "TRANSFER", "LIQUIDITY_POOL"};

} // namespace

/// Loads the trade history when the exchange page first starts, and the chain's resources each time it is shown
/// again.
class ExchangeInitializer : public Component {
public:
    ExchangeInitializer(ExchangeClient& client, OnChainResourceClient& onChainResources,
                        std::shared_ptr<ErrorHandlerBuilder> errors, PageModel& pages)
        : _client(client), _onChainResources(onChainResources), _errors(std::move(errors)), _pages(pages) {}

private:
    void Start() override { LoadHistory(); }

    // The first enabling comes before the start, and does nothing.
    void OnEnable() override {
        if (_initialized) {
            const auto handler = _errors->WithMessage("Failed to load blockchain resources")
                                     .SetAction(Life(), [this] { _pages.GoHome(); })
                                     .Create();
            WithErrorHandler(WithLoadingStatus(_onChainResources.FetchOnChainResources()), handler);
        }
    }

    Task<> LoadHistory() {
        const auto handler = _errors->WithMessage("Failed to fetch trades history")
                                 .SetAction(Life(), [this] { _pages.GoHome(); })
                                 .Create();
        co_await WithErrorHandler(WithLoadingStatus(_client.FetchTradesHistory()), handler);
        _initialized = true;
    }

    ExchangeClient& _client;
    OnChainResourceClient& _onChainResources;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    PageModel& _pages;
    bool _initialized = false;
};

/// The exchange building opens the first economy page that the server has switched on.
class ExchangeBuildingView : public BuildingView {
public:
    ExchangeBuildingView(GameFeaturesModel& features, ModalFactory& modals) : _features(features), _modals(modals) {}

    void NavigateToBuildingFeature() override {
        if (!CanInteractWithBuilding()) {
            return;
        }
        const std::array pages = {*_exchangePage, *_transferPage, *_poolPage};
        for (size_t index = 0; index < EconomyFeatures.size(); ++index) {
            if (_features.IsFeatureEnabled(EconomyFeatures[index])) {
                _pageModel->CurrentPage.Set(pages[index]);
                return;
            }
        }
        Log::Error("No economy features enabled");
        CreateTextHint(_modals, "No economy features enabled", 5);
    }

private:
    GameFeaturesModel& _features;
    ModalFactory& _modals;
    Setting<Page> _exchangePage{this, "exchangePage", Page::EXCHANGE};
    Setting<Page> _transferPage{this, "transferPage", Page::TRANSFER};
    Setting<Page> _poolPage{this, "poolPage", Page::BANK};
};

/// The tabs of the economy pages: each feature that is off shows its grey button instead.
class ExchangeTabView : public Component {
public:
    explicit ExchangeTabView(GameFeaturesModel& features) : _features(features) {}

private:
    // The pages are made with the scene, before the flags have arrived, so the bar waits for them.
    void Awake() override {
        _features.IsInitialized.Subscribe(Life(), [this] { ShowButtons(); });
    }

    void ShowButtons() const {
        const std::array<Node, 3> enabled = {_exchange, _transfer, _pool};
        const std::array<Node, 3> disabled = {_exchangeDisabled, _transferDisabled, _poolDisabled};
        for (size_t index = 0; index < EconomyFeatures.size(); ++index) {
            const bool on = _features.IsFeatureEnabled(EconomyFeatures[index]);
            enabled[index].SetActive(on);
            disabled[index].SetActive(!on);
        }
    }

    GameFeaturesModel& _features;
    Child<> _exchange{this, "exchange"};
    Child<> _exchangeDisabled{this, "exchangeDisabled"};
    Child<> _transfer{this, "transfer"};
    Child<> _transferDisabled{this, "transferDisabled"};
    Child<> _pool{this, "pool"};
    Child<> _poolDisabled{this, "poolDisabled"};
};

/// The exchange page: it shows the pending trades only while there are some, and refreshes the prices on demand.
class ExchangeView : public Component {
public:
    ExchangeView(ExchangeClient& client, std::shared_ptr<ErrorHandlerBuilder> errors)
        : _client(client), _errors(std::move(errors)) {}

    void RefreshPrices() {
        WithErrorHandler(WithLoadingStatus(_client.FetchExchangeData()),
                         _errors->WithMessage("Failed to get price list").Create());
    }

private:
    void Awake() override {
        ShowPendingTrades();
        _pendingTradesList.On("childrenChanged", Life(), [this] { ShowPendingTrades(); });
    }

    void ShowPendingTrades() const {
        const bool any = _pendingTradesList.ChildCount() > 0;
        if (_pendingTradesContainer.IsActive() != any) {
            _pendingTradesContainer.SetActive(any);
        }
    }

    ExchangeClient& _client;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    Child<> _pendingTradesList{this, "pendingTradesList"};
    Child<> _pendingTradesContainer{this, "pendingTradesContainer"};
};

HALVORA_COMPONENT(ExchangeInitializer);
HALVORA_COMPONENT(ExchangeBuildingView, SwapBuildingSprites);
HALVORA_COMPONENT(ExchangeTabView);
HALVORA_COMPONENT(ExchangeView, RefreshPrices);

} // namespace Trelk::Core::inline Views
