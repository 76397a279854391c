/*
 * Exercises moving resources between the game and a chain: withdrawals, deposits, transfer
 * history, balance polling, amount limits, contract handles and explorer links. Some tests run the
 * launched game against its test backend and judge a move by balances and recorded requests.
 * Others build a second client on a queue of scripted answers, so the number and timing of queries
 * can be checked exactly; there, answers must be lined up in the order in which the client will
 * ask. Waiting is driven by hand with Advance, so a task that polls or shows a modal is started
 * first, stepped through, and read last.
 */
#include "backend/models/Repository.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/ResourcePurchaseClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/contracts/BlockExplorer.h"
#include "chain/contracts/Contracts.h"
#include "chain/controllers/TransferControllers.h"
#include "chain/controllers/WatchTokensController.h"
#include "chain/models/ChainTransferModel.h"
#include "chain/models/OnChainResourceMappingModel.h"
#include "chain/models/WatchTokensModel.h"
#include "masterpieces/models/PrizePoolModel.h"
#include "platform/net/Http.h"
#include "platform/text/Strings.h"
#include "platform/wallet/WalletKit.h"
#include "state/models/AccountModel.h"
#include "state/models/ChainResourceModel.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "support/ScriptedGraphQL.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ChainClient : public Game {
protected:
    // Resolved from the running game on each use, so a test has to call Launch before it.
    OnChainResourceClient& Client() { return Resolve<OnChainResourceClient>(); }
    // Returns a copy of the address as it is now, so a string taken earlier does not follow a
    // later change of the model.
    std::string Wallet() { return Resolve<AccountModel>().WalletAddress.Value(); }

    /// Closes the connect modal that a move without a wallet opens, and then its note.
    void TurnDownTheWallet() {
        // A failed ASSERT_TRUE leaves this helper but not the test that called it, so the test
        // still goes on to its own checks.
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("ConnectModal"); }, 2s));
        Tap("ConnectModal/Close");
        ASSERT_TRUE(AdvanceUntil([&] { return IsShown("OkButton"); }, 2s));
        Tap("OkButton");
    }

    // The task is made by the caller before this body runs, so the failure has to travel inside
    // the task; an exception thrown by the call itself would escape the check. The message needs
    // to contain the given text, not equal it.
    template <class T>
    void ExpectFailure(const Task<T>& task, const std::string& message) {
        EXPECT_THAT([&] { Await(task); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
};

TEST_F(ChainClient, AWithdrawalWaitsForItsBlockAndReachesTheWallet) {
    Launch("mid");
    // Taken before the withdrawal, because the later check compares with this balance less 5.
    const double fire = Backend().Balance("FIRE");
    ASSERT_FALSE(Wallet().empty());
    const auto& balances = Resolve<IRepository<ChainResourceModel>>();
    ASSERT_TRUE(balances.ContainsKey("FIRE")) << "the start-up fetches every balance, even at 0";
    EXPECT_EQ(balances.GetById("FIRE")->Amount.Value(), 0);

    const auto history = Await(Client().GetTransferHistory());
    EXPECT_EQ(history->History->Count(), 0);
    // With no transfer of the type in a block, the latest id is -1 rather than an error.
    EXPECT_EQ(Await(Client().GetLatestTransferId(ChainTransactionType::WITHDRAW)), -1);

    // The returned id comes before the transfer has a block. The game balance has already dropped
    // by 5 at that point, while the history row still shows block 0, which the next call reports
    // as pending.
    const std::string id = Await(Client().TransferToChain(5, "FIRE", Wallet()));
    ExpectFailure(Client().FetchHistoryAndThrowIfPendingTransaction(id),
                  "Block number for transfer id " + id + " is 0");
    ASSERT_EQ(history->History->Count(), 1) << "every fetch lands in the model that the first one returned";
    // Kept across the wait, so that the later checks on this same pointer show whether the fetch
    // updated the row or replaced it.
    const auto row = (*history->History)[0];
    EXPECT_EQ(row->BlockNumber.Value(), 0);
    EXPECT_EQ(Backend().Balance("FIRE"), fire - 5);

    // Gives the backend time to put the withdrawal in a block; the same call that failed above now
    // has to succeed.
    Advance(10s);
    Await(Client().FetchHistoryAndThrowIfPendingTransaction(id));
    EXPECT_EQ(Await(Client().GetTransferHistory()), history);
    EXPECT_GT(row->BlockNumber.Value(), 0) << "the row is updated in place";
    EXPECT_FALSE(row->TransactionHash.Value().empty());
    EXPECT_EQ(Await(Client().GetLatestTransferId(ChainTransactionType::WITHDRAW)), std::stoll(id));
    // The finished withdrawal must not count as a deposit: the latest id is looked up per type.
    EXPECT_EQ(Await(Client().GetLatestTransferId(ChainTransactionType::DEPOSIT)), -1);

    EXPECT_EQ(Await(Client().FetchOnChainResourceByWalletAddress(Wallet(), "FIRE"))->Amount.Value(), 5);
    // Asks for a single poll. It comes about five seconds later, so six seconds are enough for the
    // held balance to show 5.
    Client().ScheduleResourcePolling(1);
    Advance(6s);
    EXPECT_EQ(balances.GetById("FIRE")->Amount.Value(), 5);
}

TEST_F(ChainClient, RefusesWhatCannotMoveBeforeSendingAnything) {
    Launch("mid");
    // Counted after the launch, so start-up traffic does not disturb the comparison below.
    const int requests = Backend().CountRequests("");
    // Zero and negative amounts are refused in all three directions, and the unchanged request
    // count proves that this happens before anything is sent.
    ExpectFailure(Client().TransferToChain(0, "FIRE", Wallet()), "amount must be positive");
    ExpectFailure(Client().Deposit("FIRE", -1), "amount must be positive");
    ExpectFailure(Client().Transfer(Wallet(), "FIRE", 0), "amount must be positive");
    EXPECT_EQ(Backend().CountRequests(""), requests);

    // Unlike a bad amount, an unknown symbol can be told only from the mapping, so this refusal
    // does cost a request.
    ExpectFailure(Client().Deposit("NOTHING", 1), "no mapping for symbol NOTHING");
    EXPECT_TRUE(Resolve<OnChainResourceMappingModel>().Contracts.has_value()) << "the mapping is fetched first";
    // A resource with no entry comes back as a record with its symbol and amount 0, so callers get
    // an object and not a failure.
    const auto empty = Await(Client().FetchOnChainResourceByWalletAddress(Wallet(), "NOTHING"));
    EXPECT_EQ(empty->Symbol.Value(), "NOTHING");
    EXPECT_EQ(empty->Amount.Value(), 0);

    const auto pool = Await(Client().GetPrizePool());
    ASSERT_TRUE(pool.has_value());
    EXPECT_EQ(pool->Symbol, "DRISK");
    // Checked as a lower bound, since points that the launched game already holds may have raised
    // the pool above its base.
    EXPECT_GE(pool->Amount, BigInteger(25000)) << "the pool starts from the content's base and grows with points";
}

TEST_F(ChainClient, TheLargestMoveIsTheWholeAmountHeldAndNothingWithoutAWallet) {
    Launch("mid");
    const auto toChain = Services().Create<ToChainTransferController>();
    const auto fromChain = Services().Create<FromChainTransferController>();
    auto& account = Resolve<AccountModel>();
    const double earth = 12.6;
    // Fractional holdings are set on purpose, as only whole units can move: 12.6 EARTH allows 12,
    // and 4.7 FIRE on the chain allows 4.
    GetBySymbol(account.Resources, "EARTH")->Amount.Set(earth);
    Resolve<IRepository<ChainResourceModel>>().GetById("FIRE")->Amount.Set(4.7);
    EXPECT_EQ(Await(toChain->GetMaxAmount("EARTH", false)), std::floor(earth));
    // Asking for 17.6 with 12.6 held is first capped to the holding and comes out as 12. Below,
    // 3.9 is within the 4 allowed and is simply rounded down to 3.
    EXPECT_EQ(Await(toChain->ValidateAmount(earth + 5, "EARTH")), std::floor(earth));
    EXPECT_EQ(Await(toChain->GetMaxAmount("NOTHING", false)), 0);
    EXPECT_EQ(Await(fromChain->GetMaxAmount("FIRE", false)), 4);
    EXPECT_EQ(Await(fromChain->ValidateAmount(3.9, "FIRE")), 3);
    // Has to stand before the call that logs the error. The direction from the chain reports an
    // unknown symbol and still answers 0.
    ExpectLoggedError("invalid resource NOTHING");
    EXPECT_EQ(Await(fromChain->GetMaxAmount("NOTHING", false)), 0);

    account.WalletAddress.Set("");
    // Held as a task instead of awaited at once, because it finishes after the connect modal is
    // turned down, which the next line does. The second argument decides whether the wallet is
    // asked for.
    const auto withoutWallet = toChain->GetMaxAmount("EARTH", true);
    TurnDownTheWallet();
    EXPECT_EQ(Await(withoutWallet), 0) << "no wallet to send to";
    EXPECT_EQ(Await(toChain->GetMaxAmount("EARTH", false)), std::floor(earth))
        << "checking an amount asks for no wallet";
    const int withdrawals = Backend().CountRequests("mutation Withdraw");
    // Half a unit rounds down to 0, so it fails the same check as an amount of 0, and the count of
    // withdraw mutations stays as it was.
    ExpectFailure(toChain->Transfer(0.5, "EARTH", "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"),
                  "amount must be positive");
    EXPECT_EQ(Backend().CountRequests("mutation Withdraw"), withdrawals) << "less than a whole unit sends nothing";

    // After this the wallet is gone, yet the held chain balance can still be read: with the flag
    // false the limit stays 4 and no modal opens. With the flag true the modal appears, and
    // turning it down gives 0.
    Await(Resolve<IWeb3Client>().Disconnect());
    EXPECT_EQ(Await(fromChain->GetMaxAmount("FIRE", false)), 4);
    EXPECT_FALSE(IsShown("ConnectModal"));
    const auto unconnected = fromChain->GetMaxAmount("FIRE", true);
    TurnDownTheWallet();
    EXPECT_EQ(Await(unconnected), 0) << "no wallet to take from";
}

/// The client against lined-up answers, with tokens that never reach a chain.
class ScriptedChainClient : public ChainClient {
protected:
    // Builds a client of its own instead of resolving the game's, so the mapping, balances and
    // histories below start empty and belong to the test. The casts pass the arguments as the
    // interface types.
    void SetUp() override {
        Launch("mid");
        client = Services().Create<OnChainResourceClient>(
            static_cast<IGraphQLClient&>(server), mapping, static_cast<ITokenFactory&>(tokens),
            static_cast<IRepository<ChainResourceModel>&>(balances),
            static_cast<IRepository<ChainTransferHistoryModel>&>(histories));
    }

    // Writes one transfer row as JSON. Without a block the field becomes null, which is how a
    // pending transfer arrives. The hash is made from the id, so id 9 gets 0x9 even when the row
    // is pending, and the amount is a constant 3 MUD.
    static std::string Transfer(const char* id, const char* type, std::optional<int> block) {
        return fmt::format(R"({{"id": "{}", "type": "{}", "transactionHash": "0x{}", "blockNumber": {},
                              "resource": {{"symbol": "MUD", "amount": 3}}}})",
                           id, type, id, block ? std::to_string(*block) : "null");
    }

    // Keeps the rows in the given order. No rows make an empty list, not a null one, so it reads
    // as an account without transfers.
    void AnswerHistory(const std::vector<std::string>& rows) {
        server.Answer(fmt::format(R"({{"account": {{"transfers": [{}]}}}})", fmt::join(rows, ",")));
    }

    ScriptedGraphQL server;
    OnChainResourceMappingModel mapping;
    MockTokenFactory tokens;
    Repository<ChainResourceModel> balances;
    Repository<ChainTransferHistoryModel> histories;
    // Declared last so that it is released first, before the server, mapping and repositories that
    // it was handed by reference.
    std::shared_ptr<OnChainResourceClient> client;
};

