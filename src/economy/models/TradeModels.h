#pragma once

#include "platform/reactive/ObservableList.h"
#include "state/models/ResourceModel.h"

#include <boost/describe/enum.hpp>

namespace Trelk::Core::inline Models {

/// Where a trade stands: derived from the server's record, never set otherwise.
BOOST_DEFINE_ENUM_CLASS(TransactionState, ERROR, PENDING, COMPLETED)
/// Which side of a quote is exact.
BOOST_DEFINE_ENUM_CLASS(QuoteType, EXACT_INPUT, EXACT_OUTPUT)
/// Where a trade was started from; reported to analytics only.
BOOST_DEFINE_ENUM_CLASS(TradeSource, Exchange, FactoryUpgrade, MineUpgrade)

/// A property of a resource that stores every new object, even one of the same symbol, which the resource's own
/// equality would take for the held one.
class ResourceProperty : public Property<std::shared_ptr<ResourceModel>> {
public:
    using Property::Property;

private:
    bool Same(const std::shared_ptr<ResourceModel>& held, const std::shared_ptr<ResourceModel>& fresh) const override {
        return held == fresh;
    }
};

/// What the server offers for a trade.
class QuoteModel {
public:
    void UpdateFrom(const QuoteModel& other);

    Property<QuoteType> Type;
    ResourceProperty Input;
    ResourceProperty Output;
    Property<double> PriceImpactPercentage;
};

/// What a trade really moved, with its chain transaction.
class TradeModel {
public:
    void UpdateFrom(const TradeModel& other);

    Property<std::string> TransactionHash;
    Property<int64_t> BlockNumber;
    ResourceProperty Input;
    ResourceProperty Output;
};

/// One executed quote, followed until it settles.
class TradeExecutionModel {
public:
    void UpdateFrom(const TradeExecutionModel& other);

    Property<std::string> Id;
    Property<std::string> ErrorReason;
    /// Null until the server has a trade.
    Property<std::shared_ptr<TradeModel>> Trade;
    /// The amounts that lists show: the quote's until the trade has completed.
    ResourceProperty ViewInput;
    ResourceProperty ViewOutput;
    QuoteModel Quote;
    Property<TransactionState> State{TransactionState::PENDING};
};

using TradeExecutionList = ObservableList<std::shared_ptr<TradeExecutionModel>>;

/// Every known trade of the account, the latest first, and those that are still followed.
class TradeHistoryModel {
public:
    /// Matches executions by id: the two lists share their objects, so a match by position would mix them.
    void UpdateFrom(const TradeHistoryModel& other);

    TradeExecutionList Trades;
    TradeExecutionList PendingTrades;
};

/// The state of one swap form.
class ExchangeInputModel {
public:
    ResourceProperty Input;
    ResourceProperty Output;
    /// Null until the first quote.
    Property<std::shared_ptr<QuoteModel>> CurrentQuote;
    /// True once a quote, a zero amount or a finished trade has settled the amounts.
    Property<bool> IsValid{false};
};

} // namespace Trelk::Core::inline Models
