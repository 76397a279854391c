/*
 * Routes a claim by the storage's type. Factories are claimed together in one call that also
 * receives the reported unit count, while mines and huts are claimed one by one from their own
 * amounts.
 */
#include "state/controllers/StorageController.h"

#include "state/controllers/FactoryController.h"
#include "state/controllers/MineController.h"
#include "state/controllers/ZibHutController.h"
#include "state/models/AreaModel.h"
#include "state/models/MineModel.h"

namespace Trelk::Core::inline Controllers {

namespace {

/// The producers that hold units. When none does it is all of them, so that the first claim gives the refusal.
std::vector<std::shared_ptr<IClaimableModel>> ProducersToClaim(const StorageModel& storage) {
    // Works on a copy, so the storage keeps its full list. Empty producers must go because
    // claiming one throws and would end the loop early: with 5, 0 and 3 units, the third would
    // never be claimed.
    auto holding = storage.Claimables;
    std::erase_if(holding, [](const auto& producer) { return producer->ComputeClaimableUnits() <= 0; });
    return holding.empty() ? storage.Claimables : holding;
}

} // namespace

void StorageController::ClaimOutput(const AreaModel& area, int claimableUnits) {
    switch (area.Storage.Type.Value()) {
    case AreaType::Factory:
        _factories.ClaimAreaOutput(area, area.PresentFactories(), claimableUnits);
        break;
    case AreaType::Mine:
        for (const auto& mine : ProducersToClaim(area.Storage)) {
            // The cast throws if a storage of this type holds another kind of producer.
            _mines.ClaimMineOutput(dynamic_cast<MineModel&>(*mine));
        }
        break;
    case AreaType::ZibHut:
        for (const auto& hut : ProducersToClaim(area.Storage)) {
            _huts.ClaimZibHutOutput(dynamic_cast<ZibHutModel&>(*hut));
        }
        break;
    case AreaType::Unknown:
        break;
    }
}

} // namespace Trelk::Core::inline Controllers
