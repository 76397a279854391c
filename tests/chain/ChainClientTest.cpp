#include "backend/models/Repository.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/models/ChainResourceModel.h"
#include "chain/models/ChainTransferModel.h"
#include "chain/models/OnChainResourceMappingModel.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ChainClient : public Game {
protected:
    OnChainResourceClient& Client() { return Resolve<OnChainResourceClient>(); }
    std::string Wallet() { return Resolve<AccountModel>().WalletAddress.Value(); }

    template <class T>
    void ExpectFailure(const Task<T>& task, const std::string& message) {
        EXPECT_THAT([&] { Await(task); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
};

TEST_F(ChainClient, AWithdrawalWaitsForItsBlockAndReachesTheWallet) {
    Launch("mid");
    const double fire = Backend().Balance("FIRE");
    ASSERT_FALSE(Wallet().empty());
    const auto& balances = Resolve<IRepository<ChainResourceModel>>();
    ASSERT_TRUE(balances.ContainsKey("FIRE")) << "the start-up fetches every balance, even at 0";
    EXPECT_EQ(balances.GetById("FIRE")->Amount.Value(), 0);

    const auto history = Await(Client().GetTransferHistory());
    EXPECT_EQ(history->History->Count(), 0);
    EXPECT_EQ(Await(Client().GetLatestTransferId(ChainTransactionType::WITHDRAW)), -1);

    const std::string id = Await(Client().TransferToChain(5, "FIRE", Wallet()));
    ExpectFailure(Client().FetchHistoryAndThrowIfPendingTransaction(id),
                  "Block number for transfer id " + id + " is 0");
    ASSERT_EQ(history->History->Count(), 1) << "every fetch lands in the model that the first one returned";
    const auto row = (*history->History)[0];
    EXPECT_EQ(row->BlockNumber.Value(), 0);
    EXPECT_EQ(Backend().Balance("FIRE"), fire - 5);

    Advance(10s);
    Await(Client().FetchHistoryAndThrowIfPendingTransaction(id));
    EXPECT_EQ(Await(Client().GetTransferHistory()), history);
    EXPECT_GT(row->BlockNumber.Value(), 0) << "the row is updated in place";
    EXPECT_FALSE(row->TransactionHash.Value().empty());
    EXPECT_EQ(Await(Client().GetLatestTransferId(ChainTransactionType::WITHDRAW)), std::stoll(id));
    EXPECT_EQ(Await(Client().GetLatestTransferId(ChainTransactionType::DEPOSIT)), -1);

    EXPECT_EQ(Await(Client().FetchOnChainResourceByWalletAddress(Wallet(), "FIRE"))->Amount.Value(), 5);
    Client().ScheduleResourcePolling(1);
    Advance(6s);
    EXPECT_EQ(balances.GetById("FIRE")->Amount.Value(), 5);
}

TEST_F(ChainClient, RefusesWhatCannotMoveBeforeSendingAnything) {
    Launch("mid");
    const int requests = Backend().CountRequests("");
    ExpectFailure(Client().TransferToChain(0, "FIRE", Wallet()), "amount must be positive");
    ExpectFailure(Client().Deposit("FIRE", -1), "amount must be positive");
    ExpectFailure(Client().Transfer(Wallet(), "FIRE", 0), "amount must be positive");
    EXPECT_EQ(Backend().CountRequests(""), requests);

    ExpectFailure(Client().Deposit("NOTHING", 1), "no mapping for symbol NOTHING");
    EXPECT_TRUE(Resolve<OnChainResourceMappingModel>().Contracts.has_value()) << "the mapping is fetched first";
    const auto empty = Await(Client().FetchOnChainResourceByWalletAddress(Wallet(), "NOTHING"));
    EXPECT_EQ(empty->Symbol.Value(), "NOTHING");
    EXPECT_EQ(empty->Amount.Value(), 0);
}

} // namespace
} // namespace Trelk::Testing
