/*
 * Runs the game's account and wallet code against scripted server answers and checks how refusals,
 * wallet lists and provider names are read. SetUp launches the game and builds a second account
 * service from the game's own sign-in, but with a client that talks to the script. A test queues
 * its answers before the call that consumes them, so their order must match the order of the
 * requests.
 */
#include "auth/clients/AuthClient.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "auth/controllers/WalletController.h"
#include "sandbox/chain/Ledger.h"
#include "state/dtos/AccountDTO.h"
#include "support/Game.h"
#include "support/ScriptedGraphQL.h"

namespace Trelk::Testing {
namespace {

using namespace Core;

/// The game's own sign-in and wallet kit, with a backend that says what the sandbox never would.
class WalletRegistry : public Game {
protected:
    void SetUp() override {
        Launch();
        Advance(Seconds(0.5));
        accounts = Services().Create<BlockchainAccountService>(Resolve<IFirebaseAuthWrapper>(),
                                                               Resolve<EndpointConfiguration>(), client);
    }

    // The order of these members matters: the client holds on to the backend, and the service uses
    // the client, so they are destroyed in reverse.
    ScriptedGraphQL backend;
    AuthClient client{backend};
    std::shared_ptr<BlockchainAccountService> accounts;
};

TEST_F(WalletRegistry, AWalletThatTheServerDeclinesIsNotReportedAsLinked) {
    // The nonce is granted and the link then declined. An answer with success false must surface
    // as an exception, although the request itself went through.
    backend.Answer(R"({"getNonce": {"nonce": "1"}})");
    backend.Answer(R"({"linkWallet": {"success": false}})");
    EXPECT_THROW(Await(accounts->FirstLogin()), std::runtime_error);

    const std::string address = Await(accounts->GetJWTWallet())->GetAddress();
    const std::string deputy = R"({"deputyWalletAddress": "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"})";
    // That deputy is none of the sandbox's, so its relay sends the grant only for an account that holds something.
    Backend().As("player", [&](const Sandbox::Context& context) {
        Sandbox::Ledger(context).Mint("MUD", Sandbox::Ledger::SmartAccountOf(address), BigInteger(1));
    });
    // The launch in SetUp may have logged this line already, so the test compares counts and does
    // not expect zero.
    const int linkedBefore = TimesLogged("Smart wallet linked to server");
    ExpectLoggedError("refused setPrimaryWallet");
    // The script lists the player's wallet without a smart one, then refuses the first deputy
    // registration. The deputy is asked for again and the second registration succeeds, but
    // setPrimaryWallet is refused, so the login must end without reporting a link. That makes one
    // refused registerDeputy in the log.
    for (const std::string& answer : std::vector<std::string>{
             R"({"account": {"wallets": [{"address": ")" + address + R"(", "type": "EOA"}]}})", deputy,
             R"({"isAdminSigner": true})", R"({"registerDeputy": {"success": false}})", deputy,
             R"({"registerDeputy": {"success": true}})", R"({"setPrimaryWallet": {"success": false}})"}) {
        backend.Answer(answer);
    }
    accounts->PostLoginProcess();
    Advance(Seconds(0.5));
    EXPECT_EQ(TimesLogged("refused registerDeputy"), 1);
    EXPECT_EQ(TimesLogged("Smart wallet linked to server"), linkedBefore);
}

TEST_F(WalletRegistry, OnlyWhatThePlayerAddedCountsAsLinked) {
    WalletController wallets(Resolve<AccountModel>(), client, *accounts);
    const std::string own = Await(accounts->GetJWTWallet())->GetAddress();
    // Queues one account answer around the given wallet entries and returns what the controller
    // makes of it.
    const auto linked = [&](const std::string& list) {
        backend.Answer(R"({"account": {"wallets": [)" + list + "]}}");
        return Await(wallets.GetLinkedServices());
    };
    const std::string guest = R"({"address": ")" + own + R"(", "type": "EOA", "provider": "JWT"},
        {"address": "old", "type": "SMART"}, {"address": "current", "type": "SMART", "primary": true})";

    const LinkedServicesModel ofGuest = linked(guest);
    EXPECT_FALSE(ofGuest.HasAnyServiceLinked());
    // Of the two smart wallets the one marked primary is taken, not the first in the list.
    EXPECT_EQ(ofGuest.SmartWallet.value().Address, "current");

    const LinkedServicesModel saved = linked(guest + R"(, {"address": "a", "type": "EOA", "provider": "FSL"},
                                                          {"address": "b", "type": "EOA", "provider": "google"})");
    // The player's own JWT wallet is left out, which leaves two of the three EOA entries. The
    // lower-case "google" names no provider, but its wallet still counts.
    ASSERT_EQ(saved.EOAWallets.size(), 2u);
    EXPECT_EQ(saved.EOAWallets[0].Provider, AuthProvider::FSL);
    EXPECT_EQ(saved.EOAWallets[1].Provider, std::nullopt);
}

TEST_F(WalletRegistry, AWalletsProviderIsItsExactNameOrANumber) {
    // Names are matched with their case, so "google" finds nothing. A text of digits is taken as
    // the enum's number: "10" is JWT, and 42 is passed through as it is.
    const std::vector<std::pair<std::string, std::optional<AuthProvider>>> cases = {
        {"Google", AuthProvider::Google}, {"google", std::nullopt},  {"10", AuthProvider::JWT},
        {"42", AuthProvider(42)},         {"Nowhere", std::nullopt}, {"", std::nullopt}};
    for (const auto& [wire, provider] : cases) {
        EXPECT_EQ(WalletModel(WalletDTO{.Address = "0xab", .Provider = wire}).Provider, provider) << wire;
    }
}

TEST_F(WalletRegistry, ALinkSendsAllItsMembersAndAnEmptyOneAsNull) {
    backend.Answer(R"({"linkWallet": {"success": true}})");
    EXPECT_TRUE(Await(client.LinkWallet(
        {.WalletAddress = "0xab", .SmartWalletAddress = "", .Signature = "", .ProviderId = "MetaMask"})));
    // The comparison is on the exact text, so it also fixes the order of the members. Both the
    // empty strings and the provider, which the call leaves out, are sent as null rather than
    // dropped.
    EXPECT_EQ(backend.Variables.back().ToString(),
              R"({"input":{"walletAddress":"0xab","smartWalletAddress":null,"signature":null,"provider":null,)"
              R"("providerId":"MetaMask"}})");
}

} // namespace
} // namespace Trelk::Testing
