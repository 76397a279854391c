#pragma once

#include "backend/models/Repository.h"
#include "state/models/LandPlotModel.h"

namespace Trelk::Core::inline Models {

/// The plots of the player's own town. Plot names and area symbols are compared ignoring case.
class LandPlotRepository : public Repository<LandPlotModel> {
public:
    /// Whatever is put into a factory slot from now on; null for a slot that is emptied.
    Stream<std::shared_ptr<FactoryModel>> ObserveNewFactories() const;
    /// As `ObserveNewFactories`, after what each slot already holds.
    Stream<std::shared_ptr<FactoryModel>> ObserveAllFactories() const;

    std::vector<std::shared_ptr<AreaModel>> GetAllAreas() const;
    std::vector<std::shared_ptr<AreaModel>> GetAllAreasBySymbol(std::string_view symbol) const;
    bool HasAnyAreaOfType(std::string_view symbol) const { return !GetAllAreasBySymbol(symbol).empty(); }
    std::vector<std::shared_ptr<FactoryModel>> GetAllFactories() const;

    /// Null when there is no plot of that name.
    std::shared_ptr<LandPlotModel> TryGetLandPlot(std::string_view name) const;
    bool HasLandPlot(std::string_view name) const { return TryGetLandPlot(name) != nullptr; }

private:
    Stream<std::shared_ptr<AreaModel>> ObserveAllAreas() const;
};

} // namespace Trelk::Core::inline Models