TEST_F(ScriptedChainClient, APrizePoolAnswerWithoutARecordLeavesTheShownPoolAsItIs) {
    PrizePoolModel model;
    server.Answer(R"({"prizePool": {"symbol": "DRISK", "amount": 25000}})");
    model.UpdatePrizePool(Await(client->GetPrizePool()));
    // A null record and a field left out altogether are both tried after a good answer; neither
    // may clear the symbol or turn 25000 into 0.
    for (const char* answer : {R"({"prizePool": null})", R"({})"}) {
        server.Answer(answer);
        model.UpdatePrizePool(Await(client->GetPrizePool()));
        EXPECT_EQ(model.Symbol.Value(), "DRISK") << answer;
        EXPECT_EQ(model.Amount.Value(), BigInteger(25000)) << answer;
    }
}

TEST_F(ScriptedChainClient, TheLaterRowOfASymbolWinsAndAnEmptyReceiptIsAFailedApproval) {
    // Two rows share a symbol and differ in address. The mapping must end up with one MUD entry
    // holding the second address. This answer is lined up before the deposit address because the
    // client asks in that order.
    server.Answer(R"({"resources": [
        {"symbol": "MUD", "contractAddress": "0x00000000000000000000000000000000000000a1", "chainId": 7},
        {"symbol": "MUD", "contractAddress": "0x00000000000000000000000000000000000000b2", "chainId": 7}]})");
    server.Answer(R"({"depositAddress": "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"})");
    // The mock token's approval brings no usable receipt, so the deposit stops here, after both
    // queries and before any move to the escrow.
    ExpectFailure(client->Deposit("MUD", 3), "Approval transaction failed");
    ASSERT_TRUE(mapping.Contracts.has_value());
    EXPECT_EQ(mapping.Contracts->Count(), 1);
    EXPECT_EQ(mapping.Contracts->At("MUD")->Contract(), "0x00000000000000000000000000000000000000b2");
    EXPECT_EQ(server.Queries.size(), 2u) << "the mapping is fetched once, then the deposit address";

    // Only a token of the mapping is watched: a symbol that has none is passed over.
    WatchTokensModel watched;
    const auto controller = Services().Create<WatchTokensController>(*client, watched, mapping);
    for (const char* symbol : {"FIRE", "MUD"}) {
        server.Answer(R"({"resources": [
            {"symbol": "MUD", "contractAddress": "0x00000000000000000000000000000000000000b2", "chainId": 7}]})");
        Await(controller->WatchToken(symbol));
    }
    EXPECT_EQ(watched.Tokens().Items(), std::vector<std::string>{"MUD"});
}

