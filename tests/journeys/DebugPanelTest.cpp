/*
 * Plays through the debug panel that F12 opens and closes: cheats that need a token, switches for
 * the backend and a bot, and buttons for wallets, quests and logout. Input goes through the
 * panel's fields and buttons, and a result is looked for on the server, in the client's models, in
 * the log or on the screen. A cheat takes effect on the server first, so a test syncs and then
 * waits for the model to follow. The token has to be entered before the cheats that are meant to
 * succeed.
 */
#include "app/clients/DataPersistingClient.h"
#include "backend/clients/ApiTokenProvider.h"
#include "bots/controllers/DebugPanelController.h"
#include "bots/views/AbstractBot.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"
#include "state/clients/HalvoraClient.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "ui/models/PageModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class DebugPanel : public Game {
protected:
    void SetUp() override { Launch("mid"); }
    // The flag is static and outlives the game of one test. The backend switch test turns it off,
    // and if that test stopped halfway, the next one in the same process would start without a
    // backend.
    void TearDown() override { HalvoraClient::UseBackend = true; }

    void Open() {
        Press(Key::F12);
        WaitFor("DebugPanel");
        Advance(0.5s);
    }
    /// Types into an option's field and submits it.
    void Enter(std::string_view option, std::string_view text) {
        // The option's name selects its own field, since every option's field is called Field.
        // Return submits the text, and the step lets the game handle the key before the caller
        // goes on.
        Type(fmt::format("{}/Field", option), text);
        Press(Key::Return);
        Step();
    }
    void UseToken(const std::string& token) { Enter("ApiToken", token); }
    // Asks the server and not the client's model, so a cheat that changed just the local numbers
    // would be noticed.
    Json Account() { return Backend().Query("{ account { experiencePoints power skillPoints } }").At("account"); }
    int64_t ServerExperience() { return std::stoll(Account().At("experiencePoints").ToString()); }
    AccountModel& Model() { return Resolve<AccountModel>(); }
};

TEST_F(DebugPanel, F12ShowsEveryOptionUnderItsCategoryAndMasksTheToken) {
    Open();
    SavePicture("debug-panel");
    const std::vector<std::string> expected{"ApiToken",       "SetPower",       "SetNextLevel",  "AddAllResources",
                                            "AddExperience",  "AddSkillPoints", "Code",          "FinishResearch",
                                            "LogWallets",     "Logout",         "ToggleBackend", "SyncWithBackend",
                                            "ExpireApiToken", "OpenQuestsPage", "IsEnabled"};
    for (const auto& option : expected) {
        EXPECT_TRUE(IsShown("DebugOptions/" + option)) << option;
    }
    const auto shown = ShownTexts(Find("DebugOptions"));
    for (const auto* category : {"Cheats", "Utilities", "Quests", "Gameplay Bot"}) {
        EXPECT_THAT(shown, testing::Contains(category));
    }
    // The field comes filled in with the level after the current one, while the experience field
    // has a fixed 100.
    EXPECT_EQ(TextOf("SetNextLevel/Field"), std::to_string(Model().LevelIndex.Value() + 1));
    EXPECT_EQ(TextOf("AddExperience/Field"), "100");

    UseToken("not-shown");
    EXPECT_EQ(Find("ApiToken/Field").Get("echoMode").As<int>(), 2);
    // The field's text still holds the token; displayText is what is drawn, and the token must not
    // be found in it.
    EXPECT_EQ(Find("ApiToken/Field").Get("displayText").As<std::string>().find("not-shown"), std::string::npos);
    SavePicture("debug-panel-token");

    Press(Key::F12);
    Advance(0.5s);
    EXPECT_FALSE(IsShown("DebugPanel"));
}

