/*
 * Builds the GraphQL requests for masterpieces, converts their answers and writes the results into
 * the collection, history and account models. Current masterpieces go through
 * UpdateMasterpieceFromJson into the collection, while finished ones replace the history without
 * touching it. Two polls refresh the collection by rescheduling themselves on the timer after each
 * fetch. The poll for a single masterpiece also carries a lifetime token, so that stopping or
 * restarting it cuts off a run that is still waiting for its answer.
 */
#include "masterpieces/clients/MasterpieceClient.h"

#include "app/utils/Timer.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "masterpieces/converters/MasterpieceConverter.h"
#include "state/converters/AccountConverter.h"
#include "state/dtos/AccountDTO.h"
#include "state/dtos/Required.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Clients {
namespace {

// A query that declares this must send its variables through Variables(), which fills in the id;
// GraphQL rejects a request that omits a non-null variable.
const std::string UserIdDeclaration = "$userId: String!";

// An empty list gives an empty array and not null, as the `[ResourceInput!]!` type in the queries
// demands.
Json ResourcesVariable(const ResourceList& resources) {
    auto list = Json::Array();
    for (const auto& resource : resources) {
        list.Add(Json::Object({{"symbol", resource->Symbol.Value()}, {"amount", resource->Amount.Value()}}));
    }
    return list;
}

} // namespace

MasterpieceClient::MasterpieceClient(IGraphQLClient& client, MasterpieceCollectionModel& masterpieces,
                                     MasterpieceHistoryModel& history, const MasterpieceConverter& masterpieceConverter,
                                     const MasterpieceContributionConverter& contributionConverter,
                                     const AccountConverter& accountConverter,
                                     const MasterpiecePredictionConverter& predictionConverter, AccountModel& account,
                                     const AuthUserModel& authUser, ITimer& timer)
    : _client(client),
      _masterpieceCollectionModel(masterpieces),
      _masterpieceHistoryModel(history),
      _masterpieceConverter(masterpieceConverter),
      _contributionConverter(contributionConverter),
      _accountConverter(accountConverter),
      _predictionConverter(predictionConverter),
      _account(account),
      _authUser(authUser),
      _timer(timer) {}

std::string MasterpieceClient::MasterpiecesQueryFragment() {
    return "masterpieces { " + Fragments::MasterpieceWithProfileFragment() + " }";
}

std::string MasterpieceClient::SingleMasterpieceQueryFragment() {
    return "masterpiece(id: $id) { " + Fragments::MasterpieceWithProfileFragment() + " }";
}

void MasterpieceClient::UpdateMasterpiecesFromResponse(const Json& response) {
    // An empty array is a valid answer and clears the collection. A missing or null field throws
    // here, before anything is changed, so that a faulty answer is not taken for "no
    // masterpieces".
    const Json& list = response.Get("masterpieces");
    if (!list.IsArray()) {
        throw JsonException("The answer has no \"masterpieces\"");
    }
    // The ids seen in the answer decide what stays. With 1, 2 and 3 held and 2, 3 and 4 in the
    // answer, the first loop updates 2 and 3 and adds 4, and the second removes 1. If an element
    // fails to convert, the exception skips the removal, though the elements before it are already
    // stored.
    std::set<int> ids;
    for (const Json& element : list.Items()) {
        ids.insert(UpdateMasterpieceFromJson(element)->MasterpieceId.Value());
    }
    for (const auto& held : _masterpieceCollectionModel.Masterpieces()) {
        if (!ids.contains(held->MasterpieceId.Value())) {
            _masterpieceCollectionModel.RemoveMasterpieceModel(*held);
        }
    }
}

Task<> MasterpieceClient::FetchMasterpieces() {
    UpdateMasterpiecesFromResponse(co_await _client.FetchResilient(
        "query Masterpieces(" + UserIdDeclaration + ") { " + MasterpiecesQueryFragment() + " }", Variables({})));
}

// Updates this one masterpiece and removes no others, unlike a fetch of the whole list.
Task<> MasterpieceClient::FetchSingleMasterpiece(int masterpieceID) {
    const Json answer = co_await _client.Fetch("query Masterpiece($id: ID, " + UserIdDeclaration + ") { " +
                                                   SingleMasterpieceQueryFragment() + " }",
                                               Variables(Json::Object({{"id", masterpieceID}})));
    if (!answer.Get("masterpiece").IsObject()) {
        throw JsonException("The answer has no \"masterpiece\"");
    }
    UpdateMasterpieceFromJson(answer.Get("masterpiece"));
}

// Without an event id the variable is sent as an explicit null. Offset and limit pick the page, so
// offset 4 with limit 4 asks for the fifth to eighth entries, and the page replaces whatever the
// history model held.
Task<> MasterpieceClient::FetchHistory(std::optional<int> eventId, int offset, int limit) {
    UpdateMasterpieceHistoryFromResponse(co_await _client.FetchResilient(
        "query MasterpieceHistory($offset: Int, $limit: Int, $eventId: Int, " + UserIdDeclaration +
            ") { masterpieceHistory(offset: $offset, limit: $limit, eventId: $eventId) { " +
            Fragments::MasterpieceWithProfileFragment() + " } }",
        Variables(
            Json::Object({{"offset", offset}, {"limit", limit}, {"eventId", eventId ? Json(*eventId) : Json()}}))));
}

