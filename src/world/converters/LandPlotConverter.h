#pragma once

#include "backend/converters/IConverter.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "state/models/LandPlotModel.h"

namespace Trelk::Core::inline Models {
struct HalvoraConfigurationModel;
}

namespace Trelk::Core::inline Converter {

class AreaConverter;

/// Builds a plot with exactly the areas that its definition has slots for.
class LandPlotConverter : public IConverter<LandPlotDTO, std::shared_ptr<LandPlotModel>> {
public:
    LandPlotConverter(const AreaConverter& areaConverter, const HalvoraConfigurationModel& configuration);

    /// Raises for a plot that has no definition.
    std::shared_ptr<LandPlotModel> Convert(const LandPlotDTO& record) const override;
    /// A locked plot with nothing built on it.
    std::shared_ptr<LandPlotModel> CreateEmpty(const LandPlotDefinitionModel& definition) const;

private:
    std::shared_ptr<LandPlotModel> Build(const LandPlotDTO& record, const LandPlotDefinitionModel& definition) const;

    const AreaConverter& _areaConverter;
    const HalvoraConfigurationModel& _configuration;
};

} // namespace Trelk::Core::inline Converter
