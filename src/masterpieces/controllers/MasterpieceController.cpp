/*
 * Passes contributions to the client and serializes forecast requests through one slot,
 * _currentPredictionTask. GetMasterpiecePrediction takes the slot and starts a timer; the timer
 * runs GetMasterpiecePredictionTask, which frees the slot and completes the caller's task.
 */
#include "masterpieces/controllers/MasterpieceController.h"

#include "app/utils/Timer.h"
#include "masterpieces/models/MasterpiecePredictionModel.h"

namespace Trelk::Core::inline Controllers {

Task<> MasterpieceController::SpendResources(int masterpieceId, ResourceList resources) {
    // A failed spend throws here, so the re-fetch runs only after a successful one.
    co_await _masterpieceClient.SpendResources(masterpieceId, resources);
    co_await _masterpieceClient.FetchMasterpieces();
}

Task<std::shared_ptr<MasterpiecePredictionModel>>
MasterpieceController::GetMasterpiecePrediction(int masterpieceId, ResourceList resources) {
    // A loop, because another waiter may take the freed slot first: with B and C waiting on A, B
    // takes it and C waits again.
    while (_currentPredictionTask) {
        co_await NextFrame();
    }
    const auto& pending = _currentPredictionTask.emplace();
    const auto forecast = pending.GetTask();
    _timer.ScheduleTaskIn(Life(), MASTERPIECE_PREDICTION_TIMER_ID, MASTERPIECE_PREDICTION_DELAY,
                          [this, masterpieceId, resources] { GetMasterpiecePredictionTask(masterpieceId, resources); });
    co_return co_await forecast;
}

Task<> MasterpieceController::GetMasterpiecePredictionTask(int masterpieceId, ResourceList resources) {
    // The slot stays taken until the request has finished, so that two are never in flight together.
    std::exception_ptr failure;
    std::shared_ptr<MasterpiecePredictionModel> forecast;
    try {
        forecast = co_await _masterpieceClient.GetPredictRewardForResources(masterpieceId, resources);
    } catch (...) {
        failure = std::current_exception();
    }
    // Emptied before completion, so code resumed by the result already finds the slot free.
    const auto pending = std::exchange(_currentPredictionTask, std::nullopt);
    if (pending && failure) {
        pending->SetException(failure);
    } else if (pending) {
        pending->SetResult(forecast);
    }
}

} // namespace Trelk::Core::inline Controllers
