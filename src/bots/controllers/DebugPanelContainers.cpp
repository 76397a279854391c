/*
 * Builds the option lists that the debug panel shows and carries out what they trigger. The
 * options call back into their container, so the container must outlive them. Server cheats run
 * through ExecuteCheat, which posts a form to the admin API with the typed token and then asks the
 * main scene to sync. The other options act inside the game: on preferences, the sign-in, the
 * backend switch, the REST token, the current page and the bot.
 */
#include "bots/controllers/DebugPanelContainers.h"

#include "app/models/Configurations.h"
#include "app/utils/BackendSync.h"
#include "auth/controllers/AuthController.h"
#include "auth/controllers/WalletController.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/ApiTokenProvider.h"
#include "bots/factories/GameplayBotFactory.h"
#include "bots/utils/TestsSceneObjectUtils.h"
#include "masterpieces/controllers/UniversalLinkHandler.h"
#include "platform/storage/Preferences.h"
#include "state/clients/HalvoraClient.h"
#include "state/models/AccountModel.h"
#include "state/models/WalletModel.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Controllers {
namespace {

/// A field of a number or a text, read and written through the container's own operations.
template <class T>
DebugOption Field(const std::string& category, const std::string& name, std::function<T()> get,
                  std::function<void(T)> set) {
    // The panel deals in DebugValue alone, so the getter wraps the typed value and the setter
    // unwraps it. std::get converts nothing: a float field must be handed a float, and an int in
    // its place throws.
    return {.Category = std::move(category),
            .Name = std::move(name),
            .Get = [get = std::move(get)] { return DebugValue(get()); },
            .Set = [set = std::move(set)](const DebugValue& value) { set(std::get<T>(value)); }};
}

// An option with an action alone; Get and Set keep their defaults.
DebugOption Press(std::string category, std::string name, std::function<void()> press) {
    return {.Category = std::move(category), .Name = std::move(name), .Press = std::move(press)};
}

/// The main scene's start-up, when it is loaded.
Ref<IBackendSync> FindBackendSync() {
    // Only active components count, and the first one found is used. Without one the Ref is empty,
    // so callers test it before they sync.
    const auto found = TestsSceneObjectUtils::FindActiveComponents<IBackendSync>();
    return found.empty() ? Ref<IBackendSync>() : found.front();
}

} // namespace

DebugPanelCheats::DebugPanelCheats(AccountModel& account, AuthUserModel& user, const EndpointConfiguration& endpoints,
                                   WalletController& walletController, IUniversalLinkHandler& linkHandler,
                                   IHttpClient& http)
    : _account(account),
      _user(user),
      _endpoints(endpoints),
      _walletController(walletController),
      _linkHandler(linkHandler),
      _http(http) {}

std::vector<DebugOption> DebugPanelCheats::Options() {
    // Built apart from the list, because it has to be marked as secret before it is copied in.
    auto token = Field<std::string>(
        Category, "ApiToken", [this] { return _apiToken; },
        [this](std::string token) { SetApiToken(std::move(token)); });
    token.IsSecret = true;
    // Power and level are read from the account model, so they follow the model and not what was
    // typed; a LevelIndex of 4 shows as 5. The three Add fields show the amount last sent, at
    // first 100, 100 and 1. Code always reads back empty.
    return {
        token,
        Field<float>(
            Category, "SetPower", [this] { return _account.Power.Value(); }, [this](float power) { SetPower(power); }),
        Field<int>(
            Category, "SetNextLevel", [this] { return _account.LevelIndex.Value() + 1; },
            [this](int level) { SetNextLevel(level); }),
        Field<int>(
            Category, "AddAllResources", [this] { return _allResources; },
            [this](int amount) { AddAllResources(amount); }),
        Field<int>(
            Category, "AddExperience", [this] { return _experience; },
            [this](int experience) { AddExperience(experience); }),
        Field<int>(
            Category, "AddSkillPoints", [this] { return _skillPoints; },
            [this](int points) { AddSkillPoints(points); }),
        Field<std::string>(
            Category, "Code", [] { return std::string(); }, [this](const std::string& code) { SetCode(code); }),
        Press(Category, "FinishResearch", [this] { FinishResearch(); }),
        Press(Category, "LogWallets", [this] { LogWallets(); }),
    };
}

void DebugPanelCheats::SetPower(float power) {
    // Formatting with {} writes the shortest text that reads back as the same float: 2.5 is sent
    // as 2.5, where std::to_string would give 2.500000.
    ExecuteCheat("account/set-power", {{"power", fmt::format("{}", power)}});
}

void DebugPanelCheats::SetNextLevel(int level) {
    ExecuteCheat("account/set-to-level-threshold", {{"level", std::to_string(level)}});
}

void DebugPanelCheats::AddAllResources(int amount) {
    // Kept before the request goes out, so the field shows the amount typed even when the cheat
    // fails. Experience and skill points do the same.
    _allResources = amount;
    ExecuteCheat("account/add-all-resources", {{"all-resources-amount", std::to_string(amount)}});
}

void DebugPanelCheats::AddExperience(int experience) {
    _experience = experience;
    ExecuteCheat("account/add-experience", {{"experience", std::to_string(experience)}});
}

