/*
 * Declares the factory for the exchange's rows, which pairs one template with each kind of model.
 */
#pragma once

#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {
// Models and views are only declared, which is enough for the references and Ref results below.
class ExchangePriceModel;
class TradeExecutionModel;
}

namespace Trelk::Core::inline Views {
class ExchangePriceView;
class TradeEntryView;
}

namespace Trelk::Core::inline Factories {

/// Makes the rows of the exchange page: prices and trades.
class ExchangeFactory {
public:
    ExchangeFactory(Template priceEntry, Template tradeEntry, Container& container)
        : _priceEntry(std::move(priceEntry)), _tradeEntry(std::move(tradeEntry)), _container(container) {}

    Ref<ExchangePriceView> CreatePriceEntry(const std::shared_ptr<ExchangePriceModel>& model, const Node& parent) const;
    Ref<TradeEntryView> CreateTradeEntry(const std::shared_ptr<TradeExecutionModel>& trade, const Node& parent) const;

private:
    Template _priceEntry;
    Template _tradeEntry;
    // Not owned: it must live as long as the factory does.
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
