#pragma once

#include "backend/models/IUpdatable.h"
#include "chain/dtos/ChainDTOs.h"
#include "platform/reactive/ObservableList.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models::inline Model {

/// One transfer between the game and the chain, kept up to date while it waits for its block.
class ChainTransferModel : public IRepositoryObject<ChainTransferModel> {
public:
    void UpdateFrom(const ChainTransferModel& other) override;

    std::string Id;
    /// 0 while the transfer is in no block yet.
    Property<int64_t> BlockNumber{0};
    std::shared_ptr<ResourceModel> Resource = std::make_shared<ResourceModel>();
    Property<std::string> TransactionHash;
    ChainTransactionType Type = ChainTransactionType::UNKNOWN;
    /// Empty while there is none.
    Property<std::string> ErrorReason;
};

/// The account's transfers, in the order of the server's answer. There is one of it, and fresh answers are merged
/// into it, so the rows that show it stay bound.
class ChainTransferHistoryModel : public IRepositoryObject<ChainTransferHistoryModel> {
public:
    static constexpr auto ModelId = "ChainTransferHistoryModel";

    std::string Id() const { return ModelId; }
    bool Equals(const ChainTransferHistoryModel& other) const override { return this == &other; }
    /// Raises for a history that holds no list.
    void UpdateFrom(const ChainTransferHistoryModel& other) override;

    std::shared_ptr<ObservableList<std::shared_ptr<ChainTransferModel>>> History =
        std::make_shared<ObservableList<std::shared_ptr<ChainTransferModel>>>();
};

} // namespace Trelk::Core::inline Models::inline Model
