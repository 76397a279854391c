#pragma once

#include "backend/converters/IConverter.h"
#include "state/dtos/TownDTOs.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/HalvoraModel.h"

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Models {
class IZibHutDefinitions;
}

// Each of these raises for a record that is incomplete or that names a definition which the town does not have.
namespace Trelk::Core::inline Converter {

/// Builds a creature's card.
class ZibMetaConverter : public IConverter<ZibMetaDTO, std::shared_ptr<ZibMetaModel>> {
public:
    std::shared_ptr<ZibMetaModel> Convert(const ZibMetaDTO& record) const override;
};

/// Builds a creature.
class ZibConverter : public IConverter<ZibDTO, std::shared_ptr<ZibModel>> {
public:
    explicit ZibConverter(const ZibMetaConverter& cards) : _cards(cards) {}

    std::shared_ptr<ZibModel> Convert(const ZibDTO& record) const override;

private:
    const ZibMetaConverter& _cards;
};

/// Builds a mine with its run.
class MineConverter : public IConverter<MineDTO, std::shared_ptr<MineModel>> {
public:
    MineConverter(Container& container, const HalvoraConfigurationModel& configuration)
        : _container(container), _configuration(configuration) {}

    std::shared_ptr<MineModel> Convert(const MineDTO& record) const override;

private:
    Container& _container;
    const HalvoraConfigurationModel& _configuration;
};

/// Builds a factory with its run.
class FactoryConverter : public IConverter<CraftingFactoryDTO, std::shared_ptr<FactoryModel>> {
public:
    FactoryConverter(Container& container, const HalvoraConfigurationModel& configuration)
        : _container(container), _configuration(configuration) {}

    std::shared_ptr<FactoryModel> Convert(const CraftingFactoryDTO& record) const override;

private:
    Container& _container;
    const HalvoraConfigurationModel& _configuration;
};

/// Builds an area with its factories, each in its slot.
class AreaConverter : public IConverter<AreaDTO, std::shared_ptr<AreaModel>> {
public:
    AreaConverter(const FactoryConverter& factories, const AreaBoosterConfigurationModel& workers,
                  const HalvoraConfigurationModel& configuration)
        : _factories(factories), _workers(workers), _configuration(configuration) {}

    /// The area is not yet attached to its plot.
    std::shared_ptr<AreaModel> Convert(const AreaDTO& record) const override;
    /// The locked area of a position that the server knows nothing of.
    std::shared_ptr<AreaModel> CreateEmpty(const std::shared_ptr<LandPlotModel>& landPlot, int landPlotPosition) const;

private:
    std::shared_ptr<AreaDefinitionModel> DefinitionOf(const std::string& landPlotName, int landPlotPosition) const;

    const FactoryConverter& _factories;
    const AreaBoosterConfigurationModel& _workers;
    const HalvoraConfigurationModel& _configuration;
};

/// Builds the town's mines and creature huts.
class HalvoraConverter : public IConverter<HalvoraDTO, std::shared_ptr<HalvoraModel>> {
public:
    HalvoraConverter(const MineConverter& mines, const ZibConverter& zibs, ZibProductionCycleModel& cycle,
                     TimeProvider& timeProvider, const IZibHutDefinitions& huts)
        : _mines(mines), _zibs(zibs), _cycle(cycle), _timeProvider(timeProvider), _huts(huts) {}

    /// Also brings the shared cycle up to date. Without a cycle the town has no huts.
    std::shared_ptr<HalvoraModel> Convert(const HalvoraDTO& record) const override;
    /// One hut for each product, with its most productive creature first.
    ZibHutList ConvertZibHuts(const std::vector<ZibDTO>& zibs) const;

private:
    const MineConverter& _mines;
    const ZibConverter& _zibs;
    ZibProductionCycleModel& _cycle;
    TimeProvider& _timeProvider;
    const IZibHutDefinitions& _huts;
};

} // namespace Trelk::Core::inline Converter
