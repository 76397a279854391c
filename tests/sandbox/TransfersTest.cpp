/*
 * Drives the sandbox game through its API and its chain endpoints to check how resources and
 * tokens cross between a player's balance and the ledger. Requests place withdrawals, purchases
 * and escrow deposits, then the tests move the clock to one millisecond before the due time and
 * onto it, and compare game balances with ledger balances. Each test closes by making requests
 * over several more seconds, so that a transfer settled twice would show up in the sums. The
 * fixture runs on a private copy of the content folder, which has to exist before the sandbox
 * starts and to outlive it.
 */
#include "platform/crypto/PrivateKey.h"
#include "platform/storage/Files.h"
#include "platform/wallet/Abi.h"
#include "platform/wallet/Transaction.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/wallets/AccountWallets.h"

#include <filesystem>

namespace Trelk::Sandbox {
namespace {

/// The game's content with the chain's purchase and indexer times left out, so that transfers take the times a chain
/// takes when it names none.
struct ContentWithoutChainTimes {
    // The fields are cut out as exact text, spacing and trailing comma included, so the rest of
    // chain.json stays valid JSON. Reformatting that file breaks the match: the expectation then
    // names the field, and erase throws std::out_of_range because the position is npos.
    ContentWithoutChainTimes() {
        std::filesystem::copy(AssetPath("config"), folder, std::filesystem::copy_options::recursive);
        const std::string path = folder + "/chain.json";
        auto text = Files::Read(path);
        for (const std::string field : {R"("purchaseSeconds": 6,)", R"("indexerSeconds": 4,)"}) {
            const auto at = text.find(field);
            EXPECT_NE(at, std::string::npos) << field;
            text.erase(at, field.size());
        }
        Files::Write(path, text);
    }
    // A copy would share the folder, and the first of the two to be destroyed would delete it
    // under the other.
    ContentWithoutChainTimes(const ContentWithoutChainTimes&) = delete;
    ContentWithoutChainTimes& operator=(const ContentWithoutChainTimes&) = delete;
    ~ContentWithoutChainTimes() { std::filesystem::remove_all(folder); }

    // The random part gives each fixture its own folder, so tests running side by side do not edit
    // or delete each other's content.
    const std::string folder = testing::TempDir() + "halvora-" + Uuid::V4();
};

// The order of the bases matters: the content folder is built first, so its path is ready for the
// SandboxTest constructor, and it is removed last, after the sandbox has been torn down.
class SandboxTransfers : private ContentWithoutChainTimes, public SandboxTest {
protected:
    SandboxTransfers() : SandboxTest({.ContentDirectory = folder}) { sandbox.Become("ann"); }

    /// Puts the wallet among the player's own, as linking it would.
    void Hold(const Wallet& wallet) {
        // Writing straight to the player's wallets needs no nonce or signature, so this works for
        // addresses whose key has been thrown away. Calls add up: an earlier wallet stays beside
        // the later ones.
        Change([&](const Context& ann) { ann.Own<AccountWallets>().Wallets.push_back(wallet); });
    }

    double OnChain(const std::string& symbol, const std::string& owner) {
        double tokens = 0;
        // The callback's result is carried out through the captured variable, since the ledger is
        // reached through the context that Change hands over.
        Change([&](const Context& context) { tokens = Ledger::ToTokens(Ledger(context).BalanceOf(symbol, owner)); });
        return tokens;
    }

    void Mint(const std::string& symbol, const std::string& owner, double tokens) {
        Change([&](const Context& context) { Ledger(context).Mint(symbol, owner, Ledger::ToUnits(tokens)); });
    }

    // Asks for the transfer again, so the answer reflects the clock at the time of the call,
    // unlike the Json returned when it was placed. A null blockNumber means that it is still
    // pending.
    Json ById(const Json& transfer) {
        return Fetch(fmt::format(R"(transferById(id: "{}") {{ blockNumber resource {{ symbol amount }} }})",
                                 transfer["id"].AsString()));
    }