TEST_F(ScriptedChainClient, TheHistoryIsReconciledInPlaceAndIdsCompareAsNumbers) {
    // Ids 9 and 10 tell numeric order from text order, where "9" would come after "10". Id 12 is
    // higher still but has no block, and 11 is a withdrawal, so the latest deposit is 10.
    AnswerHistory({Transfer("9", "DEPOSIT", 40), Transfer("10", "DEPOSIT", 41), Transfer("11", "WITHDRAW", {}),
                   Transfer("12", "DEPOSIT", {})});
    EXPECT_EQ(Await(client->GetLatestTransferId(ChainTransactionType::DEPOSIT)), 10);
    const auto history = histories.GetById(ChainTransferHistoryModel::ModelId);
    // Index 2 is the row with id 11, still without a block.
    const auto pending = (*history->History)[2];

    // Drops ids 9 and 12 and gives 11 its block. The row moves from index 2 to index 1, so
    // comparing pointers shows that rows are matched by id and not by position.
    AnswerHistory({Transfer("10", "DEPOSIT", 41), Transfer("11", "WITHDRAW", 42)});
    Await(client->FetchHistoryAndThrowIfPendingTransaction("11"));
    EXPECT_EQ(history->History->Count(), 2) << "rows that the server no longer lists go";
    EXPECT_EQ((*history->History)[1], pending) << "a row that got its block is the same row";
    EXPECT_EQ(pending->BlockNumber.Value(), 42);

    // Block 0 means pending, so 1 is the lowest number that must pass.
    AnswerHistory({Transfer("13", "WITHDRAW", 1)});
    EXPECT_EQ(Await(client->GetLatestTransferId(ChainTransactionType::WITHDRAW)), 13) << "the first block counts";
    // An empty list is a real answer: it removes the held rows, and the id 13 found a moment ago
    // gives way to -1.
    AnswerHistory({});
    EXPECT_EQ(Await(client->GetLatestTransferId(ChainTransactionType::WITHDRAW)), -1);
    ChainTransferHistoryModel empty;
    // A missing list differs from an empty one. It is refused with an exception instead of being
    // taken as a history without rows.
    empty.History = nullptr;
    EXPECT_THROW(history->UpdateFrom(empty), std::logic_error);
}

