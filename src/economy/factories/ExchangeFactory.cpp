/*
 * Makes price and trade rows alike: instantiate the template under the parent, initialize with the
 * model, return.
 */
#include "economy/factories/ExchangeFactory.h"

#include "economy/views/exchange/ExchangeRows.h"

namespace Trelk::Core::inline Factories {

Ref<ExchangePriceView> ExchangeFactory::CreatePriceEntry(const std::shared_ptr<ExchangePriceModel>& model,
                                                         const Node& parent) const {
    const auto row = _priceEntry.Instantiate<ExchangePriceView>(_container, parent);
    // Done before the row is handed out, so no caller holds a row without its model.
    row->Initialize(model);
    return row;
}

Ref<TradeEntryView> ExchangeFactory::CreateTradeEntry(const std::shared_ptr<TradeExecutionModel>& trade,
                                                      const Node& parent) const {
    const auto row = _tradeEntry.Instantiate<TradeEntryView>(_container, parent);
    row->Initialize(trade);
    return row;
}

} // namespace Trelk::Core::inline Factories