Task<> MasterpieceClient::SpendResources(int masterpieceId, ResourceList resources) {
    const Json answer = co_await _client.Fetch(
        "mutation SpendResources($masterpieceId: ID, $resources: [ResourceInput!]!) { "
        "spendResources(masterpieceId: $masterpieceId, resources: $resources) { account { " +
            Fragments::AccountQueryFragments + " } } }",
        Json::Object({{"resources", ResourcesVariable(resources)}, {"masterpieceId", masterpieceId}}));
    // The mutation returns the account after spending, so the new balances need no second request.
    _account.UpdateFrom(
        *_accountConverter.Convert(RequiredRecord<AccountDTO>(answer.Get("spendResources"), "account")));
}

Task<std::shared_ptr<MasterpiecePredictionModel>>
MasterpieceClient::GetPredictRewardForResources(int masterpieceId, ResourceList resources) {
    const Json answer = co_await _client.FetchResilient(
        "query MasterpieceRewardsForResources($masterpieceId: ID, $resources: [ResourceInput!]!) { "
        "masterpiece(id: $masterpieceId) { id predictReward(resources: $resources) { masterpiecePoints "
        "experiencePoints requiredPower resources { symbol amount } } } }",
        Json::Object({{"resources", ResourcesVariable(resources)}, {"masterpieceId", masterpieceId}}));
    co_return _predictionConverter.Convert(
        RequiredRecord<MasterpiecePredictionDTO>(answer.Get("masterpiece"), "predictReward"));
}

// The first fetch comes one interval after this call, not at once. Later waits begin when a fetch
// has finished: with an interval of 30000 and a fetch of 2000 milliseconds, runs start about 32
// seconds apart.
void MasterpieceClient::StartActiveMasterpiecesPolling(int64_t pollingIntervalMilliseconds) {
    _timer.ScheduleTaskIn(Life(), PollActiveMasterpiecesTaskID, pollingIntervalMilliseconds,
                          [this, pollingIntervalMilliseconds] { PollActiveMasterpieces(pollingIntervalMilliseconds); });
}

void MasterpieceClient::StartSingleMasterpiecePolling(int masterpieceId, int64_t pollingIntervalMilliseconds) {
    // Ends the previous chain before a new one begins, so that a fetch still under way for another
    // masterpiece cannot schedule its next run beside this one.
    _singlePoll.Reset();
    _timer.ScheduleTaskIn(_singlePoll, PollSingleMasterpieceTaskID, pollingIntervalMilliseconds,
                          [this, masterpieceId, pollingIntervalMilliseconds] {
                              PollSingleMasterpiece(_singlePoll, masterpieceId, pollingIntervalMilliseconds);
                          });
}

// Two steps for two states of the poll: the reset ends the token that a suspended fetch carries,
// and the abort drops a run that is still waiting on the timer.
void MasterpieceClient::StopSingleMasterpiecePolling() {
    _singlePoll.Reset();
    _timer.AbortTask(PollSingleMasterpieceTaskID);
}

Task<> MasterpieceClient::PollActiveMasterpieces(int64_t interval) {
    co_await FetchMasterpieces();
    StartActiveMasterpiecesPolling(interval);
}

// The token is taken by value and lives in the coroutine across the wait. Were `_singlePoll` read
// after the fetch instead, a poll of 7 that was replaced by one of 9 meanwhile would attach itself
// to the new chain and go on polling 7.
Task<> MasterpieceClient::PollSingleMasterpiece(LifetimeToken chain, int masterpieceId, int64_t interval) {
    // The poll ends by itself once its masterpiece has left the collection, for instance after a
    // full fetch no longer listed it. Fetching it anyway would put it back. The collection is
    // keyed by the id as decimal text.
    if (!_masterpieceCollectionModel.ContainsKey(std::to_string(masterpieceId))) {
        co_return;
    }
    co_await FetchSingleMasterpiece(masterpieceId);
    _timer.ScheduleTaskIn(chain, PollSingleMasterpieceTaskID, interval, [this, chain, masterpieceId, interval] {
        PollSingleMasterpiece(chain, masterpieceId, interval);
    });
}

std::shared_ptr<MasterpieceModel> MasterpieceClient::UpdateMasterpieceFromJson(const Json& element) {
    return _masterpieceCollectionModel.Upsert(ConvertWithContribution(element));
}

// Both records are read from the same JSON object. The contribution is attached before the model
// is handed on, so the collection and the history receive it complete.
std::shared_ptr<MasterpieceModel> MasterpieceClient::ConvertWithContribution(const Json& element) const {
    auto masterpiece = _masterpieceConverter.Convert(FromJson<MasterpieceDTO>(element));
    masterpiece->PlayerContribution = _contributionConverter.Convert(FromJson<MasterpieceContributionDTO>(element));
    return masterpiece;
}

void MasterpieceClient::UpdateMasterpieceHistoryFromResponse(const Json& response) {
    const Json& list = response.Get("masterpieceHistory");
    if (!list.IsArray()) {
        throw JsonException("The answer has no \"masterpieceHistory\"");
    }
    // The whole page is converted before the model is touched, so an element that fails leaves the
    // old history in place.
    MasterpieceList finished;
    for (const Json& element : list.Items()) {
        finished.push_back(ConvertWithContribution(element));
    }
    _masterpieceHistoryModel.UpdateFrom(finished);
}

// The player's id travels as a variable, never in the text of a query.
Json MasterpieceClient::Variables(Json variables) const {
    // Read anew for each request, so a poll that runs on after a change of user sends the new id.
    variables["userId"] = _authUser.UID.Value();
    return variables;
}

} // namespace Trelk::Core::inline Clients
