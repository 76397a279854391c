/*
 * Collects user actions in a queue and posts them in batches, one request at a time. A check on
 * each update starts a send when the queue is long enough or the interval has passed, and
 * FlushAsync starts one at once. The _sending flag keeps these paths from overlapping.
 */
#include "backend/clients/UserActionsBatchClient.h"

#include "app/models/Configurations.h"
#include "backend/clients/ApiClient.h"
#include "platform/async/Frame.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/time/Clock.h"

namespace Trelk::Core::inline Clients {

UserActionsBatchClient::UserActionsBatchClient(const EndpointConfiguration& endpoints, ApiClient& apiClient)
    : _endpoints(endpoints), _apiClient(apiClient) {}

void UserActionsBatchClient::Initialize() {
    _lastSendTime = Clock::UtcNow();
    Resume();
}

void UserActionsBatchClient::Dispose() {
    EndLife();
    _blocking.reset();
}

void UserActionsBatchClient::EnqueueAction(UserAction action) {
    _queue.push_back(std::move(action));
    BlockWhileFull();
}

Task<> UserActionsBatchClient::FlushAsync() {
    // A flush during a send starts no second request but asks the running loop for another pass.
    _followUpRequested = _sending;
    return _sending ? Task<>() : SendBufferedActions();
}

Task<> UserActionsBatchClient::SendEverything() {
    while (HasSomethingToSend()) {
        co_await (_sending ? NextFrame() : SendBufferedActions());
    }
}

void UserActionsBatchClient::Pause() {
    // Stops only the automatic sends; queued actions stay and an explicit flush still works.
    _autoFlush.Dispose();
}

void UserActionsBatchClient::Resume() {
    if (!_autoFlush.IsActive()) {
        _autoFlush = EveryUpdate(Life(), [this] { CheckAutoFlush(); });
    }
}

void UserActionsBatchClient::CheckAutoFlush() {
    if (_sending) {
        return;
    }
    // Once the interval has passed, an empty queue starts a send each frame that finds nothing to send.
    if (_queue.size() >= FlushBufferThreshold ||
        (Clock::UtcNow() - _lastSendTime).TotalMilliseconds() >= AutoFlushIntervalMilliseconds) {
        SendBufferedActions();
    }
}

Task<> UserActionsBatchClient::SendBufferedActions() {
    _sending = true;
    // Clears the flag on every way out, since CheckAutoFlush does nothing while it is set.
    const ScopeExit done([this] { _sending = false; });
    do {
        if (const auto count = std::ssize(_queue); count > 0) {
            co_await ExecuteRequest(_queue);
            // Removes only what was sent. If 5 actions went out and 2 arrived meanwhile, the first
            // 5 go and the 2 wait.
            _queue.erase(_queue.begin(), _queue.begin() + count);
            _lastSendTime = Clock::UtcNow();
            BlockWhileFull();
        }
    } while (std::exchange(_followUpRequested, false));
}

Task<> UserActionsBatchClient::ExecuteRequest(std::vector<UserAction> actions) {
    const std::string body = ToJson(UserActionsBatchDTO{std::move(actions)}).ToString();
    try {
        const Json reply = co_await _apiClient.ExecuteRequest(_endpoints.Http + BatchEndpoint, "POST", body);
        OnResponse.Raise(FromJson<UserActionsBatchResponseDTO>(reply));
    } catch (const std::exception&) {
        // The failure ends here, so the caller goes on and removes the batch from the queue.
        OnError.Raise(std::current_exception());
    }
}

// Must run after each change of the queue's length, because the blocking object exists exactly
// while the queue is full.
void UserActionsBatchClient::BlockWhileFull() {
    if (_queue.size() < MaxBufferSize) {
        _blocking.reset();
    } else if (!_blocking) {
        _blocking.emplace();
    }
}

} // namespace Trelk::Core::inline Clients
