/*
 * Holds one area and merges a fresh copy of it into the live object, so that watchers of the area
 * and its factories keep their subscriptions. Slots are compared by position, and a factory is
 * updated in place only if it is the same one. The storage is not merged: it only follows the
 * area's symbol.
 */
#include "state/models/AreaModel.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "platform/numerics/Uuid.h"
#include "state/models/FactoryModel.h"
#include "state/models/LandPlotModel.h"
#include "state/models/MineModel.h"
#include "state/models/ZibHutModel.h"

namespace Trelk::Core::inline Models {

AreaModel::AreaModel(std::optional<std::string> id, const std::shared_ptr<LandPlotModel>& landPlot,
                     int landPlotPosition, std::shared_ptr<AreaDefinitionModel> definition)
    : Id(id ? *id : Uuid::V7()),
      IsLocked(!id),
      LandPlot(landPlot),
      LandPlotPosition(landPlotPosition),
      Definition(std::move(definition)) {
    if (!Definition) {
        throw std::invalid_argument("An area needs a definition");
    }
    Symbol.Subscribe(Life(), [this](const std::string& symbol) { Storage.SetSymbol(symbol); });
}

void AreaModel::UpdateFrom(const AreaModel& other) {
    Id = other.Id;
    Symbol.Set(other.Symbol.Value());
    MergeFactories(other);
    // Merged only when both sides have one, so a mine or hut is neither created nor dropped here.
    if (Mine && other.Mine) {
        Mine->UpdateFrom(*other.Mine);
    }
    if (ZibHut && other.ZibHut) {
        ZibHut->UpdateFrom(*other.ZibHut);
    }
    BoosterAmount.Set(other.BoosterAmount.Value());
    EventBoosterAmount.Set(other.EventBoosterAmount.Value());
    LandPlotPosition = other.LandPlotPosition;
    Definition = other.Definition;
    IsLocked.Set(other.IsLocked.Value());
}

void AreaModel::MergeFactories(const AreaModel& other) {
    for (int slot = 0; slot < other.Factories.Count(); ++slot) {
        const auto& fresh = other.Factories[slot];
        // The fresh list has more open slots than this one, so the slot is appended, even when it
        // is empty.
        if (slot == Factories.Count()) {
            Factories.Add(fresh);
        } else if (const auto held = Factories[slot]; held && fresh && *held == *fresh) {
            held->UpdateFrom(*fresh);
            held->LatestProductionResult.reset();
            held->SetDeliveredUnits(fresh->GetDeliveredUnits());
        } else if (held != fresh) {
            Factories.Set(slot, fresh);
        }
    }
    while (Factories.Count() > other.Factories.Count()) {
        Factories.RemoveAt(Factories.Count() - 1);
    }
}

std::shared_ptr<BoosterModel> AreaModel::LandPlotBooster() const {
    const auto plot = LandPlot.lock();
    return plot ? plot->Booster.Value() : nullptr;
}

FactoryList AreaModel::PresentFactories() const {
    FactoryList factories = Factories.Items();
    // Closes the gaps, so a position in the result is not a slot number.
    std::erase(factories, nullptr);
    return factories;
}

Stream<std::shared_ptr<FactoryModel>> AreaModel::ObserveNewFactoriesAdded() const {
    return ObserveAddAndReplace(Factories);
}

Stream<std::shared_ptr<FactoryModel>> AreaModel::ObserveAllFactories() const {
    return ObserveAll(Factories);
}

} // namespace Trelk::Core::inline Models
