#pragma once

#include "backend/clients/IWebSocketMessageHandler.h"
#include "backend/dtos/UserAction.h"
#include "platform/di/Container.h"

#include <map>

namespace Trelk::Core::inline Controllers {
class SceneController;
}

namespace Trelk::Core::inline Converter {
class FactoryDefinitionConverter;
class HalvoraConverter;
class MineDefinitionConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Factories {
class ErrorModalFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Models {
class AccountModel;
struct HalvoraConfigurationModel;
class HalvoraModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {

class IWebSocketClient;
class UserActionsBatchClient;

/// The town's link to the server: it loads the town, reports what the player does and routes what is pushed back.
class HalvoraClient : public IInitializable, public Owner {
public:
    /// While false, actions change the local models only. For developers.
    static inline bool UseBackend = true;

    HalvoraClient(IWebSocketClient& socket, const All<IWebSocketMessageHandler>& handlers,
                  UserActionsBatchClient& uploader, ErrorModalFactory& errorModals, SceneController& scenes,
                  AccountModel& account, HalvoraConfigurationModel& configuration, HalvoraModel& town,
                  const FactoryDefinitionConverter& factoryDefinitions, const MineDefinitionConverter& mineDefinitions,
                  const HalvoraConverter& townConverter);

    void Initialize() override;

    /// Queues an action for upload. Server states from before `now` are ignored from here on.
    void TrackUserAction(UserActionType type, UserActionPayload payload, DateTime now);
    /// Uploads the queued actions.
    Task<> SyncHalvora();

    static std::string HalvoraConfigurationQueryFragments();
    void UpdateHalvoraConfigurationFromResponse(const Json& response);

    static std::string HalvoraAccountFragments();
    static std::string ZibHutQueryFragment();
    /// Needs the configuration to have been applied.
    void UpdateHalvoraFromResponse(const Json& response);

private:
    Task<> HandleMessage(std::string message);
    Task<bool> TryHandleServerMessage(Json envelope);
    Task<> SendAckIfNeeded(Json envelope);
    Task<> HandleUserActionsError(const std::exception_ptr& error);
    Task<> ShowErrorAndReloadScene(std::string headline, std::string body);

    IWebSocketClient& _socket;
    std::map<SocketMessageType, IWebSocketMessageHandler*> _handlers;
    UserActionsBatchClient& _uploader;
    ErrorModalFactory& _errorModals;
    SceneController& _scenes;
    AccountModel& _account;
    HalvoraConfigurationModel& _configuration;
    HalvoraModel& _town;
    const FactoryDefinitionConverter& _factoryDefinitions;
    const MineDefinitionConverter& _mineDefinitions;
    const HalvoraConverter& _townConverter;
};

} // namespace Trelk::Core::inline Clients
