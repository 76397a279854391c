#include "economy/models/TradeModels.h"

namespace Trelk::Core::inline Models {
namespace {

/// A held resource takes the other's symbol and amount; an empty side takes the other's object.
void Merge(ResourceProperty& held, const ResourceProperty& other) {
    if (held.Value() && other.Value()) {
        held.Value()->UpdateFrom(*other.Value());
    } else if (!held.Value()) {
        held.Set(other.Value());
    }
}

int IndexOfId(const TradeExecutionList& list, const std::string& id) {
    return list.FindIndex([&id](const auto& item) { return item->Id.Value() == id; });
}

/// Items that match by id take the fresh values; the rest leave; new ones come in the fresh order. A new item that
/// `shared` already holds goes in as that object, so that both lists keep sharing theirs.
void MergeById(TradeExecutionList& held, const TradeExecutionList& fresh, const TradeExecutionList& shared) {
    for (int index = held.Count() - 1; index >= 0; --index) {
        if (IndexOfId(fresh, held[index]->Id.Value()) < 0) {
            held.RemoveAt(index);
        }
    }
    for (int index = 0; index < fresh.Count(); ++index) {
        const auto& item = fresh[index];
        const int found = IndexOfId(held, item->Id.Value());
        if (found < 0) {
            const int known = IndexOfId(shared, item->Id.Value());
            held.Insert(std::min(index, held.Count()), known < 0 ? item : shared[known]);
            continue;
        }
        held[found]->UpdateFrom(*item);
        if (found != index && index < held.Count()) {
            held.Move(found, index);
        }
    }
}

} // namespace

void QuoteModel::UpdateFrom(const QuoteModel& other) {
    Type.Set(other.Type.Value());
    Merge(Input, other.Input);
    Merge(Output, other.Output);
    PriceImpactPercentage.Set(other.PriceImpactPercentage.Value());
}

void TradeModel::UpdateFrom(const TradeModel& other) {
    TransactionHash.Set(other.TransactionHash.Value());
    BlockNumber.Set(other.BlockNumber.Value());
    Merge(Input, other.Input);
    Merge(Output, other.Output);
}

void TradeExecutionModel::UpdateFrom(const TradeExecutionModel& other) {
    Id.Set(other.Id.Value());
    ErrorReason.Set(other.ErrorReason.Value());
    ViewInput.Set(other.ViewInput.Value());
    ViewOutput.Set(other.ViewOutput.Value());
    Quote.UpdateFrom(other.Quote);
    // The trade before the state, so that those who follow the state find the trade in place.
    if (Trade.Value() && other.Trade.Value()) {
        Trade.Value()->UpdateFrom(*other.Trade.Value());
    } else if (!Trade.Value()) {
        Trade.Set(other.Trade.Value());
    }
    State.Set(other.State.Value());
}

void TradeHistoryModel::UpdateFrom(const TradeHistoryModel& other) {
    MergeById(Trades, other.Trades, other.Trades);
    MergeById(PendingTrades, other.PendingTrades, Trades);
}

} // namespace Trelk::Core::inline Models
