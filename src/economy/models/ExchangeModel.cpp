/*
 * Merges fresh prices into the held exchange on two levels, lists by base symbol and then prices
 * by reference symbol, and sees to it that a list is selected once there is one.
 */
#include "economy/models/ExchangeModel.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

void ExchangePriceModel::UpdateFrom(const ExchangePriceModel& other) {
    // Checked before either Set, so a mismatch leaves this price unchanged.
    if (other.ReferenceSymbol != ReferenceSymbol) {
        throw std::logic_error("cannot apply updates to other ReferenceSymbol");
    }
    Amount.Set(other.Amount.Value());
    Recommendation.Set(other.Recommendation.Value());
}

std::shared_ptr<ExchangePriceModel> ExchangePriceListModel::GetBySymbol(std::string_view symbol) const {
    return Prices.Find([symbol](const auto& price) { return price->ReferenceSymbol == symbol; });
}

void ExchangeModel::UpdateFrom(const ExchangeModel& fresh) {
    // Lists are equal when their base symbols are, so a kept list may still have old prices; the
    // loop below brings those up to date.
    CollectionDiff::ApplyEquatableDiff(PriceLists, fresh.PriceLists.Items());
    for (const auto& held : PriceLists) {
        const auto& source = *fresh.PriceLists.Find([&held](const auto& list) { return *list == *held; });
        CollectionDiff::ApplyEquatableDiff(held->Prices, source.Prices.Items());
        for (const auto& price : held->Prices) {
            price->UpdateFrom(*source.GetBySymbol(price->ReferenceSymbol));
        }
    }
    // An existing selection is left alone, so a refresh does not jump back to the first list.
    if (PriceLists.IsEmpty()) {
        CurrentPriceList.Set(nullptr);
    } else if (!CurrentPriceList.Value()) {
        CurrentPriceList.Set(PriceLists[0]);
    }
}

} // namespace Trelk::Core::inline Models
