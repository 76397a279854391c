/*
 * Supplies the events part of a larger query, feeds that query's answer into the shared event
 * collection through the converter, and sends the mutation that claims an event's boosters.
 */
#include "masterpieces/clients/EventClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "masterpieces/converters/EventConverter.h"

namespace Trelk::Core::inline Clients {

EventClient::EventClient(const EventConverter& converter, EventCollectionModel& events, IGraphQLClient& graphQL)
    : _converter(converter), _events(events), _graphQL(graphQL) {}

// Both lists are asked for side by side, because UpdateEventsFromResponse decodes them from the
// root of one answer.
std::string EventClient::EventQueryFragment() {
    return "events { " + Fragments::EventFragment + " } eventDefinitions { " + Fragments::EventDefinitionFragment +
           " }";
}

void EventClient::UpdateEventsFromResponse(const Json& response) {
    _events.UpdateFrom(*_converter.Convert(FromJson<EventCollectionDTO>(response)));
}

// Changes no model: the caller has to store the granted number on the account's booster.
Task<int> EventClient::ClaimEventBooster(int eventId) {
    const Json answer =
        co_await _graphQL.Fetch("mutation ClaimEventBoosters($eventId: Int!){ claimEventBoosters(eventId: $eventId) }",
                                Json::Object({{"eventId", eventId}}));
    co_return answer.At("claimEventBoosters").AsInt();
}

} // namespace Trelk::Core::inline Clients
