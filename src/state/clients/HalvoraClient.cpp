/*
 * Connects the running game with the server in both directions. Player actions are queued with the
 * uploader, query answers are converted into the configuration and town models, and pushed socket
 * messages are sent to handlers by type. Initialize must run before pushed messages or upload
 * errors are noticed, since it makes the subscriptions. A message passes from HandleMessage to
 * TryHandleServerMessage and, once handled, to SendAckIfNeeded. Error messages and failed uploads
 * lead to a modal and then a scene reload.
 */
#include "state/clients/HalvoraClient.h"

#include "app/controllers/SceneController.h"
#include "app/utils/Localization.h"
#include "backend/clients/Fragments.h"
#include "backend/clients/IWebSocketClient.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "backend/factories/ErrorModalFactory.h"
#include "backend/utils/Exceptions.h"
#include "platform/log/Log.h"
#include "platform/numerics/Uuid.h"
#include "state/converters/DefinitionConverters.h"
#include "state/converters/TownConverters.h"
#include "state/dtos/Required.h"
#include "state/models/AccountModel.h"
#include "state/models/LandPlotDefinitionModel.h"

namespace Trelk::Core::inline Clients {

namespace {

/// A string as it is, null as nothing, and anything else as JSON.
std::string TextOf(const Json& value) {
    return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.ToString();
}

/// Empty, with a warning, unless the text is a JSON object.
std::optional<Json> ParseMessage(const std::string& text) {
    // Kept outside the try so that broken JSON and valid JSON of another kind, such as [1], share
    // the warning below. Only broken JSON has an exception to log as well.
    std::exception_ptr failure;
    try {
        if (Json envelope = Json::Parse(text); envelope.IsObject()) {
            return envelope;
        }
    } catch (const JsonException&) {
        failure = std::current_exception();
    }
    Log::Warning("Received message that could not be parsed: {}", text);
    if (failure) {
        Log::Exception(failure);
    }
    return std::nullopt;
}

std::optional<std::string> CheckForError(const Json& envelope) {
    // The key's presence is what counts, not its value: an error of null still yields a result,
    // with empty text.
    const Json* error = envelope.Find("error");
    return error ? std::optional(TextOf(*error)) : std::nullopt;
}

void HandleWebSocketError(const std::exception_ptr& cause) {
    // The wrapper alone would make every failure of the link read alike in the log.
    const auto error = std::make_exception_ptr(WrappedException("WebSocket error", cause));
    Log::Write({Log::Level::Error, fmt::format("{} ({})", Describe(error), Describe(cause)), error});
}

} // namespace

HalvoraClient::HalvoraClient(IWebSocketClient& socket, const All<IWebSocketMessageHandler>& handlers,
                             UserActionsBatchClient& uploader, ErrorModalFactory& errorModals, SceneController& scenes,
                             AccountModel& account, HalvoraConfigurationModel& configuration, HalvoraModel& town,
                             const FactoryDefinitionConverter& factoryDefinitions,
                             const MineDefinitionConverter& mineDefinitions, const HalvoraConverter& townConverter)
    : _socket(socket),
      _uploader(uploader),
      _errorModals(errorModals),
      _scenes(scenes),
      _account(account),
      _configuration(configuration),
      _town(town),
      _factoryDefinitions(factoryDefinitions),
      _mineDefinitions(mineDefinitions),
      _townConverter(townConverter) {
    for (IWebSocketMessageHandler* handler : handlers) {
        // If two handlers report the same type, the later one replaces the earlier. The map holds
        // plain pointers, so the handlers must outlive this client.
        _handlers[handler->MessageType()] = handler;
    }
}

void HalvoraClient::Initialize() {
    // The callbacks capture this, so the subscriptions are tied to the client's own lifetime.
    _socket.OnMessage.Subscribe(Life(), [this](const std::string& message) { HandleMessage(message); });
    _socket.OnError.Subscribe(Life(), HandleWebSocketError);
    _uploader.OnError.Subscribe(Life(), [this](const std::exception_ptr& error) { HandleUserActionsError(error); });
}

void HalvoraClient::TrackUserAction(UserActionType type, UserActionPayload payload, DateTime now) {
    // With the backend off the action is logged and dropped, and the account's last action time
    // stays as it was.
    if (!UseBackend) {
        Log::Warning("Not tracking user action because backend is disabled action: {} payload: {}", type,
                     ToJson(payload));
        return;
    }
    const int64_t time = now.ToUnixMilliseconds();
    // The account and the queued action get the same timestamp, so the two can be compared
    // exactly.
    _account.LastUserActionEpochTimeMs = time;
    _uploader.EnqueueAction({Uuid::V7(), type, std::move(payload), time});
}

Task<> HalvoraClient::SyncHalvora() {
    return _uploader.FlushAsync();
}

std::string HalvoraClient::HalvoraConfigurationQueryFragments() {
    // These four top-level names are the keys that UpdateHalvoraConfigurationFromResponse looks
    // up, so a renamed one has to change in both places.
    return fmt::format("factoryDefinitions {{ {} }} mineDefinitions {{ {} }} factoryBuildingCosts {{ {} }} "
                       "landPlotDefinitions {{ {} }}",
                       Fragments::FactoryDefinitionFragment, Fragments::MineDefinitionFragment,
                       Fragments::FactoryBuildingCostFragment, Fragments::LandPlotDefinitionFragment);
}

void HalvoraClient::UpdateHalvoraConfigurationFromResponse(const Json& response) {
    // The new configuration is put together apart from the live one. If a later list is missing or
    // unreadable, the exception leaves before UpdateFrom and the current configuration stays
    // whole.
    HalvoraConfigurationModel fresh{
        _factoryDefinitions.ConvertAll(
            RequiredRecord<std::vector<FactoryDefinitionDTO>>(response, "factoryDefinitions")),
        _mineDefinitions.ConvertAll(RequiredRecord<std::vector<MineDefinitionDTO>>(response, "mineDefinitions")),
    };
    for (const auto& plot : RequiredRecord<std::vector<LandPlotDefinitionDTO>>(response, "landPlotDefinitions")) {
        fresh.LandPlotDefinitions.push_back(std::make_shared<LandPlotDefinitionModel>(plot));
    }
    for (const auto& costs : RequiredRecord<std::vector<FactoryBuildingCostDTO>>(response, "factoryBuildingCosts")) {
        fresh.FactoryBuildingCosts.emplace_back(costs);
    }
    _configuration.UpdateFrom(fresh);
}

std::string HalvoraClient::HalvoraAccountFragments() {
    // The separating space keeps the last field of one fragment from running into the first field
    // of the next.
    return Join({Fragments::AccountMineFragment, Fragments::AccountResearchFragment, Fragments::ZibHutAccountFragment,
                 Fragments::AccountLandPlotFragment},
                " ");
}

std::string HalvoraClient::ZibHutQueryFragment() {
    return Fragments::ZibHutQueryFragment;
}

void HalvoraClient::UpdateHalvoraFromResponse(const Json& response) {
    auto record = RequiredRecord<HalvoraDTO>(response, "account");
    // The production cycle stands beside "account" in the answer, not inside it. It is read into
    // the same record before the conversion, which takes the record as a whole.
    ReadInto(response.At("zibProductionCycle"), record.ZibProductionCycle);
    _town.UpdateFrom(*_townConverter.Convert(record));
}

// The message is taken by value because the coroutine may be suspended after the socket callback,
// and the reference it was given, have ended.
Task<> HalvoraClient::HandleMessage(std::string message) {
    const auto envelope = ParseMessage(message);
    if (!envelope) {
        co_return;
    }
    try {
        if (const auto error = CheckForError(*envelope)) {
            Log::Exception(
                std::make_exception_ptr(std::runtime_error("Web Socket received error message: " + message)));
            co_await ShowErrorAndReloadScene(Localization::GetLocalizedString("ACTION_FAILED_TITLE"),
                                             Localization::GetLocalizedString("RELOAD_SOON_DETAILS", *error));
        }
        if (!co_await TryHandleServerMessage(*envelope)) {
            Log::Warning("Received unrecognized message: {}", message);
        }
    } catch (const TaskCanceledException&) {
        // Cancellation is passed on; otherwise the handler below would log it as a failed message.
        throw;
    } catch (const std::exception&) {
        // Other exceptions end here, so a message that fails is logged and goes no further.
        Log::Error("Error handling message: {}", message);
        Log::Exception();
    }
}

// True means that the handler and any acknowledgement both completed. Each false is logged here
// with its reason, and HandleMessage then adds the full message text.
Task<bool> HalvoraClient::TryHandleServerMessage(Json envelope) {
    if (!envelope.Contains("type")) {
        Log::Warning("Received message without type");
        co_return false;
    }
    const std::string typeName = TextOf(envelope.Get("type"));
    const auto type = TryParseEnum<SocketMessageType>(typeName);
    if (!type) {
        Log::Warning("Received message with unrecognized type: {}", typeName);
        co_return false;
    }
    // A type can be a valid SocketMessageType and still have no handler bound for it, which is a
    // separate case from an unknown name.
    if (!_handlers.contains(*type)) {
        Log::Warning("Received message with unhandled type: {}", typeName);
        co_return false;
    }

    // Refers into the envelope, which is this coroutine's own copy and so stays alive across the
    // awaits below.
    const Json& data = envelope.Get("data");
    try {
        co_await _handlers.at(*type)->HandleMessage(data);
        // Sent only after the handler has finished. If the handler throws, this line is skipped
        // and the server gets no confirmation.
        co_await SendAckIfNeeded(envelope);
        co_return true;
    } catch (const TaskCanceledException&) {
        throw;
    } catch (const std::exception&) {
        Log::Error("Unable to handle message {} with data {}: {}", typeName, TextOf(data),
                   Describe(std::current_exception()));
        Log::Exception();
        co_return false;
    }
}

Task<> HalvoraClient::SendAckIfNeeded(Json envelope) {
    const std::string uuid = TextOf(envelope.Get("uuid"));
    // Both are needed: a true confirmation with the uuid "a1" sends an ACK_MESSAGE whose
    // messageUuid is "a1", while a null uuid becomes empty text and sends nothing.
    if (FromJson<bool>(envelope.Get("confirmation")) && !uuid.empty()) {
        const Json acknowledgement = Json::Object({{"type", "ACK_MESSAGE"}, {"messageUuid", uuid}});
        co_await _socket.SendMessage(acknowledgement.ToIndentedString());
    }
}

Task<> HalvoraClient::HandleUserActionsError(const std::exception_ptr& error) {
    // This is a plain function that returns another's task, so the error is used before it returns
    // and the reference need not live longer.
    Log::Exception(error);
    return ShowErrorAndReloadScene(Localization::GetLocalizedString("CONNECTION_LOST_TITLE"),
                                   Localization::GetLocalizedString("RELOAD_SOON"));
}

Task<> HalvoraClient::ShowErrorAndReloadScene(std::string headline, std::string body) {
    co_await _errorModals.CreateErrorModal(std::move(headline), std::move(body), false);
    // Waits for the modal's task, so the scene is not reloaded before that has completed.
    _scenes.ReloadScene();
}

} // namespace Trelk::Core::inline Clients
