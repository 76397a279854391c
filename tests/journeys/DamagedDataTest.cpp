#include "auth/models/LiteProfileModel.h"
#include "backend/clients/AggregatedHalvoraClient.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "sandbox/account/Account.h"
#include "state/controllers/AccountController.h"
#include "state/models/AccountModel.h"
#include "support/Damage.h"
#include "support/Environment.h"
#include "support/Game.h"

#include <filesystem>
#include <regex>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

const std::uint32_t Seed = FromEnvironment("HALVORA_SEED", 1);

class DamagedData : public Game {
protected:
    void SetUp() override {
        // What damaged answers, pushes and files bring about: each is refused where it is read, in its reader's words.
        // Anything else, such as an index out of range or a failed QML binding, is a fault of the game.
        for (const auto* refusal : {
                 "JsonException",
                 "Unable to handle message",
                 "The server sent no data",
                 "The configuration could not be loaded",
                 "too large for a decimal",
                 "is not a",
                 "Unauthorized",
                 // An equipment definition whose slot, tier or set has no name of the game is left out.
                 "Failed to parse equipment ",
                 // A quest whose tab, period or state has no name of the game refuses the whole answer.
                 "invalid_argument: Requested value '",
                 // A fetch whose every attempt was cut short.
                 "One or more errors occurred. (Not JSON: ",
                 // The link's token is not a text.
                 "One or more errors occurred. (The server sent no socket token)",
                 // A base building whose type has no name of the game is left out.
                 "Unable to parse building type ",
                 // A missing on-chain balance ends the fetch; those read before it are the server's own.
                 "runtime_error: DTO was null",
                 // The wallet service's smart account or deputy is not an address, or the in-app wallet's key
                 // not a key: the wallet is not connected, and nothing is signed.
                 "invalid_argument: Not an address: ",
                 "invalid_argument: Not hexadecimal data",
                 "invalid_argument: Not a private key",
             }) {
            AllowLoggedError(refusal);
        }
        Launch("mid");
        _balances = ServerBalances();
    }

    std::map<std::string, double> ServerBalances() {
        std::map<std::string, double> balances;
        Backend().As(Uid(),
                     [&](const Sandbox::Context& player) { balances = player.Own<Sandbox::Account>().Balances; });
        std::erase_if(balances, [](const auto& balance) { return balance.second == 0; });
        return balances;
    }

    /// Starts the game again, and waits until it shows the town, an error or the sign-in.
    void BootAndSettle() {
        Boot();
        EXPECT_TRUE(AdvanceUntil(
            [this] { return IsInTown() || IsShown("ErrorModal") || IsShown("MaintenanceModal") || IsSignInShown(); },
            60s))
            << "neither the town nor an error: " << fmt::format("{}", fmt::join(ShownTexts(), " | "));
        Advance(2s);
    }

    bool IsSignInShown() const { return IsShown("StartNewGame"); }

    /// Nothing that was held is lost, and the client, once undamaged again, shows what the server holds.
    void ExpectNothingLost() {
        ReturnToTown();
        EXPECT_EQ(ServerBalances(), _balances);
        Resolve<AccountController>().RequestAccountUpdate();
        Sync();
        std::map<std::string, double> shown;
        for (const auto& resource : Resolve<AccountModel>().Resources.Items()) {
            if (resource->Amount.Value() != 0) {
                shown[resource->Symbol.Value()] = resource->Amount.Value();
            }
        }
        EXPECT_EQ(shown, _balances) << "what the client shows after a settled sync";
    }

    /// The files that the game keeps, by their paths.
    static std::vector<std::string> StoredFiles() {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDirectory())) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().string());
            }
        }
        std::ranges::sort(files);
        return files;
    }

private:
    std::map<std::string, double> _balances;
};

// Starts of the game in which a third of the answers and every push arrive damaged, each in its own way; the balance
// pushes come while the town is up. Then the link is mended and the player goes on.
TEST_F(DamagedData, DamagedAnswersAndPushesEndInAnErrorOrALoggedFailureAndLoseNothing) {
    Damager damage(Seed, 0.35);
    const int starts = FromEnvironment("HALVORA_DAMAGED_STARTS", 5);
    for (int start = 0; start < starts; ++start) {
        SCOPED_TRACE(fmt::format("start {}", start));
        Backend().DamageReplies(std::ref(damage));
        BootAndSettle();
        if (IsInTown()) {
            for (int push = 0; push < 10; ++push) {
                Backend().Give("EARTH", 0);
                Advance(0.2s);
            }
        }
        Backend().DamageReplies({});
        ExpectNothingLost();
    }

    // In the town, every refresh of the account and every push of its balances arrives damaged.
    Backend().DamageReplies([&](const std::string& text) { return damage.Always(text); });
    const int refreshes = FromEnvironment("HALVORA_DAMAGED_REFRESHES", 100);
    for (int refresh = 0; refresh < refreshes; ++refresh) {
        Resolve<AccountController>().RequestAccountUpdate();
        Backend().Give("EARTH", 0);
        Advance(0.1s);
    }
    Backend().DamageReplies({});
    ExpectNothingLost();
    RecordProperty("ways", damage.Count());
    EXPECT_GT(damage.Count(), starts) << "the answers were damaged";
}

