#pragma once

#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AuthUserModel;
class MasterpiecePredictionModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class AccountConverter;
class MasterpieceContributionConverter;
class MasterpieceConverter;
class MasterpiecePredictionConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Utils {
class ITimer;
}

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Keeps the masterpieces in step with the server: the start-up slice, fetches, polls, contributions and forecasts.
class MasterpieceClient : public Owner {
public:
    static constexpr const char* PollActiveMasterpiecesTaskID = "PollActiveMasterpieces";
    static constexpr const char* PollSingleMasterpieceTaskID = "PollSingleMasterpiece";
    static constexpr int DEFAULT_MASTERPIECE_HISTORY_LIMIT = 4;

    MasterpieceClient(IGraphQLClient& client, MasterpieceCollectionModel& masterpieces,
                      MasterpieceHistoryModel& history, const MasterpieceConverter& masterpieceConverter,
                      const MasterpieceContributionConverter& contributionConverter,
                      const AccountConverter& accountConverter,
                      const MasterpiecePredictionConverter& predictionConverter, AccountModel& account,
                      const AuthUserModel& authUser, ITimer& timer);

    /// The slice of the start-up query; it declares `$userId`.
    static std::string MasterpiecesQueryFragment();
    /// The one field of a query for one masterpiece; it declares `$id` and `$userId`.
    static std::string SingleMasterpieceQueryFragment();
    void UpdateMasterpiecesFromResponse(const Json& response);

    Task<> FetchMasterpieces();
    Task<> FetchSingleMasterpiece(int masterpieceID);
    Task<> FetchHistory(std::optional<int> eventId, int offset, int limit);
    /// Merges the answer's account; the masterpieces follow with the next fetch.
    Task<> SpendResources(int masterpieceId, ResourceList resources);
    /// Stores nothing.
    Task<std::shared_ptr<MasterpiecePredictionModel>> GetPredictRewardForResources(int masterpieceId,
                                                                                   ResourceList resources);

    /// Each poll schedules its next run only once its fetch has succeeded.
    void StartActiveMasterpiecesPolling(int64_t pollingIntervalMilliseconds);
    void StartSingleMasterpiecePolling(int masterpieceId, int64_t pollingIntervalMilliseconds);
    /// Also ends a poll whose fetch is under way.
    void StopSingleMasterpiecePolling();

private:
    std::shared_ptr<MasterpieceModel> UpdateMasterpieceFromJson(const Json& element);
    std::shared_ptr<MasterpieceModel> ConvertWithContribution(const Json& element) const;
    void UpdateMasterpieceHistoryFromResponse(const Json& response);
    Json Variables(Json variables) const;
    Task<> PollActiveMasterpieces(int64_t interval);
    Task<> PollSingleMasterpiece(LifetimeToken chain, int masterpieceId, int64_t interval);

    IGraphQLClient& _client;
    MasterpieceCollectionModel& _masterpieceCollectionModel;
    MasterpieceHistoryModel& _masterpieceHistoryModel;
    const MasterpieceConverter& _masterpieceConverter;
    const MasterpieceContributionConverter& _contributionConverter;
    const AccountConverter& _accountConverter;
    const MasterpiecePredictionConverter& _predictionConverter;
    AccountModel& _account;
    const AuthUserModel& _authUser;
    ITimer& _timer;
    /// The single poll's chain: reset by a stop or a new start, which ends a fetch in flight too.
    Lifetime _singlePoll{Life()};
};

} // namespace Trelk::Core::inline Clients