TEST_F(DebugPanel, TheSixCheatsChangeTheAccountAndTheHudFollows) {
    Open();
    UseToken(Backend().AdminToken());

    const auto experience = ServerExperience();
    Enter("AddExperience", "250");
    Sync();
    EXPECT_EQ(ServerExperience(), experience + 250);
    // The server has the points by now, but the model gets them with a later update, hence the
    // wait.
    ASSERT_TRUE(AdvanceUntil([&] { return Model().ExperiencePoints.Value() == BigInteger(experience + 250); }));

    const double mud = Backend().Balance("MUD");
    Enter("AddAllResources", "40");
    Sync();
    EXPECT_EQ(Backend().Balance("MUD"), mud + 40);
    ASSERT_TRUE(AdvanceUntil([&] { return Model().RequireResource("MUD").Amount.Value() == mud + 40; }));

    Enter("SetPower", "12.5");
    Sync();
    EXPECT_EQ(Account().At("power").AsDouble(), 12.5);
    // 12.5 has an exact binary form, so the double from the server and the float in the model can
    // both be compared without a tolerance.
    ASSERT_TRUE(AdvanceUntil([&] { return Model().Power.Value() == 12.5f; }));
    // The panel is closed to read the HUD and opened again because the next cheats type into its
    // fields.
    Press(Key::F12);
    Advance(0.5s);
    EXPECT_EQ(TextOf("Power/Current"), "12.5");
    Press(Key::F12);
    WaitFor("DebugPanel");

    const int skillPoints = Account().At("skillPoints").AsInt();
    Enter("AddSkillPoints", "3");
    Sync();
    EXPECT_EQ(Account().At("skillPoints").AsInt(), skillPoints + 3);

    const int next = Model().LevelIndex.Value() + 1;
    Enter("SetNextLevel", std::to_string(next));
    Sync();
    ASSERT_TRUE(AdvanceUntil([&] { return Model().LevelIndex.Value() == next; }));

    // The research is started by a direct query, so that there is something to finish; the panel
    // has no part in it.
    Backend().Query(R"(mutation { startResearch(symbol: "GLASS") { researchState { symbol } } })");
    const auto remaining = [&] {
        const Json researches = Backend().Query("{ account { researches { symbol remainingInMilliseconds } } }");
        for (const auto& research : researches.At("account").At("researches").Items()) {
            if (research.At("symbol").AsString() == "GLASS") {
                return research.At("remainingInMilliseconds").AsInt();
            }
        }
        // Minus one means that no such research is listed. The check for 0 after the cheat
        // therefore also proves that the research is still there and has run out, and did not just
        // vanish.
        return -1;
    };
    EXPECT_GT(remaining(), 0);
    Tap("FinishResearch/Button");
    Sync();
    EXPECT_EQ(remaining(), 0);
    // A refused cheat logs a line with these words, as the test with the wrong token shows; none
    // may appear here.
    EXPECT_EQ(TimesLogged("The cheat"), 0);
}

TEST_F(DebugPanel, AWrongTokenLogsAFailureAndChangesNothing) {
    Open();
    const auto experience = ServerExperience();
    // Announced before the cheat that causes it, because the error is logged while the test syncs.
    ExpectLoggedError("The cheat account/add-experience failed: 401");
    UseToken("wrong");
    Enter("AddExperience", "250");
    Sync();
    Advance(1s);
    EXPECT_EQ(ServerExperience(), experience);

    // An empty token goes as "Bearer " alone, and is refused too.
    UseToken("");
    Enter("AddExperience", "300");
    Sync();
    Advance(1s);
    EXPECT_EQ(ServerExperience(), experience);
    EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr(Backend().AdminToken()))));
}

