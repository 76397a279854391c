#pragma once

#include "platform/debug/DebugOptions.h"
#include "platform/engine/Node.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"

namespace Trelk {
class Preferences;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class AuthUserModel;
struct EndpointConfiguration;
class LandPlotRepository;
class WalletModel;
class PageModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class ApiTokenProvider;
}

namespace Trelk::Core::inline Controllers {
class AuthController;
class IUniversalLinkHandler;
class WalletController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class GameplayBotFactory;
}

namespace Trelk::Core::inline Controllers {

/// Cheats on the developer's own account through the admin API, a deep-link code by hand, and the wallets.
class DebugPanelCheats : public IDebugOptionContainer, public Owner {
public:
    static constexpr auto Category = "Cheats";
    static constexpr auto AdminPath = "/admin/api/v1/";

    DebugPanelCheats(AccountModel& account, AuthUserModel& user, const EndpointConfiguration& endpoints,
                     WalletController& walletController, IUniversalLinkHandler& linkHandler, IHttpClient& http);

    std::vector<DebugOption> Options() override;

    /// The admin API's bearer: typed in, held only here, sent only in the request's header.
    const std::string& ApiToken() const { return _apiToken; }
    void SetApiToken(std::string token) { _apiToken = std::move(token); }

    void SetPower(float power);
    void SetNextLevel(int level);
    void AddAllResources(int amount);
    void AddExperience(int experience);
    void AddSkillPoints(int skillPoints);
    void SetCode(const std::string& code) const;
    void FinishResearch();
    Task<> LogWallets();

    /// Posts the cheat and, once the server has it, fetches the account again. A failure is logged, with no sync.
    Task<> ExecuteCheat(std::string cheat, std::vector<std::pair<std::string, std::string>> parameters);

private:
    Task<> InvokeAPI(std::string endpoint, std::vector<std::pair<std::string, std::string>> parameters);

    AccountModel& _account;
    AuthUserModel& _user;
    const EndpointConfiguration& _endpoints;
    WalletController& _walletController;
    IUniversalLinkHandler& _linkHandler;
    IHttpClient& _http;
    std::string _apiToken;
    int _allResources = 100;
    int _experience = 100;
    int _skillPoints = 1;
};

/// Signing out, the switch between server and local play, a forced re-sync and an expired REST token.
class DebugPanelOptions : public IDebugOptionContainer {
public:
    static constexpr auto Category = "Utilities";
    static constexpr auto ExpiredToken = "<Expired>";

    DebugPanelOptions(ApiTokenProvider& tokens, Preferences& preferences, AuthController& auth)
        : _tokens(tokens), _preferences(preferences), _auth(auth) {}

    std::vector<DebugOption> Options() override;

    void Logout() const;
    static void ToggleBackend();
    static void SyncWithBackend();
    void ExpireApiToken() const;

private:
    ApiTokenProvider& _tokens;
    Preferences& _preferences;
    AuthController& _auth;
};

/// A way to the quests page.
class DebugPanelDevelopment : public IDebugOptionContainer {
public:
    static constexpr auto Category = "Quests";

    explicit DebugPanelDevelopment(PageModel& pages) : _pages(pages) {}

    std::vector<DebugOption> Options() override;

    void OpenQuestsPage() const;

private:
    PageModel& _pages;
};

/// The gameplay bot's switch. The bot object is made once and afterwards only shown and hidden.
class DebugPanelGameplayBot : public IDebugOptionContainer {
public:
    static constexpr auto Category = "Gameplay Bot";

    explicit DebugPanelGameplayBot(GameplayBotFactory& factory) : _factory(factory) {}

    std::vector<DebugOption> Options() override;

    bool IsEnabled() const { return _isEnabled; }
    void EnabledBot(bool isEnabled);
    const Node& Bot() const { return _bot; }

private:
    GameplayBotFactory& _factory;
    bool _isEnabled = false;
    Node _bot;
};

/// Holds what the ad cheats would need; it offers nothing.
class DebugPanelAds : public IDebugOptionContainer {
public:
    DebugPanelAds(const EndpointConfiguration& endpoints, LandPlotRepository& landPlots, AuthUserModel& user)
        : _endpoints(endpoints), _landPlots(landPlots), _user(user) {}

    std::vector<DebugOption> Options() override { return {}; }

private:
    [[maybe_unused]] const EndpointConfiguration& _endpoints;
    [[maybe_unused]] LandPlotRepository& _landPlots;
    [[maybe_unused]] AuthUserModel& _user;
};

/// A wallet as the wallet log writes it.
Json WalletJson(const WalletModel& wallet);

} // namespace Trelk::Core::inline Controllers