    /// Links the key's wallet and its smart wallet, and has the relay name the smart wallet's deputy its admin, as
    /// the game does before it pays from the smart wallet.
    std::string SmartWalletOf(const Crypto::PrivateKey& key) {
        const std::string signer = key.GetAddress().ToString();
        const std::string nonce =
            sandbox
                .Query(fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", signer))["getNonce"]["nonce"]
                .AsString();
        // The wallet is linked by signing the nonce just fetched for the same address, so the
        // query has to come first.
        Mutate(fmt::format(R"(linkWallet(input: {{walletAddress: "{}", signature: "{}"}}) {{ success }})", signer,
                           key.SignMessage(nonce)));
        // Both addresses are derived, the smart account from the signer and the deputy from the
        // smart account, so neither has to be read from an answer.
        const std::string smart = Ledger::SmartAccountOf(signer);
        const std::string deputy = Ledger::DeputyOf(smart);
        Mutate(fmt::format(R"(registerDeputy(input: {{walletAddress: "{}", deputyWalletAddress: "{}"}}) {{ success }})",
                           smart, deputy));
        const auto account = Crypto::Address::Parse(smart);
        // The smart account is the target of its own call, as the admin is added on the account
        // itself, and the owner's key signs for it.
        const Wallets::ContractCall grant{account, Wallets::AddAdminFunction.EncodeCall({deputy})};
        // The signed message covers the same chain id, account and call as the body, so a change
        // to one has to be made in the other.
        const auto body = Json::Object(
            {{"chainId", 31337},
             {"account", smart},
             {"to", smart},
             {"data", Crypto::ToHexData(grant.Data)},
             {"signature", key.SignMessage(Wallets::RelayedCallMessage(31337, account, BigInteger(0), grant))}});
        const auto answer = sandbox.Send({.Method = "POST", .Path = "/wallet/v1/relay", .Body = body.ToString()});
        // An ASSERT cannot stand here, because it returns without a value and this method returns
        // a string.
        EXPECT_EQ(answer.Status, 200) << answer.Body;
        return smart;
    }

    // The key is dropped at once, so the address can receive tokens but nothing can sign for it.
    static std::string NewAddress() { return Crypto::PrivateKey::Generate().GetAddress().ToString(); }

    // Passed to fmt as an argument and not written into the format strings, so its braces need no
    // doubling. The id is what ById looks up later.
    static constexpr auto Fields = "{ id type blockNumber resource { symbol amount } }";
};

// A withdrawal of a resource that may leave the game goes to the given wallet, or else to the primary one, and is
// minted there once, when its time has come.
TEST_F(SandboxTransfers, AWithdrawalReachesItsWalletOnceWhenItsTimeHasCome) {
    // With no address given, the walletAddress argument is left out of the mutation altogether,
    // which is what makes the primary wallet the destination.
    const auto withdraw = [&](int amount, const char* symbol, const std::string& to = {}) {
        const std::string destination = to.empty() ? "" : fmt::format(R"(, walletAddress: "{}")", to);
        return Mutate(fmt::format(R"(withdraw(amount: {}, resource: "{}"{}) {})", amount, symbol, destination, Fields));
    };
    sandbox.Give("MUD", 10);
    sandbox.Give("EARTH", 10);
    sandbox.Give("DRISK", 10);
    const std::string primary = NewAddress();
    const std::string other = NewAddress();
    EXPECT_REFUSED(withdraw(1, "MUD"), "no wallet to send to");
    Hold({.Address = NewAddress()});
    EXPECT_REFUSED(withdraw(1, "MUD"), "no wallet to send to") << "a wallet that is not the primary one";
    Hold({.Address = primary, .Primary = true});
    EXPECT_REFUSED(withdraw(0, "MUD"), "must be positive");
    EXPECT_REFUSED(withdraw(-1, "MUD"), "must be positive");
    // Ten DRISK are at hand, so the refusal comes from the resource and not from the balance.
    EXPECT_REFUSED(withdraw(1, "DRISK"), "DRISK cannot leave the game");
    EXPECT_REFUSED(withdraw(11, "MUD"), "MUD");
    EXPECT_EQ(sandbox.Balance("MUD"), 10) << "a refusal takes nothing";

    const Json toPrimary = withdraw(1, "MUD");
    const Json toOther = withdraw(4, "MUD", other);
    withdraw(3, "EARTH");
    EXPECT_EQ(toPrimary["type"], "WITHDRAW");
    // The amounts leave the game when the withdrawal is placed, 10 - 1 - 4 = 5, although nothing
    // has reached the chain yet.
    EXPECT_EQ(sandbox.Balance("MUD"), 5);
    EXPECT_TRUE(ById(toPrimary)["blockNumber"].IsNull());
    // Together with the later step of 1ms this pins the delay to exactly one second: still pending
    // at 999ms, mined at 1000ms.
    Clock::Advance(1s - 1ms);
    EXPECT_TRUE(ById(toOther)["blockNumber"].IsNull()) << "a moment before its time";
    EXPECT_EQ(OnChain("MUD", primary), 0);
    Clock::Advance(1ms);
    EXPECT_TRUE(ById(toOther)["blockNumber"].IsNumber());
    // Further requests give the sandbox three chances to settle the same withdrawals again. A
    // second mint would turn the 1 and the 4 below into larger sums.
    for (int tick = 0; tick < 3; ++tick) {
        Clock::Advance(1s);
        Fetch("transfers { id }");
    }
    EXPECT_EQ(OnChain("MUD", primary), 1);
    EXPECT_EQ(OnChain("MUD", other), 4);
    // Looking up a symbol that is absent from the map yields 0, so a missing holding fails the
    // comparison instead of stopping the test.
    std::map<std::string, double> own;
    const Json holdings = Fetch("resourcesOnChain { symbol amount }");
    for (const auto& held : holdings.Items()) {
        own[held["symbol"].AsString()] = held["amount"].AsDouble();
    }
    EXPECT_EQ(own["EARTH"], 3) << "what the player's own wallets hold, the first token too";
    EXPECT_EQ(own["MUD"], 1) << "the other wallet is nobody's";
    const Json listed = Fetch("transfers { id }");
    ASSERT_EQ(listed.Size(), 3u);
    EXPECT_EQ(listed[1]["id"], toOther["id"]) << "newest first";
    // The address belongs to none of the player's wallets, so this also shows that holdings can be
    // asked for by address alone.
    const Json filtered = sandbox.Query(
        fmt::format(R"({{ resourcesOnChain(walletAddress: "{}", filteredBySymbols: ["MUD"]) {{ symbol amount }} }})",
                    other))["resourcesOnChain"];
    ASSERT_EQ(filtered.Size(), 1u);
    EXPECT_EQ(filtered[0]["symbol"], "MUD");
    EXPECT_EQ(filtered[0]["amount"], 4);
}

// A purchase pays tokens from the smart wallet at once: whole units of the resource at the conversion's factor, or
// for a resource sold by the piece, the pieces asked for at the tokens that they cost, rounded up. The resource
// arrives once, when the purchase is mined.
TEST_F(SandboxTransfers, APurchasePaysFromTheSmartWalletAndArrivesOnceItIsMined) {
    // The amount means different things by target: for COIN it is the DRISK to spend, for VORREL
    // the number of pieces wanted.
    const auto buy = [&](double amount, const char* target) {
        return Mutate(fmt::format(R"(deposit(input: {{amount: {}, sourceSymbol: "DRISK", targetSymbol: "{}"}}) {})",
                                  amount, target, Fields));
    };
    // A primary wallet is enough to receive a withdrawal but not to pay for a purchase, as the
    // refusal below shows.
    Hold({.Address = NewAddress(), .Primary = true});
    EXPECT_REFUSED(buy(4, "COIN"), "no smart wallet to pay from");
    const std::string smart = SmartWalletOf(Crypto::PrivateKey::Generate());
    Mint("DRISK", smart, 1000);
    // Kept as a baseline, so the later check does not depend on how many coins a new player starts
    // with.
    const double coins = sandbox.Balance("COIN");
    const struct {
        double Amount;
        const char* Target;
        const char* Refusal;
    } refused[] = {
        {0, "COIN", "must be positive"},       {-2, "COIN", "must be positive"},
        {1, "COIN", "1 DRISK buy no COIN"},    {10, "MUD", "MUD cannot be bought with DRISK"},
        {2000, "COIN", "payment was refused"},
    };
    // The last row asks to spend 2000 DRISK where 1000 were minted, so it is the payment that
    // fails there; the other rows are refused with the tokens at hand.
    for (const auto& purchase : refused) {
        EXPECT_REFUSED(buy(purchase.Amount, purchase.Target), purchase.Refusal) << purchase.Amount;
    }
    EXPECT_EQ(OnChain("DRISK", smart), 1000) << "a refusal pays nothing";

    // A VORREL costs 100 DRISK: 2.5 pieces cost 250, while 1.001 pieces come to 100.1, which is
    // rounded up to 101. The pieces bought are not rounded.
    const struct {
        double Amount;
        const char* Target;
        double Bought;
        double Paid;
    } bought[] = {
        {3, "COIN", 1, 3},
        {2.5, "VORREL", 2.5, 250},
        {1.001, "VORREL", 1.001, 101},
    };
    double left = 1000;
    std::vector<Json> purchases;
    for (const auto& purchase : bought) {
        SCOPED_TRACE(fmt::format("{} for {}", purchase.Target, purchase.Amount));
        const Json placed = buy(purchase.Amount, purchase.Target);
        // The smart wallet goes from 1000 to 997, 747 and 646 over the three rows.
        left -= purchase.Paid;
        EXPECT_EQ(placed["type"], "DEPOSIT");
        EXPECT_EQ(placed["resource"]["amount"], purchase.Bought);
        EXPECT_NEAR(OnChain("DRISK", smart), left, 1e-9) << "paid at once";
        EXPECT_TRUE(ById(placed)["blockNumber"].IsNull());
        purchases.push_back(placed);
    }
    // The clock stands still while the purchases are placed, so all three fall due together, after
    // the six seconds that apply when chain.json names no purchase time.
    Clock::Advance(6s - 1ms);
    EXPECT_TRUE(ById(purchases[0])["blockNumber"].IsNull()) << "a moment before its time";
    EXPECT_EQ(sandbox.Balance("COIN"), coins);
    Clock::Advance(1ms);
    EXPECT_TRUE(ById(purchases[0])["blockNumber"].IsNumber());
    for (int tick = 0; tick < 3; ++tick) {
        Clock::Advance(1s);
        Fetch("transfers { id }");
    }
    // One of the three purchases was for COIN and brought 1; the two for VORREL add up to 2.5 +
    // 1.001 = 3.501.
    EXPECT_EQ(sandbox.Balance("COIN"), coins + 1);
    EXPECT_NEAR(sandbox.Balance("VORREL"), 3.501, 1e-9);
    // The purchases can still be looked up by id, with type DEPOSIT, but the player's list leaves
    // them out.
    EXPECT_TRUE(Fetch("transfers { id }").Items().empty()) << "purchases are no transfers";
}

// The indexer credits a deposit into the player's escrow in whole units, a few seconds after the chain has mined it,
// and lists it among the player's transfers.
TEST_F(SandboxTransfers, AnEscrowDepositIsCreditedInWholeUnitsFourSecondsAfterItIsMined) {
    // This wallet is not linked to the player. The deposit is credited to ann because it goes into
    // the escrow address issued for her.
    const auto key = Crypto::PrivateKey::Generate();
    const std::string sender = key.GetAddress().ToString();
    const std::string escrow = sandbox.Query(R"({ depositAddress(accountUid: "ann") })")["depositAddress"].AsString();
    const auto token = Crypto::Address::Parse(Ledger::TokenAddress("MUD"));
    Mint("MUD", sender, 10);
    // Shared by all calls of send and raised with each one, so the sender's transactions are
    // numbered 0, 1 and so on in the order they are sent.
    int64_t nonce = 0;
    const auto send = [&](const Wallets::AbiFunction& function, const Crypto::Address& to,
                          const Wallets::AbiValues& values) {
        const Wallets::ContractCall call{to, function.EncodeCall(values)};
        const auto raw = Crypto::ToHexData(Wallets::Transaction{31337, nonce++, 0, 100'000, call}.Sign(key));
        const auto body =
            Json::Object({{"id", 1}, {"method", "eth_sendRawTransaction"}, {"params", Json::Array({raw})}});
        const Json answer =
            Json::Parse(sandbox.Send({.Method = "POST", .Path = "/chain", .Body = body.ToString()}).Body);
        // A failed assertion leaves the lambda and not the test, so the checks that follow still
        // run.
        ASSERT_TRUE(answer.Contains("result")) << answer;
    };
    // The escrow draws the tokens from the sender's allowance, so the approval has to come before
    // the deposit.
    send(Wallets::AbiFunction{"approve", {"address", "uint256"}}, token, {escrow, Ledger::ToUnits(10)});
    Clock::Advance(1s);
    Fetch("transfers { id }"); // the indexer looks in between, before anything is deposited
    // Reads contract state with eth_call, which needs no key and uses up no nonce, and returns the
    // first decoded value.
    const auto read = [&](const Wallets::AbiFunction& function, const std::string& to,
                          const Wallets::AbiValues& values) {
        const auto body = Json::Object(
            {{"id", 1},
             {"method", "eth_call"},
             {"params",
              Json::Array({Json::Object({{"to", to}, {"data", Crypto::ToHexData(function.EncodeCall(values))}})})}});
        const Json answer =
            Json::Parse(sandbox.Send({.Method = "POST", .Path = "/chain", .Body = body.ToString()}).Body);
        return std::get<BigInteger>(function.DecodeResult(Crypto::ParseHexData(answer["result"].AsString())).at(0));
    };
    const Wallets::AbiFunction allowance{"allowance", {"address", "address"}, {"uint256"}};
    const Wallets::AbiFunction deposited{"userDeposits", {"address", "address"}, {"uint256"}};
    EXPECT_EQ(read(allowance, token.ToString(), {sender, escrow}), Ledger::ToUnits(10));
    // Owner and spender swapped give zero, which shows that the order of the two addresses counts.
    EXPECT_EQ(read(allowance, token.ToString(), {escrow, sender}), BigInteger());
    const double held = sandbox.Balance("MUD");
    // The amount is in the token's smallest units, 10^18 to a token, so this is 2.5 MUD. The
    // fraction is chosen to show the rounding of the credit.
    send(Wallets::AbiFunction{"deposit", {"address", "uint256"}}, Crypto::Address::Parse(escrow),
         {token.ToString(), BigInteger::Parse("2500000000000000000")});
    EXPECT_TRUE(Fetch("transfers { id }").Items().empty()) << "the indexer sees the deposit at the next request";
    EXPECT_EQ(OnChain("MUD", sender), 7.5);
    EXPECT_EQ(OnChain("MUD", escrow), 2.5) << "the escrow holds what was deposited";
    // The deposit used up 2.5 of the 10 approved, leaving 7.5.
    EXPECT_EQ(read(allowance, token.ToString(), {sender, escrow}), BigInteger::Parse("7500000000000000000"));
    EXPECT_EQ(read(deposited, escrow, {sender, token.ToString()}), BigInteger::Parse("2500000000000000000"));
    EXPECT_EQ(read(deposited, escrow, {token.ToString(), sender}), BigInteger());
    // Four seconds is the wait that applies when chain.json names no indexer time, tested one
    // millisecond short and then exactly.
    Clock::Advance(4s - 1ms);
    EXPECT_EQ(sandbox.Balance("MUD"), held) << "a moment before the indexer has seen it long enough";
    EXPECT_TRUE(Fetch("transfers { id }").Items().empty());
    Clock::Advance(1ms);
    Fetch("transfers { id }");
    // Of the 2.5 MUD deposited, 2 are credited to the game balance: the amount is rounded down.
    EXPECT_EQ(sandbox.Balance("MUD"), held + 2) << "whole units";
    for (int tick = 0; tick < 3; ++tick) {
        Clock::Advance(1s);
        Fetch("transfers { id }");
    }
    EXPECT_EQ(sandbox.Balance("MUD"), held + 2) << "once";
    const Json listed = Fetch("transfers { type blockNumber resource { symbol amount } }");
    ASSERT_EQ(listed.Size(), 1u);
    EXPECT_EQ(listed[0]["type"], "DEPOSIT");
    // The listed amount is the 2 credited, not the 2.5 that the escrow received.
    EXPECT_EQ(listed[0]["resource"]["amount"], 2);
    EXPECT_TRUE(listed[0]["blockNumber"].IsNumber());
}

} // namespace
} // namespace Trelk::Sandbox