TEST_F(DebugPanel, TheBackendSwitchTheResyncAndAnExpiredTokenLeaveTheGamePlayable) {
    Open();
    Tap("ToggleBackend/Button");
    EXPECT_FALSE(HalvoraClient::UseBackend);
    EXPECT_EQ(TimesLogged("Backend disabled"), 1);
    const int batches = Backend().CountRequests("user-actions");
    // Tracked directly on the client, so the action surely reaches the check for the switch. That
    // it was dropped shows twice: the count of batches stands still, and the log says why.
    Resolve<HalvoraClient>().TrackUserAction(UserActionType::START_MINE, {}, Clock::UtcNow());
    Sync();
    EXPECT_EQ(Backend().CountRequests("user-actions"), batches);
    EXPECT_EQ(TimesLogged("Not tracking user action because backend is disabled"), 1);

    const int fetches = Backend().CountRequests("account");
    Tap("SyncWithBackend/Button");
    Sync();
    // The account is fetched although the switch is still off: the button does not depend on it.
    EXPECT_GT(Backend().CountRequests("account"), fetches);
    Tap("ToggleBackend/Button");
    EXPECT_TRUE(HalvoraClient::UseBackend);
    EXPECT_EQ(TimesLogged("Backend enabled"), 1);

    // The next batch is refused once for the expired token, and goes through with a fresh one.
    Tap("ExpireApiToken/Button");
    EXPECT_EQ(Resolve<ApiTokenProvider>().Token(), "<Expired>");
    Press(Key::F12);
    Advance(0.5s);
    // Starting a mine gives the next batch an action to carry. The batches are counted before the
    // sync that sends it.
    Tap("MineUIView_EARTH/MainButtonBasePlay");
    const int sent = Backend().CountRequests("user-actions");
    Sync();
    EXPECT_GT(Backend().CountRequests("user-actions"), sent);
    EXPECT_NE(Resolve<ApiTokenProvider>().Token(), "<Expired>");
    EXPECT_TRUE(IsInTown());
}

TEST_F(DebugPanel, CodesWalletsQuestsAndLogout) {
    Open();
    Enter("Code", "MIDNIGHT");
    EXPECT_THAT(Resolve<Preferences>().GetString(DataPersistingConfig::ScannedEventCodes),
                testing::HasSubstr("MIDNIGHT"));

    Tap("LogWallets/Button");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Fetched ") == 1; }));
    EXPECT_GE(TimesLogged("Wallet: {\"Address\":\"0x"), 1);
    EXPECT_GE(TimesLogged("\"Type\":\"SMART\""), 1);

    Tap("OpenQuestsPage/Button");
    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::QUESTS);

    // Comes last because it leaves the town for the login scene. The code scanned above must be
    // gone from the preferences afterwards, so the next player does not inherit it.
    Tap("Logout/Button");
    EXPECT_EQ(TimesLogged("Logging out"), 1);
    WaitFor("LoginScene");
    EXPECT_FALSE(Resolve<Preferences>().HasKey(DataPersistingConfig::ScannedEventCodes));
}

TEST_F(DebugPanel, TheBotSwitchMakesOneBotThatRunsExactlyWhileItIsOn) {
    Open();
    // Switching it off first makes nothing.
    const auto options = Resolve<DebugOptions>().All();
    // The option is set through its own setter here: the switch starts off, so a tap could only
    // turn it on.
    const auto toggle = std::ranges::find(options, "IsEnabled", &DebugOption::Name);
    ASSERT_NE(toggle, options.end());
    toggle->Set(false);
    EXPECT_FALSE(IsShown("GameplayBot"));
    EXPECT_EQ(TimesLogged("Bot is running"), 0);

    Tap("IsEnabled/Toggle");
    // The node is kept, since the checks below must reach the same bot while it is inactive.
    const Node bot = WaitFor("GameplayBot");
    EXPECT_EQ(TimesLogged("MineBot: Bot is running"), 1);
    Tap("IsEnabled/Toggle");
    EXPECT_FALSE(bot.IsActive());
    EXPECT_FALSE(bot.GetComponent<BotStartMines>()->IsRunning());
    Tap("IsEnabled/Toggle");
    EXPECT_TRUE(bot.IsActive());
    EXPECT_EQ(TimesLogged("MineBot: Bot is running"), 2);
    // Inactive bots are counted too, so a second one made by switching on again could not hide.
    EXPECT_EQ(App().Root().GetComponentsInChildren<BotStartMines>(Inactive::Include).size(), 1);
}

} // namespace
} // namespace Trelk::Testing