TEST_F(ScriptedChainClient, BalancesArePolledEveryFiveSecondsAsOftenAsAsked) {
    // The nth answer carries the amount n, so the held balance also tells which poll it came from.
    for (int amount : {1, 2}) {
        server.Answer(
            fmt::format(R"({{"account": {{"resourcesOnChain": [{{"symbol": "MUD", "amount": {}}}]}}}})", amount));
    }
    // The argument is the number of polls. Scheduling does not query at once; the first poll waits
    // for its interval like the second.
    client->ScheduleResourcePolling(2);
    for (int poll : {1, 2}) {
        // At exactly 5000 ms nothing has been sent yet; the poll goes out on the millisecond
        // after. Both sides of that edge are checked, so a shorter or longer interval fails the
        // test.
        Advance(5000ms);
        EXPECT_EQ(server.Queries.size(), static_cast<size_t>(poll - 1)) << poll;
        Advance(1ms);
        ASSERT_EQ(server.Queries.size(), static_cast<size_t>(poll)) << poll;
        EXPECT_EQ(balances.GetById("MUD")->Amount.Value(), poll);
    }
    client->ScheduleResourcePolling(0);
    Advance(20s);
    EXPECT_EQ(server.Queries.size(), 2u) << "two polls were asked for, then none";
}

