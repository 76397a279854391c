/*
 * Builds a land plot either from a server record or from its definition alone. Both ways end in
 * Build, where the definition decides how many areas there are and the record only fills them.
 */
#include "world/converters/LandPlotConverter.h"

#include "state/converters/TownConverters.h"
#include "state/models/AreaModel.h"
#include "state/models/BoosterModel.h"
#include "state/models/HalvoraConfigurationModel.h"

namespace Trelk::Core::inline Converter {

LandPlotConverter::LandPlotConverter(const AreaConverter& areaConverter, const HalvoraConfigurationModel& configuration)
    : _areaConverter(areaConverter), _configuration(configuration) {}

std::shared_ptr<LandPlotModel> LandPlotConverter::Convert(const LandPlotDTO& record) const {
    const auto definition = _configuration.GetLandPlotDefinitionByName(record.Name);
    if (!definition) {
        throw std::runtime_error("No plot definition found for plot name: " + record.Name);
    }
    return Build(record, *definition);
}

std::shared_ptr<LandPlotModel> LandPlotConverter::CreateEmpty(const LandPlotDefinitionModel& definition) const {
    // The record carries just the name, so Build finds nothing built and gives each slot an empty
    // area.
    return Build({.Name = definition.Name}, definition);
}

std::shared_ptr<LandPlotModel> LandPlotConverter::Build(const LandPlotDTO& record,
                                                        const LandPlotDefinitionModel& definition) const {
    auto plot = std::make_shared<LandPlotModel>(record.Id);
    plot->Name.Set(record.Name);

    // The areas are copied because the record is const and each one must carry the plot's name
    // before the area converter reads it.
    auto built = record.Areas;
    for (auto& area : built) {
        area.LandPlotName = record.Name;
    }
    // With three slots and one record at position 1, slots 0 and 2 become empty areas. A record at
    // position 5 is left out, and of two at the same position the first is used.
    for (int slot = 0; slot < std::ssize(definition.Areas); ++slot) {
        const auto found = std::ranges::find(built, slot, &AreaDTO::LandPlotPosition);
        const auto area =
            found == built.end() ? _areaConverter.CreateEmpty(plot, slot) : _areaConverter.Convert(*found);
        area->LandPlot = plot;
        plot->Areas.Add(area);
        // A fixed area takes its symbol from the definition, replacing whatever the area converter
        // set.
        if (!definition.Areas[slot]->IsFlexibleArea()) {
            area->Symbol.Set(definition.Areas[slot]->Symbol);
        }
    }

    if (record.Booster) {
        plot->Booster.Set(std::make_shared<BoosterModel>(*record.Booster));
    }
    return plot;
}

} // namespace Trelk::Core::inline Converter
