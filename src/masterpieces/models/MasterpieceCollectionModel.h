#pragma once

#include "backend/models/Repository.h"
#include "masterpieces/models/MasterpieceModel.h"

namespace Trelk::Core::inline Models {

using MasterpieceList = std::vector<std::shared_ptr<MasterpieceModel>>;

/// The masterpieces that are being built now.
class MasterpieceCollectionModel : public Repository<MasterpieceModel> {
public:
    MasterpieceList Masterpieces() const { return GetAll(); }
    void RemoveMasterpieceModel(const MasterpieceModel& masterpiece) { RemoveById(masterpiece.Id()); }
    /// Upserts the given masterpieces, then removes all others.
    void UpdateFrom(const MasterpieceList& current);
};

/// The finished masterpieces of the town or of one event, in the server's order.
class MasterpieceHistoryModel {
public:
    void UpdateFrom(const MasterpieceList& finished);
    MasterpieceList MasterpiecesWithRewards() const;

    ObservableList<std::shared_ptr<MasterpieceModel>> Masterpieces;
};

} // namespace Trelk::Core::inline Models