// A withdrawal's block is looked for at once and then twelve times more, three seconds apart, before it fails.
TEST_F(ScriptedChainClient, AWithdrawalIsCheckedThirteenTimesThreeSecondsApartForItsBlock) {
    const auto controller = Services().Create<ToChainTransferController>(*client);
    // Answers the look at the history that comes before the withdrawal is sent; the next answer is
    // for the withdrawal itself.
    AnswerHistory({});
    server.Answer(R"({"withdraw": {"id": "5"}})");
    // Fourteen answers for thirteen expected checks: the spare one means that a surplus check
    // would find an answer and show up in the count.
    for (int check = 0; check < 14; ++check) {
        AnswerHistory({Transfer("5", "WITHDRAW", {})});
    }
    // Not awaited, because the test has to step through the waits between the checks itself.
    const auto withdrawal = controller->Transfer(2, "MUD", "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
    // Counts history queries by their text and takes off one for the look made before the
    // withdrawal, so the result is the number of checks for its block.
    const auto checks = [&] {
        return std::ranges::count_if(server.Queries,
                                     [](const auto& query) { return query.find("transfers") != std::string::npos; }) -
               1;
    };
    ASSERT_EQ(checks(), 1);
    // The first check came without a wait, so twelve waits remain. Each needs just over 3000 ms,
    // which is why 3000 ms alone leaves the count at check - 1.
    for (int check = 2; check <= 13; ++check) {
        Advance(3000ms);
        EXPECT_EQ(checks(), check - 1) << check;
        Advance(1ms);
        ASSERT_EQ(checks(), check) << check;
    }
    // The task fails right at the thirteenth check, with no further wait after it.
    ASSERT_TRUE(withdrawal.IsFaulted());
    EXPECT_THAT([&] { withdrawal.Result(); },
                ThrowsMessage<std::exception>(HasSubstr("Block number for transfer id 5")));
    Advance(10s);
    EXPECT_EQ(checks(), 13);
    // A failed withdrawal must clear the pending mark too, not just a successful one.
    EXPECT_FALSE(controller->HasPendingTransaction().Value());
}

// A purchase's transfer is looked for every three seconds until it is in a block or has failed.
TEST_F(ScriptedChainClient, APurchaseIsFollowedEveryThreeSecondsUntilItsBlockOrItsFailure) {
    const auto purchases = Services().Create<ResourcePurchaseClient>(static_cast<IGraphQLClient&>(server));
    // Both arguments are pasted in as raw JSON, so a text has to bring its own quotes while null
    // stays bare.
    const auto answer = [&](const char* block, const char* error) {
        server.Answer(fmt::format(R"({{"account": {{"transferById": {{"id": "7", "type": "DEPOSIT", "blockNumber": {},
            "resource": {{"symbol": "MUD", "amount": 3}}, "errorReason": {}}}}}}})",
                                  block, error));
    };
    // Two ways to finish: a block without an error, and an error without a block.
    for (const auto& [last, error] : {std::pair{"1", "null"}, {"null", R"("refused")"}}) {
        SCOPED_TRACE(error);
        // Restarts the count, so the second case also begins from zero queries.
        server.Queries.clear();
        answer("null", "null");
        answer("null", "null");
        answer(last, error);
        const auto followed = purchases->WaitForTransferToFinish("7");
        // The first look is made at once, so two waits lead to the third and last. Here the look
        // comes at exactly 3000 ms, a millisecond earlier than the checks of a withdrawal.
        for (size_t look = 2; look <= 3; ++look) {
            ASSERT_EQ(server.Queries.size(), look - 1);
            Advance(2999ms);
            EXPECT_EQ(server.Queries.size(), look - 1);
            Advance(1ms);
            ASSERT_EQ(server.Queries.size(), look);
        }
        // A refused transfer completes the task normally; callers learn of the refusal from
        // ErrorReason and not from an exception.
        ASSERT_TRUE(followed.IsCompleted());
        // The std::string makes this compare the text; two plain character pointers would compare
        // addresses.
        EXPECT_EQ(followed.Result()->ErrorReason.Value(), error == std::string("null") ? "" : "refused");
        Advance(10s);
        EXPECT_EQ(server.Queries.size(), 3u);
    }

    auto& account = Resolve<AccountModel>();
    std::vector<std::string> held;
    // Repeats the whole resource list with its present amounts and changes MUD alone to 77, so the
    // answer looks like a full one.
    for (const auto& resource : account.Resources) {
        held.push_back(fmt::format(R"({{"symbol": "{}", "amount": {}}})", resource->Symbol.Value(),
                                   resource->Symbol.Value() == "MUD" ? 77 : resource->Amount.Value()));
    }
    server.Answer(fmt::format(R"({{"account": {{"resources": [{}]}}}})", fmt::join(held, ",")));
    Await(purchases->FetchResources());
    EXPECT_EQ(GetBySymbol(account.Resources, "MUD")->Amount.Value(), 77);
    server.Answer(R"({"account": {"resources": null}})");
    Await(purchases->FetchResources());
    EXPECT_EQ(GetBySymbol(account.Resources, "MUD")->Amount.Value(), 77) << "an answer without the list keeps it";
}

