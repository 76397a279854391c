#pragma once

#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"

#include <boost/describe/enum.hpp>

namespace Trelk::Core::inline Models {

/// What the server advises for a resource at its present price. Unknown is any name that it did not send.
BOOST_DEFINE_ENUM_CLASS(Recommendation, Unknown, BUY, HOLD, SELL)

/// The price of one resource in the list's base symbol.
class ExchangePriceModel {
public:
    ExchangePriceModel(std::string referenceSymbol, float amount, Models::Recommendation recommendation)
        : ReferenceSymbol(std::move(referenceSymbol)), Amount(amount), Recommendation(recommendation) {}

    bool operator==(const ExchangePriceModel& other) const { return ReferenceSymbol == other.ReferenceSymbol; }
    /// Raises for a price of another resource.
    void UpdateFrom(const ExchangePriceModel& other);

    const std::string ReferenceSymbol;
    Property<float> Amount;
    Property<Models::Recommendation> Recommendation;
};

/// Every price counted in one base symbol, in the server's order.
class ExchangePriceListModel {
public:
    explicit ExchangePriceListModel(std::string baseSymbol) : BaseSymbol(std::move(baseSymbol)) {}

    bool operator==(const ExchangePriceListModel& other) const { return BaseSymbol == other.BaseSymbol; }
    /// Null when the list has no price for it.
    std::shared_ptr<ExchangePriceModel> GetBySymbol(std::string_view symbol) const;

    const std::string BaseSymbol;
    ObservableList<std::shared_ptr<ExchangePriceModel>> Prices;
};

/// The price lists of the exchange, and the one that the screens show. Fresh lists are merged into the held objects.
class ExchangeModel {
public:
    void UpdateFrom(const ExchangeModel& fresh);

    ObservableList<std::shared_ptr<ExchangePriceListModel>> PriceLists;
    /// Null until a list has arrived.
    Property<std::shared_ptr<ExchangePriceListModel>> CurrentPriceList;
};

} // namespace Trelk::Core::inline Models
