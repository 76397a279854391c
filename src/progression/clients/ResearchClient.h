#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class EventCollectionModel;
class ResearchConfigurationModel;
class ResearchModel;
class ResearchTreeModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class ResearchConfigurationConverter;
class ResearchConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Keeps the research tree in step with the server. Its mutations are sent once, and never retried.
class ResearchClient : public Owner {
public:
    ResearchClient(ResearchConfigurationModel& configuration,
                   const ResearchConfigurationConverter& configurationConverter, const ResearchConverter& converter,
                   ResearchTreeModel& tree, IGraphQLClient& graphQL, const EventCollectionModel& events);

    void UpdateResearchConfigurationFromResponse(const Json& response);
    /// The events must have been read first: their resources are researched in worlds of their own.
    void UpdateResearchFromResponse(const Json& response);

    /// Does nothing once the configuration has arrived.
    Task<> FetchResearchConfiguration();
    Task<Json> FetchResearchState();
    /// Brings the shared tree up to date.
    Task<ResearchTreeModel*> GetResearchTree();

    Task<std::shared_ptr<ResearchModel>> StartResearch(std::string symbol);
    Task<std::shared_ptr<ResearchModel>> ClaimResearch(std::string symbol, std::string areaId, std::string landPlotId,
                                                       int landPlotPosition);
    Task<> CancelResearch(std::string symbol);

private:
    std::shared_ptr<ResearchModel> HandleResearchState(const Json& result);

    ResearchConfigurationModel& _configuration;
    const ResearchConfigurationConverter& _configurationConverter;
    const ResearchConverter& _converter;
    ResearchTreeModel& _tree;
    IGraphQLClient& _graphQL;
    const EventCollectionModel& _events;
};

} // namespace Trelk::Core::inline Clients
