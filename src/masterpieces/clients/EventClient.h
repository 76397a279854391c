#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class EventCollectionModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class EventConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Reads the timed events from the start-up answer, and claims their boosters.
class EventClient : public Owner {
public:
    EventClient(const EventConverter& converter, EventCollectionModel& events, IGraphQLClient& graphQL);

    static std::string EventQueryFragment();
    void UpdateEventsFromResponse(const Json& response);

    /// The number of workers that the server has granted.
    Task<int> ClaimEventBooster(int eventId);

private:
    const EventConverter& _converter;
    EventCollectionModel& _events;
    IGraphQLClient& _graphQL;
};

} // namespace Trelk::Core::inline Clients