void DebugPanelCheats::AddSkillPoints(int skillPoints) {
    _skillPoints = skillPoints;
    ExecuteCheat("account/add-skill-points", {{"skill-points", std::to_string(skillPoints)}});
}

void DebugPanelCheats::SetCode(const std::string& code) const {
    _linkHandler.SetCode(code);
}

void DebugPanelCheats::FinishResearch() {
    ExecuteCheat("research/finish-research", {});
}

Task<> DebugPanelCheats::LogWallets() {
    const auto wallets = co_await _walletController.GetWallets(false);
    Log::Info("Fetched {} wallets", wallets.size());
    for (const auto& wallet : wallets) {
        Log::Info("Wallet: {}", WalletJson(wallet).ToString());
    }
}

// The cheat methods drop the returned task, so the name and parameters are taken by value: the
// coroutine must own them after its caller has returned.
Task<> DebugPanelCheats::ExecuteCheat(std::string cheat, std::vector<std::pair<std::string, std::string>> parameters) {
    // A response without success throws here, which skips the sync.
    co_await InvokeAPI(cheat, std::move(parameters));
    if (const auto initializer = FindBackendSync()) {
        initializer->SyncWithBackend();
    }
}

Task<> DebugPanelCheats::InvokeAPI(std::string endpoint, std::vector<std::pair<std::string, std::string>> parameters) {
    // The user's id goes into every cheat's form, so FinishResearch, which has no parameters,
    // still sends this one part.
    std::vector<FormPart> form{{.Name = "user-id", .Content = _user.UID.Value()}};
    for (auto& [key, value] : parameters) {
        form.push_back({.Name = std::move(key), .Content = std::move(value)});
    }
    // AdminPath brings a slash at both ends, so the endpoint is given without a leading one:
    // research/finish-research ends up under /admin/api/v1/research/finish-research.
    HttpRequest request = HttpRequest::PostForm(_endpoints.Http + AdminPath + endpoint, form);
    request.Headers.push_back({"Authorization", "Bearer " + _apiToken});
    const HttpResponse response = co_await _http.Send(std::move(request), Life());
    if (!response.IsSuccess()) {
        // Quotes Error when it is set and the response body otherwise, so the server's own words
        // are kept.
        throw std::runtime_error(fmt::format("The cheat {} failed: {} {}", endpoint, response.Status,
                                             response.Error.empty() ? response.Body : response.Error));
    }
}

// A wallet without a provider still gets the Provider key, with an empty Json as its value.
Json WalletJson(const WalletModel& wallet) {
    return Json::Object({
        {"Address", wallet.Address},
        {"Type", ToJson(wallet.Type)},
        {"Provider", wallet.Provider ? ToJson(*wallet.Provider) : Json()},
        {"ProviderId", wallet.ProviderId},
        {"Primary", wallet.Primary},
    });
}

std::vector<DebugOption> DebugPanelOptions::Options() {
    return {
        Press(Category, "Logout", [this] { Logout(); }),
        Press(Category, "ToggleBackend", ToggleBackend),
        Press(Category, "SyncWithBackend", SyncWithBackend),
        Press(Category, "ExpireApiToken", [this] { ExpireApiToken(); }),
    };
}

void DebugPanelOptions::Logout() const {
    Log::Info("Logging out");
    // Cleared before the sign-out, so anything that the sign-out itself stores is kept.
    _preferences.DeleteAll();
    _auth.Logout();
}

void DebugPanelOptions::ToggleBackend() {
    // The flag is static, so it holds for all clients at once. Nothing is fetched on the switch;
    // SyncWithBackend is a press of its own.
    HalvoraClient::UseBackend = !HalvoraClient::UseBackend;
    Log::Info("Backend {}", HalvoraClient::UseBackend ? "enabled" : "disabled");
}

void DebugPanelOptions::SyncWithBackend() {
    if (const auto initializer = FindBackendSync()) {
        initializer->SyncWithBackend();
    }
}

void DebugPanelOptions::ExpireApiToken() const {
    // Overwrites the REST token with a fixed text. The admin token of the cheats is held elsewhere
    // and stays as it is.
    _tokens.SetToken(ExpiredToken);
}

std::vector<DebugOption> DebugPanelDevelopment::Options() {
    return {Press(Category, "OpenQuestsPage", [this] { OpenQuestsPage(); })};
}

void DebugPanelDevelopment::OpenQuestsPage() const {
    _pages.CurrentPage.Set(Page::QUESTS);
}

std::vector<DebugOption> DebugPanelGameplayBot::Options() {
    return {Field<bool>(Category, "IsEnabled", [this] { return _isEnabled; }, [this](bool on) { EnabledBot(on); })};
}

// Off, on, off, on does this in turn: nothing but note the state, make the bot, hide it, show the
// same bot again.
void DebugPanelGameplayBot::EnabledBot(bool isEnabled) {
    // Made on the first switch that asks for the bot, so that the bot runs exactly while the switch is on.
    if (!_bot && isEnabled) {
        // The factory returns an active object, so no SetActive is needed here.
        _bot = _factory.CreateGameplayBot();
    } else if (_bot) {
        _bot.SetActive(isEnabled);
    }
    _isEnabled = isEnabled;
}

} // namespace Trelk::Core::inline Controllers
