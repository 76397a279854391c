/*
 * Feeds two exchange widgets from live models: a list of trades and a text with the worth of the
 * player's resources. The list picks one of two collections once, at Awake, and has the factory
 * build its rows. The worth is recomputed in full by Refresh when a followed amount or price
 * changes, so no running total has to be kept right. Resource subscriptions sit in one lifetime
 * per symbol and price subscriptions in a single shared one, which lets either set be dropped
 * without touching the other.
 */
#include "app/utils/Localization.h"
#include "economy/factories/ExchangeFactory.h"
#include "economy/models/ExchangeModel.h"
#include "economy/models/TradeModels.h"
#include "economy/views/exchange/ExchangeRows.h"
#include "state/models/AccountModel.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/views/lists/ReactiveListView.h"

namespace Trelk::Core::inline Views {

/// The trade history, or only the trades that are still pending. A row whose trade leaves plays its animation first.
class TradesListView : public ReactiveListView<std::shared_ptr<TradeExecutionModel>, TradeEntryView> {
public:
    TradesListView(const ExchangeFactory& factory, const TradeHistoryModel& history)
        : _factory(factory), _history(history) {}

private:
    void Awake() override { Initialize(*_displayOnlyPending ? _history.PendingTrades : _history.Trades); }

    Ref<TradeEntryView> CreateRow(const std::shared_ptr<TradeExecutionModel>& model) override {
        return _factory.CreateTradeEntry(model, RowParent());
    }

    bool OnRowRemoved(const Ref<TradeEntryView>& row, const std::shared_ptr<TradeExecutionModel>&) override {
        // Starts the animation and returns at once; nothing here waits for its end or destroys the
        // row.
        row->StartSuccessAnimation();
        return false;
    }

    const ExchangeFactory& _factory;
    const TradeHistoryModel& _history;
    Setting<bool> _displayOnlyPending{this, "displayOnlyPending", false};
};

/// What everything the player holds is worth, in the price list's base symbol.
class NetWorthView : public Component {
public:
    static constexpr auto NetWorthTemplateLocalizationKey = "exchange_total_value_of_your_resources";

    NetWorthView(const ExchangeModel& exchange, const AccountModel& account) : _exchange(exchange), _account(account) {}

private:
    void Start() override {
        _exchange.CurrentPriceList.Subscribe(Life(), [this](const auto& list) {
            if (list) {
                FollowPrices(*list);
            }
        });
        for (const auto& resource : _account.Resources) {
            FollowResource(resource);
        }
        _account.Resources.Added.Subscribe(Life(), [this](const auto& added) { FollowResource(added.Value); });
        _account.Resources.Removed.Subscribe(Life(), [this](const auto& gone) {
            // Destroying the lifetime ends the amount subscription of the resource that left; the
            // total is then computed without it.
            _resourceSubscriptions.erase(gone.Value->Symbol.Value());
            Refresh();
        });
    }

    // try_emplace keeps an existing lifetime for the symbol, and the reset then drops what it
    // held, so a resource added again under the same symbol is not followed twice.
    void FollowResource(const std::shared_ptr<ResourceModel>& resource) {
        auto& lifetime =
            *_resourceSubscriptions.try_emplace(resource->Symbol.Value(), std::make_unique<Lifetime>(Life()))
                 .first->second;
        lifetime.Reset();
        resource->Amount.Subscribe(lifetime, [this] { Refresh(); });
    }

    void FollowPrices(const ExchangePriceListModel& list) {
        // Prices of the previous list must stop calling Refresh before those of the new list are
        // followed.
        _prices.Reset();
        for (const auto& price : list.Prices) {
            price->Amount.Subscribe(_prices, [this] { Refresh(); });
        }
        list.Prices.Added.Subscribe(
            _prices, [this](const auto& added) { added.Value->Amount.Subscribe(_prices, [this] { Refresh(); }); });
        list.Prices.Removed.Subscribe(_prices, [this] { Refresh(); });
    }

    double Value() const {
        const auto list = _exchange.CurrentPriceList.Value();
        if (!list) {
            return 0;
        }
        double value = 0;
        for (const auto& resource : _account.Resources) {
            const std::string& symbol = resource->Symbol.Value();
            const auto price = list->GetBySymbol(symbol);
            // The base symbol counts at its own amount. With 50 of it and 10 of a resource priced
            // 0.5 the worth is 55; a resource without a price adds 0.
            value += symbol == list->BaseSymbol ? resource->Amount.Value()
                                                : resource->Amount.Value() * (price ? price->Amount.Value() : 0);
        }
        return value;
    }

    void Refresh() const {
        try {
            // The number is computed here and captured, so the translation callback works with a
            // fixed worth.
            _text.SetTranslated([worth = ToGameString(Value())] {
                return Localization::GetLocalizedString(NetWorthTemplateLocalizationKey, worth);
            });
        } catch (const std::exception& error) {
            Log::Error("[Exchange] The net worth could not be shown: {}", error.what());
        }
    }

    const ExchangeModel& _exchange;
    const AccountModel& _account;
    Child<Text> _text{this, "text"};
    std::map<std::string, std::unique_ptr<Lifetime>> _resourceSubscriptions;
    Lifetime _prices{Life()};
};

HALVORA_COMPONENT(TradesListView);
HALVORA_COMPONENT(NetWorthView);

} // namespace Trelk::Core::inline Views
