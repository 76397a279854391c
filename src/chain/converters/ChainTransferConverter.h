/*
 * Turns transfer records from the wire into models: the list overload builds a history and hands
 * each record to the single overload, keeping the order of the records.
 */
#pragma once

#include "backend/converters/IConverter.h"
#include "chain/models/ChainTransferModel.h"

namespace Trelk::Core::inline Converter {

/// Reads the transfers of the wire into the history and its rows.
class ChainTransferConverter
    : public IConverter<std::optional<std::vector<ChainTransferDTO>>, std::shared_ptr<ChainTransferHistoryModel>>,
      public IConverter<ChainTransferDTO, std::shared_ptr<ChainTransferModel>> {
public:
    /// An absent list gives an empty history.
    std::shared_ptr<ChainTransferHistoryModel>
    Convert(const std::optional<std::vector<ChainTransferDTO>>& records) const override {
        auto history = std::make_shared<ChainTransferHistoryModel>();
        // The fallback makes an absent list loop zero times. value_or returns a list of its own,
        // which the loop keeps alive until it ends.
        for (const ChainTransferDTO& record : records.value_or(std::vector<ChainTransferDTO>())) {
            history->History->Add(Convert(record));
        }
        return history;
    }

    std::shared_ptr<ChainTransferModel> Convert(const ChainTransferDTO& record) const override {
        auto transfer = std::make_shared<ChainTransferModel>();
        transfer->Id = record.Id;
        transfer->Resource = MakeResource(record.Resource.Symbol, record.Resource.Amount);
        // Absent optional fields get a default instead of staying unset, so a reader of the model
        // cannot tell a missing block number from block 0.
        transfer->BlockNumber.Set(record.BlockNumber.value_or(0));
        transfer->TransactionHash.Set(record.TransactionHash.value_or(""));
        transfer->Type = record.Type;
        transfer->ErrorReason.Set(record.ErrorReason.value_or(""));
        return transfer;
    }
};

} // namespace Trelk::Core::inline Converter
