/*
 * Merges another state into the town's own lists of mines and huts, and answers lookups and
 * streams from those same two lists.
 */
#include "state/models/HalvoraModel.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "backend/utils/CollectionDiff.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Models {

void HalvoraModel::UpdateFrom(const HalvoraModel& other) {
    CollectionDiff::ApplyDiff(Mines, other.Mines.Items());
    CollectionDiff::ApplyDiff(ZibHuts, other.ZibHuts.Items());
}

std::shared_ptr<ZibHutModel> HalvoraModel::GetZibHutBySymbol(std::string_view symbol) const {
    return ZibHuts.Find([&](const auto& hut) { return EqualsIgnoreCase(hut->Symbol, symbol); });
}

std::vector<std::shared_ptr<MineModel>> HalvoraModel::GetMinesBySymbol(std::string_view symbol) const {
    // A copy, so that the filter below takes nothing out of the model's own list; a symbol without
    // mines gives an empty result.
    auto mines = Mines.Items();
    std::erase_if(mines, [&](const auto& mine) { return !EqualsIgnoreCase(mine->Symbol(), symbol); });
    return mines;
}

Stream<std::shared_ptr<MineModel>> HalvoraModel::ObserveNewMines() const {
    return ObserveAddAndReplace(Mines);
}

Stream<std::shared_ptr<MineModel>> HalvoraModel::ObserveAllMines() const {
    return ObserveAll(Mines);
}

} // namespace Trelk::Core::inline Models