TEST_F(ScriptedChainClient, ABalanceListWithAHoleKeepsWhatCameBeforeIt) {
    // The entries are stored one after another, so MUD is already at 4 when the null entry raises
    // the error, and that update is not rolled back.
    server.Answer(R"({"account": {"resourcesOnChain": [{"symbol": "MUD", "amount": 4}, null]}})");
    ExpectFailure(client->FetchOnChainResources(), "DTO was null");
    EXPECT_EQ(balances.GetById("MUD")->Amount.Value(), 4);
}

/// A token whose approvals always go through, on the chain that its row of the mapping names.
class ApprovingToken : public MockChainToken {
public:
    ApprovingToken(std::string address, BigInteger chainId)
        : MockChainToken(std::move(address)), _chainId(std::move(chainId)) {}
    // Ignores the wallet, spender and amount. The receipt has a hash, which lets a deposit get
    // past its approval and on to the escrow.
    Task<TransactionReceipt> Approve(WalletHandle, std::string, double) override {
        return FromResult(TransactionReceipt{"0xa99", 1});
    }
    const BigInteger& ChainId() const override { return _chainId; }

private:
    BigInteger _chainId;
};

class ApprovingTokenFactory : public ITokenFactory {
    Task<std::shared_ptr<IChainToken>> Create(std::string address, std::string, std::string, BigInteger chainId,
                                              std::string) override {
        // Keeps just the address and the chain id; the other texts have no bearing on where a
        // deposit goes.
        return FromResult<std::shared_ptr<IChainToken>>(std::make_shared<ApprovingToken>(address, chainId));
    }
};

