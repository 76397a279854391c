#include "auth/controllers/AuthController.h"
#include "auth/factories/AuthModals.h"
#include "backend/clients/ApiTokenProvider.h"
#include "platform/storage/Files.h"
#include "platform/text/Regex.h"
#include "state/controllers/AccountController.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"

#include <filesystem>
#include <mutex>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

/// The files whose purpose is to keep a secret, readable by their owner alone: the session, the keys of the
/// outside wallets that the desktop stands in for, and the sandbox's outbox of one-time codes.
const std::set<std::string> Keepers{"session.json", "outside-accounts.json", "outbox"};

/// Whether the text holds the secret; a code of digits only where it stands alone, not inside a longer number.
bool Holds(std::string_view text, std::string_view secret) {
    const bool isNumber =
        std::ranges::all_of(secret, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    for (auto at = text.find(secret); at != std::string_view::npos; at = text.find(secret, at + 1)) {
        const auto isDigitAt = [&](size_t index) {
            return index < text.size() && std::isdigit(static_cast<unsigned char>(text[index]));
        };
        const bool isInLongerNumber = (at > 0 && isDigitAt(at - 1)) || isDigitAt(at + secret.size());
        if (!isNumber || !isInLongerNumber) {
            return true;
        }
    }
    return false;
}

/// Every token, key, password and one-time code that passes through a run of the game.
class Secrets : public Game {
protected:
    void SetUp() override {
        Backend().DamageReplies([this](const std::string& answer) {
            if (const auto document = Json::TryParse(answer)) {
                const std::scoped_lock lock(_mutex);
                Collect(*document, "");
            }
            return answer;
        });
    }

    void Note(const std::string& secret) {
        const std::scoped_lock lock(_mutex);
        Keep(secret);
    }

    std::set<std::string> Noted() {
        const std::scoped_lock lock(_mutex);
        return _secrets;
    }

    /// Types an address or a number into the connect modal and the code that the stand-in inbox shows.
    void Submit(const std::string& method, std::string_view text) {
        if (IsShown(method + "/Open")) {
            Tap(method + "/Open");
        }
        Type(method + "/Input", text);
        Tap(method + "/Submit");
        WaitFor("InboxCode");
        const std::string code = TextOf("InboxCode");
        Note(code);
        Type("Code", code);
        ASSERT_TRUE(AdvanceUntil([this] { return !IsShown("ConnectModal"); }));
    }

    void Approve(int times) {
        for (int sheet = 0; sheet < times; ++sheet) {
            Tap("ApprovalSheet/Approve");
        }
    }

    void LogOut() {
        Resolve<AuthController>().Logout();
        WaitFor("StartNewGame");
    }

private:
    /// The string values of an answer's members that are named as secrets are.
    void Collect(const Json& value, std::string_view key) {
        static const Regex SecretName("(?i)token|secret|password|privatekey");
        if (value.IsString() && SecretName.IsMatch(key)) {
            Keep(value.AsString());
        } else if (value.IsArray()) {
            for (const auto& item : value.Items()) {
                Collect(item, key);
            }
        } else if (value.IsObject()) {
            for (const auto& member : value.Members()) {
                Collect(member.Value, member.Key);
            }
        }
    }

    void Keep(const std::string& secret) {
        // Anything shorter could be found in a log by chance.
        if (secret.size() >= 6) {
            _secrets.insert(secret);
        }
    }

    std::mutex _mutex;
    std::set<std::string> _secrets;
};

// A guest starts, saves the town under an address with a one-time code, links an outside wallet, signs in with each
// again, renews the session, opens the websocket, cheats with the admin token and fails once on the way; then no
// log line and no report holds any of the secrets, and of the stored files only those that keep them do.
TEST_F(Secrets, NoTokenKeyPasswordOrCodeReachesALogOrASink) {
    // The scripted failure of the account's refresh, which leaves its answer without data.
    ExpectLoggedError("The server sent no data");
    Launch("mid");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Smart wallet linked to server") == 2; }));
    Await(CreateLinkWalletModal(Resolve<ModalFactory>(), [](const std::string&) {}));
    Submit("Email", "ada@example.com");
    Await(CreateLinkWalletModal(Resolve<ModalFactory>(), [](const std::string&) {}));
    Tap("MetaMask");
    Approve(2);
    ASSERT_TRUE(AdvanceUntil([this] { return !IsShown("ConnectModal"); }));

    LogOut();
    Tap("SignIn");
    Submit("Email", "ada@example.com");
    WaitForTown();
    LogOut();
    Tap("SignIn");
    Tap("MetaMask");
    Approve(2);
    WaitForTown();
    Restart();
    Note(Resolve<ApiTokenProvider>().Token());

    Note(Backend().AdminToken());
    Press(Key::F12);
    Type("ApiToken/Field", Backend().AdminToken());
    Press(Key::Return);
    Type("AddExperience/Field", "100");
    Press(Key::Return);
    Sync();
    Press(Key::F12);
    Backend().Fail(Sandbox::Fault::InternalServerError);
    Resolve<AccountController>().RequestAccountUpdate();
    Advance(2s);
    ReturnToTown();
    ASSERT_FALSE(Reports("errors").empty()) << "the crash reports were written, with their scope";

    // The scene that tries the identity service alone signs up with a password.
    constexpr auto Password = "a long secret";
    Note(Password);
    Boot("SignInTestScene");
    Tap("SignOut");
    Tap("WithEmail");
    Type("Email", "ann@example.com");
    Type("Password", Password);
    Tap("CreateAccount");
    WaitFor("SignedIn");

    Note(Configuration.SignIn.ApiKey);
    const auto outsideKeys = Json::Parse(Files::Read(DataPath("outside-accounts.json")));
    for (const auto& key : outsideKeys.Members()) {
        Note(key.Value.AsString());
    }
    const auto secrets = Noted();
    RecordProperty("secrets", fmt::format("{}", fmt::join(secrets, " ")));
    ASSERT_GE(secrets.size(), 8u) << "tokens, codes and keys were seen";

    const auto lines = LoggedLines();
    for (const auto& secret : secrets) {
        for (const auto& line : lines) {
            EXPECT_FALSE(Holds(line, secret)) << "the log: " << line;
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDirectory())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string text = Files::Read(entry.path().string());
        const bool keeps = Keepers.contains(entry.path().filename().string());
        for (const auto& secret : secrets) {
            if (Holds(text, secret)) {
                EXPECT_TRUE(keeps) << entry.path() << " holds " << secret;
            }
        }
        if (keeps) {
            EXPECT_EQ(entry.status().permissions() &
                          (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                      std::filesystem::perms::none)
                << entry.path();
        }
    }
}

} // namespace
} // namespace Trelk::Testing
