/*
 * Loads the research configuration and the account's research into shared models, and sends the
 * mutations that start, claim and cancel research. Answers that carry a research state go through
 * the converter into the tree. Whatever changes the tree ends by calling UpdateRunningModel, so
 * that the running research is worked out from the finished state and not from a half-applied one.
 */
#include "progression/clients/ResearchClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "progression/converters/ResearchConverter.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/dtos/Required.h"

namespace Trelk::Core::inline Clients {

ResearchClient::ResearchClient(ResearchConfigurationModel& configuration,
                               const ResearchConfigurationConverter& configurationConverter,
                               const ResearchConverter& converter, ResearchTreeModel& tree, IGraphQLClient& graphQL,
                               const EventCollectionModel& events)
    : _configuration(configuration),
      _configurationConverter(configurationConverter),
      _converter(converter),
      _tree(tree),
      _graphQL(graphQL),
      _events(events) {}

void ResearchClient::UpdateResearchConfigurationFromResponse(const Json& response) {
    _configuration.UpdateFrom(*_configurationConverter.Convert(FromJson<ResearchConfigurationDTO>(response)));
}

void ResearchClient::UpdateResearchFromResponse(const Json& response) {
    // Each event gets a world under its skin name, holding its own symbols, before any state is
    // put into the tree.
    for (const auto& event : _events.EventDefinitions) {
        _tree.InitializeResearchWorld(event->SkinName, event->Symbols);
    }
    const auto states = RequiredRecord<std::vector<ResearchStateDTO>>(response["account"], "researches");
    std::vector<std::string> townSymbols;
    // The account's states are merged by the converter first, and the loop walks the merged
    // result, so the town's list is drawn from that and not from the raw answer.
    for (const auto& research : _converter.MergeResearchState(_converter.ConvertAll(states))) {
        _tree.Upsert(research);
        // Every research goes into the tree, but only those outside events count for the town. If
        // A and B come back and B belongs to an event, the town world is set up with A alone.
        if (!_events.IsEventSymbol(research->Symbol)) {
            townSymbols.push_back(research->Symbol);
        }
    }
    _tree.InitializeResearchWorld(ResearchTreeModel::HALVORA_WORLD_NAME, townSymbols);
    _tree.UpdateRunningModel();
}

Task<> ResearchClient::FetchResearchConfiguration() {
    if (!_configuration.IsInitialized.Value()) {
        UpdateResearchConfigurationFromResponse(
            co_await _graphQL.FetchResilient("query { " + Fragments::ResearchConfigurationFragment + " }"));
    }
}

// Returns the raw answer and leaves the tree untouched; the caller passes it to
// UpdateResearchFromResponse.
Task<Json> ResearchClient::FetchResearchState() {
    return _graphQL.FetchResilient("query { account { " + Fragments::AccountResearchFragment + " } }");
}

Task<ResearchTreeModel*> ResearchClient::GetResearchTree() {
    // Awaited before the state is requested, so the configuration is in place by the time the
    // research is converted and merged.
    co_await FetchResearchConfiguration();
    UpdateResearchFromResponse(co_await FetchResearchState());
    co_return &_tree;
}

Task<std::shared_ptr<ResearchModel>> ResearchClient::StartResearch(std::string symbol) {
    const Json answer = co_await _graphQL.Fetch("mutation ($symbol: String!) { startResearch(symbol: $symbol) { " +
                                                    Fragments::ResearchStateFragment + " } }",
                                                Json::Object({{"symbol", symbol}}));
    const auto research = HandleResearchState(answer["startResearch"]);
    // HandleResearchState only upserts, so the running research has to be worked out again here.
    _tree.UpdateRunningModel();
    co_return research;
}

Task<std::shared_ptr<ResearchModel>> ResearchClient::ClaimResearch(std::string symbol, std::string areaId,
                                                                   std::string landPlotId, int landPlotPosition) {
    const Json answer = co_await _graphQL.Fetch(
        "mutation ($symbol: String!, $areaId: String!, $landPlotId: String!, $landPlotPosition: Int!) { "
        "claimResearchByAreaId(symbol: $symbol, areaId: $areaId, landPlotId: $landPlotId, "
        "landPlotPosition: $landPlotPosition) { " +
            Fragments::ResearchStateFragment + " } }",
        Json::Object({{"symbol", symbol},
                      {"areaId", areaId},
                      {"landPlotId", landPlotId},
                      {"landPlotPosition", landPlotPosition}}));
    const auto research = HandleResearchState(answer["claimResearchByAreaId"]);
    // Must follow the upsert of the claimed research: the done flag of each dependant is set up
    // from the whole tree, which by now holds the new state.
    for (const auto& dependant : _tree.FindDependentResearch(symbol)) {
        ResearchConverter::SetupResearchDoneFlag(*dependant, _tree.GetAll());
    }
    _tree.UpdateRunningModel();
    co_return research;
}

Task<> ResearchClient::CancelResearch(std::string symbol) {
    // The answer names only the cancelled symbol and brings no state, so the change is made
    // locally below. If the request throws, the tree stays as it was.
    co_await _graphQL.Fetch(
        "mutation ($symbol: String!) { cancelResearch(symbol: $symbol) { cancelledResearchSymbol } }",
        Json::Object({{"symbol", symbol}}));
    // The tree is searched by the upper-case symbol, while the server gets it as passed in: "wood"
    // is sent as it is and looked up as "WOOD". A symbol that is not in the tree changes no state.
    if (const auto research = _tree.GetById(ToUpper(symbol))) {
        research->State.Set(ResearchState::LOCKED);
    }
    _tree.UpdateRunningModel();
}

// Shared by starting and claiming, whose answers both wrap the new state in a researchState field.
// The model returned is the one handed to the tree.
std::shared_ptr<ResearchModel> ResearchClient::HandleResearchState(const Json& result) {
    auto research = _converter.Convert(RequiredRecord<ResearchStateDTO>(result, "researchState"));
    _tree.Upsert(research);
    return research;
}

} // namespace Trelk::Core::inline Clients