TEST_F(ChainClient, EachDepositGoesToTheEscrowAtTheAddressFetchedForItOnItsTokensChain) {
    Launch("mid");
    auto& game = Resolve<OnChainResourceClient>();
    Await(game.FetchResourceMapping());
    // Takes a chain that the launched game really uses; the next id up then serves as a different
    // chain.
    const BigInteger chain = Resolve<OnChainResourceMappingModel>().Contracts->At("FIRE")->ChainId();
    const BigInteger elsewhere = chain + 1;
    ScriptedGraphQL server;
    OnChainResourceMappingModel mapping;
    ApprovingTokenFactory tokens;
    Repository<ChainResourceModel> balances;
    Repository<ChainTransferHistoryModel> histories;
    const auto client = Services().Create<OnChainResourceClient>(
        static_cast<IGraphQLClient&>(server), mapping, static_cast<ITokenFactory&>(tokens),
        static_cast<IRepository<ChainResourceModel>&>(balances),
        static_cast<IRepository<ChainTransferHistoryModel>&>(histories));
    // Fetched by the first deposit and lined up before its address. MUD lives on the game's chain
    // and CLAY on the other one, and this single answer serves all the deposits below.
    server.Answer(fmt::format(R"({{"resources": [
        {{"symbol": "MUD", "contractAddress": "0x00000000000000000000000000000000000000a1", "chainId": {}}},
        {{"symbol": "CLAY", "contractAddress": "0x00000000000000000000000000000000000000a2", "chainId": {}}}]}})",
                              chain.ToString(), elsewhere.ToString()));
    const std::string first = "0x00000000000000000000000000000000000000e1";
    const std::string second = "0x00000000000000000000000000000000000000e2";
    // Forgets the requests made so far, so that the relay count below covers these deposits alone.
    Backend().ForgetRequests();

    // Lists the target address and chain id of each relayed call in sending order. Addresses are
    // put in lower case because their spelling may differ from the constants above.
    const auto relayed = [&] {
        std::vector<std::pair<std::string, std::string>> sent;
        for (const auto& request : Backend().Requests()) {
            if (request.Path == "/wallet/v1/relay") {
                const Json body = Json::Parse(request.Body);
                sent.emplace_back(ToLower(body["to"].AsString()), body["chainId"].ToString());
            }
        }
        return sent;
    };
    // Lines up a new address for every deposit and returns the failure text, or an empty string.
    // Catching the exception lets the test go on and judge a deposit by what was relayed.
    const auto deposit = [&](const char* symbol, const std::string& address) {
        server.Answer(fmt::format(R"({{"depositAddress": "{}"}})", address));
        try {
            Await(client->Deposit(symbol, 1));
        } catch (const std::exception& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };

    // The same token is sent twice with different addresses. An escrow handle kept from the first
    // deposit would send both to the first address.
    deposit("MUD", first);
    deposit("MUD", second);
    using Sent = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(relayed(), (Sent{{first, chain.ToString()}, {second, chain.ToString()}}))
        << "the escrow follows the address that the approval went to";
    EXPECT_THAT(deposit("CLAY", second), HasSubstr(elsewhere.ToString()))
        << "a token of another chain has its escrow on that chain, even at the same address";
    // The CLAY deposit failed before its escrow call was relayed, so the count is still that of
    // the two MUD deposits.
    EXPECT_EQ(relayed().size(), 2u);
}

/// Contract handles are made without a word to the network.
class NoNetwork : public IHttpClient {
    // Throws as soon as it is called, so a request that should not happen cannot go unnoticed.
    Task<HttpResponse> Start(HttpRequest, const LifetimeToken&) override { throw std::logic_error("nothing is sent"); }
};

