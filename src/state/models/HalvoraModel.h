#pragma once

#include "state/models/MineModel.h"
#include "state/models/ZibHutModel.h"

namespace Trelk::Core::inline Models {

/// The town's producers that the server keeps apart from the areas, which find them here by symbol, in any case.
class HalvoraModel {
public:
    void UpdateFrom(const HalvoraModel& other);

    /// Null when there is none.
    std::shared_ptr<ZibHutModel> GetZibHutBySymbol(std::string_view symbol) const;
    std::vector<std::shared_ptr<MineModel>> GetMinesBySymbol(std::string_view symbol) const;

    Stream<std::shared_ptr<MineModel>> ObserveNewMines() const;
    /// The mines that there are, then the new ones.
    Stream<std::shared_ptr<MineModel>> ObserveAllMines() const;

    ObservableList<std::shared_ptr<MineModel>> Mines;
    ObservableList<std::shared_ptr<ZibHutModel>> ZibHuts;
};

} // namespace Trelk::Core::inline Models
