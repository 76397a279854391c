#pragma once

#include "app/utils/Loader.h"
#include "backend/dtos/UserActionsBatchDTO.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
struct EndpointConfiguration;
}

namespace Trelk::Core::inline Clients {

class ApiClient;

/// Queues the player's actions and uploads them in batches, one batch at a time.
class UserActionsBatchClient : public IInitializable, public IDisposable, public Owner {
public:
    /// With this many waiting, the busy overlay stops the player from adding more.
    static constexpr size_t MaxBufferSize = 15;
    static constexpr size_t FlushBufferThreshold = 5;
    static constexpr int64_t AutoFlushIntervalMilliseconds = 10'000;
    static constexpr const char* BatchEndpoint = "/api/1/user-actions/ingest";

    UserActionsBatchClient(const EndpointConfiguration& endpoints, ApiClient& apiClient);

    Event<UserActionsBatchResponseDTO> OnResponse;
    /// A batch has failed, or a subscriber has failed on its reply. Its actions are not sent again.
    Event<std::exception_ptr> OnError;

    void Initialize() override;
    void Dispose() override;

    void EnqueueAction(UserAction action);
    /// Sends the queue and ends when the reply has been handled. While a batch is under way it ends at once, and
    /// one more batch follows that one.
    Task<> FlushAsync();
    /// Ends only when nothing is queued or under way any more: for a request that the server must see after them.
    Task<> SendEverything();
    bool HasSomethingToSend() const { return _sending || !_queue.empty(); }

    /// Stop and start the automatic uploads.
    void Pause();
    void Resume();

private:
    void CheckAutoFlush();
    Task<> SendBufferedActions();
    Task<> ExecuteRequest(std::vector<UserAction> actions);
    void BlockWhileFull();

    const EndpointConfiguration& _endpoints;
    ApiClient& _apiClient;
    std::vector<UserAction> _queue;
    DateTime _lastSendTime;
    bool _sending = false;
    bool _followUpRequested = false;
    Subscription _autoFlush;
    std::optional<LoaderStatus> _blocking;
};

} // namespace Trelk::Core::inline Clients
