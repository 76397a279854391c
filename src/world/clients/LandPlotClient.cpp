/*
 * Brings land plots from the server's JSON into models, and from there into the repository for the
 * player's own account. ParseLandPlots is the common reader: it touches no repository, so it
 * serves a visited town as well, while UpdateLandPlotsForAccount merges its result into the stored
 * plots. The booster calls go to the server and hand back what it answers, leaving it to the
 * caller to apply that to a plot.
 */
#include "world/clients/LandPlotClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "backend/models/TimeProvider.h"
#include "platform/log/Log.h"
#include "state/dtos/Required.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/LandPlotRepository.h"
#include "world/converters/LandPlotConverter.h"

namespace Trelk::Core::inline Clients {

LandPlotClient::LandPlotClient(IGraphQLClient& graphQL, LandPlotRepository& plots, const LandPlotConverter& converter,
                               const HalvoraConfigurationModel& configuration, const TimeProvider& time)
    : _graphQL(graphQL), _plots(plots), _converter(converter), _configuration(configuration), _time(time) {}

void LandPlotClient::UpdateLandPlotsForAccount(const Json& account) {
    for (const auto& plot : ParseLandPlots(account)) {
        const auto namesake = _plots.TryGetLandPlot(plot->Name.Value());
        // A locked plot from the parse, which may be a mere placeholder, does not overwrite a plot
        // already stored under that name.
        if (namesake && plot->IsLocked.Value()) {
            continue;
        }
        // Compared by id because a stored placeholder and the server's plot can share a name: with
        // locked "A" of id 1 stored and unlocked "A" of id 2 arriving, 1 is removed before 2 goes
        // in. With equal ids the upsert alone is enough.
        if (namesake && namesake->IsLocked.Value() && namesake->Id() != plot->Id()) {
            RemoveLandPlot(*namesake);
        }
        _plots.Upsert(plot);
    }
    // Set after the loop, so that whoever waits for it finds the plots in place.
    IsInitialized.Set(true);
}

std::vector<std::shared_ptr<LandPlotModel>> LandPlotClient::ParseLandPlots(const Json& account) const {
    const auto records = RequiredRecord<std::vector<LandPlotDTO>>(account, "landPlots");
    std::vector<std::shared_ptr<LandPlotModel>> plots;
    // The definitions drive the outer loop, which sets the order and drops records that have no
    // definition. With definitions A, B, C and records C, A, the result is A, a placeholder for B,
    // then C.
    for (const auto& definition : _configuration.LandPlotDefinitions) {
        const size_t before = plots.size();
        for (const auto& record : records) {
            if (record.Name == definition->Name) {
                plots.push_back(_converter.Convert(record));
            }
        }
        // An unchanged size means that no record matched. An event's plot then gets no placeholder
        // unless it is always visible.
        if (plots.size() == before && (!definition->IsEvent() || definition->IsAlwaysVisible)) {
            plots.push_back(_converter.CreateEmpty(*definition));
        }
    }
    return plots;
}

void LandPlotClient::CreateEmpty(const LandPlotDefinitionModel& definition) {
    _plots.Upsert(_converter.CreateEmpty(definition));
}

void LandPlotClient::RemoveLandPlot(const LandPlotModel& plot) {
    _plots.RemoveById(plot.Id());
}

Task<BoosterDTO> LandPlotClient::UpdateLandPlotBoosterStartTime(std::string landPlotId) {
    // Sent as decimal text, since the mutation declares $startTime as a String.
    const std::string startTime = std::to_string(_time.Now().ToUnixMilliseconds());
    Log::Info("[ADS] Update booster time: {}", startTime);
    const Json answer =
        co_await _graphQL.Fetch("mutation UpdateLandPlotBoosterStartTime($landPlotId: String!, $startTime: String!){ "
                                "updateLandPlotBoosterStartTime(landPlotId: $landPlotId, startTime: $startTime) { " +
                                    Fragments::BoosterFragment + " } }",
                                Json::Object({{"landPlotId", landPlotId}, {"startTime", startTime}}));
    co_return RequiredRecord<BoosterDTO>(answer, "updateLandPlotBoosterStartTime");
}

Task<std::optional<BoosterDTO>> LandPlotClient::FetchLandPlotBoosted(std::string landPlotId) {
    const Json answer = co_await _graphQL.FetchResilient("query { account { landPlots { id booster { " +
                                                         Fragments::BoosterFragment + " } } } }");
    const auto plots = FromJson<std::vector<LandPlotDTO>>(answer["account"]["landPlots"]);
    const auto plot = std::ranges::find(plots, std::optional(landPlotId), &LandPlotDTO::Id);
    // The query returns the boosters of all plots, and the one wanted is picked by id here. An
    // unknown plot and a plot without a booster both give nullopt.
    co_return plot == plots.end() ? std::nullopt : plot->Booster;
}

} // namespace Trelk::Core::inline Clients
