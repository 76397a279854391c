#pragma once

#include "masterpieces/clients/MasterpieceClient.h"

namespace Trelk::Core::inline Controllers {

/// What the contribution modal asks for: a contribution with the re-fetch after it, and forecasts that go out one at
/// a time, each a little after it was asked for.
class MasterpieceController : public Owner {
public:
    static constexpr const char* MASTERPIECE_PREDICTION_TIMER_ID = "MasterpiecePrediction";
    static constexpr int64_t MASTERPIECE_PREDICTION_DELAY = 200;

    MasterpieceController(MasterpieceClient& masterpieceClient, ITimer& timer)
        : _masterpieceClient(masterpieceClient), _timer(timer) {}

    Task<> SpendResources(int masterpieceId, ResourceList resources);
    /// Waits while another forecast is pending.
    Task<std::shared_ptr<MasterpiecePredictionModel>> GetMasterpiecePrediction(int masterpieceId,
                                                                               ResourceList resources);

private:
    Task<> GetMasterpiecePredictionTask(int masterpieceId, ResourceList resources);

    MasterpieceClient& _masterpieceClient;
    ITimer& _timer;
    std::optional<TaskSource<std::shared_ptr<MasterpiecePredictionModel>>> _currentPredictionTask;
};

} // namespace Trelk::Core::inline Controllers