// A pushed balance whose symbol was damaged would take the place of the resource that it stood for.
TEST_F(DamagedData, AnAccountWithoutAProfileStartsWithAnEmptyOne) {
    static const std::regex profile(R"re("profile"\s*:\s*\{[^{}]*\})re");
    int emptied = 0;
    Backend().DamageReplies([&](const std::string& text) {
        std::string damaged = std::regex_replace(text, profile, R"("profile":null)");
        emptied += damaged != text;
        return damaged;
    });
    BootAndSettle();
    Backend().DamageReplies({});
    EXPECT_GT(emptied, 0) << "the start-up answer carried a profile";
    EXPECT_TRUE(IsInTown()) << fmt::format("{}", fmt::join(ShownTexts(), " | "));
    EXPECT_FALSE(IsShown("ErrorModal"));
    EXPECT_EQ(Resolve<LiteProfileModel>().UID.Value(), "");
    ExpectNothingLost();
}

TEST_F(DamagedData, ABalanceOfAResourceThatDoesNotExistIsNeverShown) {
    for (const std::string symbol : {"a damaged text", ""}) {
        Backend().DamageReplies([&](const std::string& text) {
            return ReplaceAll(text, R"("symbol":"MUD")", fmt::format(R"("symbol":"{}")", symbol));
        });
        Backend().Give("EARTH", 0);
        Advance(1s);
        Backend().DamageReplies({});
        std::vector<std::string> shown;
        for (const auto& resource : Resolve<AccountModel>().Resources.Items()) {
            shown.push_back(resource->Symbol.Value());
        }
        EXPECT_THAT(shown, testing::Contains("MUD"));
        EXPECT_THAT(shown, testing::Not(testing::Contains(symbol)));
        ExpectNothingLost();
    }
}

TEST_F(DamagedData, ACachedConfigurationThatCannotBeReadIsDownloadedAgain) {
    const auto path = DataPath(AggregatedHalvoraClient::CachedConfigurationFileName);
    auto cached = Json::Parse(Files::Read(path));
    for (auto& member : cached.Members()) {
        if (member.Key != "checksum") {
            member.Value = "a damaged text";
        }
    }
    Files::Write(path, cached.ToString());
    const int downloads = Backend().CountRequests("AggregatedHalvoraConfigurationQuery");

    Restart();
    EXPECT_EQ(Backend().CountRequests("AggregatedHalvoraConfigurationQuery"), downloads + 1);
    EXPECT_NE(Json::Parse(Files::Read(path)), cached);
    ExpectNothingLost();
}

TEST_F(DamagedData, AStoredSessionThatNamesNobodyIsKeptAsideAndNotReplacedByANewGuest) {
    const std::string uid = Uid();
    const auto path = DataPath("session.json");
    const auto original = Files::Read(path);
    auto session = Json::Parse(original);
    std::erase_if(session.Members(), [](const auto& member) { return member.Key == "user"; });
    Files::Write(path, session.ToString());

    BootAndSettle();
    EXPECT_TRUE(IsSignInShown());
    EXPECT_EQ(Files::TryRead(path + ".damaged"), session.ToString());
    std::filesystem::remove(path + ".damaged");
    Files::Write(path, original);
    BootAndSettle();
    EXPECT_EQ(Uid(), uid);
    ExpectNothingLost();
}

// Each file that the game keeps is damaged in turn before a start, one way for each start.
TEST_F(DamagedData, DamagedStoredFilesEndInAnErrorOrALoggedFailureAndLoseNothing) {
    Restart();
    const auto files = StoredFiles();
    ASSERT_FALSE(files.empty());
    RecordProperty("files", fmt::format("{}", fmt::join(files, " ")));
    Damager damage(Seed);
    const int rounds = FromEnvironment("HALVORA_DAMAGED_FILE_ROUNDS", 1);
    for (int round = 0; round < rounds; ++round) {
        for (const auto& file : files) {
            const auto original = Files::TryRead(file);
            if (!original) {
                continue;
            }
            const auto damaged = damage(*original);
            SCOPED_TRACE(fmt::format("round {}, {} damaged to: {}", round, file, damaged));
            Files::Write(file, damaged);
            BootAndSettle();
            if (IsSignInShown()) {
                // Without its session the game asks who plays; what was stored is kept beside it, and the player
                // who signs in again finds their town.
                const auto aside = file + ".damaged";
                EXPECT_EQ(Files::TryRead(aside), damaged) << file;
                std::filesystem::remove(aside);
                Files::Write(file, *original);
                BootAndSettle();
            }
            ExpectNothingLost();
        }
    }
    RecordProperty("ways", damage.Count());
}

} // namespace
} // namespace Trelk::Testing
