#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "state/dtos/BoosterDTO.h"

namespace Trelk::Core::inline Models {
class LandPlotDefinitionModel;
class LandPlotModel;
class LandPlotRepository;
class TimeProvider;
struct HalvoraConfigurationModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class LandPlotConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Reads an account's land plots, and asks the server about their boosters.
class LandPlotClient : public IDefaultData, public Owner {
public:
    LandPlotClient(IGraphQLClient& graphQL, LandPlotRepository& plots, const LandPlotConverter& converter,
                   const HalvoraConfigurationModel& configuration, const TimeProvider& time);

    /// The server's plot takes the place of a locked one of its name: the repository reports that one as
    /// removed, then the server's as added.
    void UpdateLandPlotsForAccount(const Json& account);
    /// The plots of any account in the town's order, with a locked one for each visible plot that it lacks.
    std::vector<std::shared_ptr<LandPlotModel>> ParseLandPlots(const Json& account) const;

    /// Stores a locked plot with nothing built on it.
    void CreateEmpty(const LandPlotDefinitionModel& definition);
    void RemoveLandPlot(const LandPlotModel& plot);

    /// Starts, as of now, the booster that the server has granted.
    Task<BoosterDTO> UpdateLandPlotBoosterStartTime(std::string landPlotId);
    Task<std::optional<BoosterDTO>> FetchLandPlotBoosted(std::string landPlotId);

private:
    IGraphQLClient& _graphQL;
    LandPlotRepository& _plots;
    const LandPlotConverter& _converter;
    const HalvoraConfigurationModel& _configuration;
    const TimeProvider& _time;
};

} // namespace Trelk::Core::inline Clients