TEST(ChainContracts, AreTheSameForOneChainAddressAndInterfaceAlone) {
    NoNetwork http;
    Wallets::WalletKit kit(http, {});
    const std::string address = "0x00000000000000000000000000000000000000e5";
    const std::string other = "0x00000000000000000000000000000000000000e6";
    const std::string upper = "0x00000000000000000000000000000000000000E5";
    // Result can be read straight away, without any waiting, because making the handle needs no
    // answer from the network.
    const auto escrow = ChainEscrow::CreateAsync(kit, 7, address, ABI::ESCROW).Result();
    // Each row after the first changes one part. Addresses are compared as written: the spelling
    // with a capital E counts as another contract.
    const std::tuple<BigInteger, std::string, std::string, bool> escrows[] = {
        {7, address, ABI::ESCROW, true},
        {8, address, ABI::ESCROW, false},
        {7, other, ABI::ESCROW, false},
        {7, upper, ABI::ESCROW, false},
        {7, address, ABI::TRELK_RESOURCE_TOKEN, false},
    };
    for (const auto& [chainId, contract, abi, same] : escrows) {
        EXPECT_EQ(escrow->Equals(*ChainEscrow::CreateAsync(kit, chainId, contract, abi).Result()), same)
            << chainId.ToString() << " " << contract << " " << abi.size();
    }

    const auto token = ERC20Token::CreateAsync(kit, 7, address, "MUD", "mud.png", ABI::TRELK_RESOURCE_TOKEN).Result();
    // The first row has another symbol and, through the call below, an empty picture, yet still
    // equals the token: neither is part of its identity.
    const std::tuple<BigInteger, std::string, std::string, std::string, bool> tokens[] = {
        {7, address, "FIRE", ABI::TRELK_RESOURCE_TOKEN, true},
        {8, address, "MUD", ABI::TRELK_RESOURCE_TOKEN, false},
        {7, other, "MUD", ABI::TRELK_RESOURCE_TOKEN, false},
        {7, address, "MUD", ABI::ESCROW, false},
    };
    for (const auto& [chainId, contract, symbol, abi, same] : tokens) {
        EXPECT_EQ(token->Equals(*ERC20Token::CreateAsync(kit, chainId, contract, symbol, "", abi).Result()), same)
            << chainId.ToString() << " " << contract << " " << symbol;
    }
    MockChainToken stand(address);
    EXPECT_EQ(stand.BalanceOf(other).Result(), BigInteger::Pow(10, 18) * 666);
    EXPECT_TRUE(stand.Transfer(nullptr, other, 1).Result().TransactionHash.empty());
    EXPECT_FALSE(token->Equals(stand));
    EXPECT_TRUE(stand.Equals(stand));
    EXPECT_FALSE(stand.Equals(MockChainToken(address)));
}

// Only a mined move on a real chain has a page on the explorer: the others make no link and ask nobody.
TEST(ChainLinks, ATransactionLinksToTheExplorerOnlyWithAHashOnAChain) {
    NoNetwork http;
    Wallets::WalletKit kit(http, {});
    // Chain ids 0 and -1 and an empty hash each rule out a link. As the network here throws, a
    // completed empty result also shows that no request was made.
    for (const auto& [chainId, hash] : {std::pair{BigInteger(0), "0xab"}, {BigInteger(-1), "0xab"}, {7, ""}}) {
        const auto link = BlockExplorer::GetTransactionUrl(kit, chainId, hash);
        ASSERT_TRUE(link.IsCompleted());
        EXPECT_EQ(link.Result(), std::nullopt) << chainId.ToString() << " " << hash;
    }
    EXPECT_THROW(BlockExplorer::GetTransactionUrl(kit, 1, "0xab").Result(), std::logic_error) << "the chain is asked";
}

TEST(ChainAmounts, WholeTokensGoOnTheChainAndTypedAmountsAreClamped) {
    // The fraction is cut before scaling: 2.9 becomes 2 tokens, or 2 * 10^18 units, and 0.5
    // becomes 0.
    EXPECT_EQ(ToTokenUnits(2.9), BigInteger::Pow(10, 18) * 2);
    EXPECT_EQ(ToTokenUnits(0.5), BigInteger());
    // The smaller of maximum and amount is rounded down and never goes below 0. So 5.5 and 7.8
    // give 5, 10 and 3.6 give 3, and 10 and -1 give 0.
    const std::tuple<double, double, double> clamps[] = {{10, 12.7, 10}, {10, 3.6, 3}, {10, -1, 0},
                                                         {5.5, 7.8, 5},  {0.5, 3, 0},  {0, 3, 0}};
    for (const auto& [maximum, amount, expected] : clamps) {
        EXPECT_EQ(EthUtils::ValidateInputForTransfer(maximum, amount), expected) << maximum << " " << amount;
    }
    // A negative amount is quietly raised to 0, but a negative maximum is taken as a caller's
    // mistake and throws.
    EXPECT_THROW(EthUtils::ValidateInputForTransfer(-1, 3), std::invalid_argument);
}

} // namespace
} // namespace Trelk::Testing
