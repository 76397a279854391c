/*
 * Runs one sequence of token and escrow calls against two nodes, a separate EVM process and the
 * sandbox's own chain, and with both a plain and a smart wallet. A test opens the kit, connects a
 * wallet, makes sure it holds 500 tokens, and then calls ExpectTokensToMove, whose figures rest on
 * that starting balance. Approval requests are answered from a flag in the fixture, so a test can
 * play a player who refuses.
 */
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/wallet/WalletKit.h"
#include "sandbox/chain/Ledger.h"
#include "support/Stage.h"
#include "support/TestSandbox.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Trelk::Wallets {
namespace {

using Sandbox::Ledger;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int ChainId = 31337;
const std::string Friend = "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed";

// One list serves both contracts: the token uses the entries up to transfer, the escrow those from
// deposit on.
constexpr auto Abi = R"([
  {"type": "function", "name": "balanceOf", "inputs": [{"type": "address"}], "outputs": [{"type": "uint256"}]},
  {"type": "function", "name": "allowance", "inputs": [{"type": "address"}, {"type": "address"}],
   "outputs": [{"type": "uint256"}]},
  {"type": "function", "name": "approve", "inputs": [{"type": "address"}, {"type": "uint256"}]},
  {"type": "function", "name": "transfer", "inputs": [{"type": "address"}, {"type": "uint256"}]},
  {"type": "function", "name": "deposit", "inputs": [{"type": "address"}, {"type": "uint256"}]},
  {"type": "function", "name": "withdraw", "inputs": [{"type": "address"}, {"type": "address"}, {"type": "uint256"}]},
  {"type": "function", "name": "userDeposits", "inputs": [{"type": "address"}, {"type": "address"}],
   "outputs": [{"type": "uint256"}]}
])";

/// A real EVM node with a token and an escrow, for as long as this object lives.
class EvmNode {
public:
    // Starts the script with one end of a socket pair as both its input and its output; this
    // object keeps the other end to read from and to close. The holder's address is passed as the
    // script's argument.
    explicit EvmNode(std::string holder) {
        std::string node = "node";
        std::string script = HALVORA_TEST_TOOLS "/evm-node.mjs";
        // The spawn call takes pointers to writable characters, so the arguments live in local
        // strings, and the array must end in a null pointer.
        char* const arguments[] = {node.data(), script.data(), holder.data(), nullptr};
        // Close-on-exec keeps the child from inheriting both original ends. If it held a copy of
        // _line[0], closing that end here would not bring it the end of its input. The copies made
        // by dup2 on descriptors 0 and 1 do not carry the flag and stay open.
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, _line);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, _line[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, _line[1], STDOUT_FILENO);
        posix_spawnp(&_process, "node", &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up the child's end, or a read in Addresses would wait for ever once
        // the child has exited without writing.
        close(_line[1]);
    }

    ~EvmNode() {
        // The closed line is the one signal the process gets to end, so it must come before the
        // wait; the other way round, waitpid would block.
        close(_line[0]);
        waitpid(_process, nullptr, 0);
    }

    /// Waits until the node is ready. Raises when it did not start.
    Json Addresses() const {
        std::string text;
        // Reads byte by byte so that nothing after the newline is consumed. The loop also stops at
        // the end of the stream. The line is used up, so a second call would wait for another.
        for (char next = 0; read(_line[0], &next, 1) == 1 && next != '\n';) {
            text += next;
        }
        return Json::Parse(text);
    }

private:
    int _line[2] = {-1, -1};
    pid_t _process = -1;
};

class WalletContracts : public Testing::Stage {
protected:
    // Builds a new kit in place of an earlier one, so a reference from a previous call no longer
    // holds. The flag is read when a request arrives, which lets a test change the answer between
    // two writes.
    WalletKit& Open(const std::string& serviceUrl, const std::string& rpcUrl) {
        _kit.emplace(_http, WalletKitConfiguration{serviceUrl, rpcUrl});
        _kit->Outside().ApprovalRequested.Subscribe(
            _kit->Life(), [this](const ApprovalRequest& request) { request.Answer.SetResult(approves); });
        return *_kit;
    }

    WalletKit& OpenOnSandbox() { return Open(sandbox.HttpUrl() + "/wallet", sandbox.HttpUrl() + "/chain"); }

    /// Gives the holder 500 of a token, and returns an escrow.
    std::string Fund(const std::string& holder) {
        std::string escrow;
        // The escrow's address is set inside the callback and returned right after it, so this
        // relies on As running the callback before it returns.
        sandbox.As("player", [&](const Sandbox::Context& context) {
            Ledger(context).Mint("MUD", holder, Ledger::ToUnits(500));
            escrow = Ledger(context).EscrowOf("player");
        });
        return escrow;
    }

    /// What every node must make of the active wallet, which holds 500 tokens.
    void ExpectTokensToMove(const std::string& tokenAddress, const std::string& escrowAddress) {
        const auto wallet = _kit->ActiveWallet();
        const std::string holder = wallet->GetAddress();
        const Contract token = _kit->GetContract(tokenAddress, ChainId, Abi);
        const Contract escrow = _kit->GetContract(escrowAddress, ChainId, Abi);
        const auto tokens = &Ledger::ToUnits;

        // The steps depend on each other: the deposit of 30 needs the allowance of 50 and leaves
        // 20, and the transfer of 70 brings the balance to 500 - 30 - 70 = 400.
        const auto approval = Await(token.Write(wallet, "approve", {escrowAddress, tokens(50)}));
        const auto deposit = Await(escrow.Write(wallet, "deposit", {tokenAddress, tokens(30)}));
        Await(token.Write(wallet, "transfer", {Friend, tokens(70)}));
        EXPECT_GT(deposit.BlockNumber, approval.BlockNumber);
        EXPECT_TRUE(Crypto::IsHexData(deposit.TransactionHash, 32));

        // The first two calls ask for one token more than is left, 21 of an allowance of 20 and
        // 401 of a balance of 400. The third fails because the holder is not the escrow's
        // operator.
        const std::tuple<Contract, const char*, AbiValues, const char*> reverts[] = {
            {escrow, "deposit", {tokenAddress, tokens(21)}, "insufficient allowance"},
            {token, "transfer", {Friend, tokens(401)}, "insufficient balance"},
            {escrow, "withdraw", {holder, tokenAddress, tokens(1)}, "only the operator"},
        };
        for (const auto& [contract, function, arguments, reason] : reverts) {
            EXPECT_THAT([&] { Await(contract.Write(wallet, function, arguments)); },
                        ThrowsMessage<WalletException>(HasSubstr(reason)));
        }
        // The address is right but the chain id is 1 and not 31337, so the write must fail before
        // it moves a token.
        EXPECT_THROW(Await(_kit->GetContract(tokenAddress, 1, Abi).Write(wallet, "transfer", {Friend, tokens(1)})),
                     WalletException);

        // Read last, so these figures also show that the failed writes above changed nothing.
        EXPECT_EQ(Await(token.Read<BigInteger>("balanceOf", {holder})), tokens(400));
        EXPECT_EQ(Await(token.Read<BigInteger>("balanceOf", {Friend})), tokens(70));
        EXPECT_EQ(Await(token.Read<BigInteger>("allowance", {holder, escrowAddress})), tokens(20));
        EXPECT_EQ(Await(escrow.Read<BigInteger>("userDeposits", {holder, tokenAddress})), tokens(30));
    }

    TestSandbox sandbox;
    bool approves = true;

private:
    void BeforeFrame() override { Network::Settle(); }

    // Declared before the kit that is built with it, so the kit is destroyed first.
    HttpClient _http;
    std::optional<WalletKit> _kit;
};

TEST_F(WalletContracts, MoveTokensOnARealEvmNode) {
    const EvmNode node(StandIns().AccountWith("MetaMask").GetAddress().ToString());
    const Json addresses = node.Addresses();
    Await(Open({}, addresses["url"].AsString()).ConnectWallet({WalletProvider::MetaMaskWallet}));

    ExpectTokensToMove(addresses["token"].AsString(), addresses["escrow"].AsString());
}

TEST_F(WalletContracts, MoveTokensOnTheSandboxNodeUnlessThePlayerRejects) {
    WalletKit& kit = OpenOnSandbox();
    const auto wallet = Await(kit.ConnectWallet({WalletProvider::MetaMaskWallet}));
    const std::string escrow = Fund(wallet->GetAddress());

    // The refused transfer must leave the 500 tokens alone, since the shared sequence below counts
    // from them. The flag has to be back to true before it, or its first write would be rejected
    // too.
    approves = false;
    const Contract token = kit.GetContract(Ledger::TokenAddress("MUD"), ChainId, Abi);
    EXPECT_THAT([&] { Await(token.Write(wallet, "transfer", {Friend, BigInteger(1)})); },
                ThrowsMessage<WalletException>(HasSubstr("rejected")));
    approves = true;
    ExpectTokensToMove(Ledger::TokenAddress("MUD"), escrow);
}

TEST_F(WalletContracts, MoveTokensOfASmartWalletThroughTheRelay) {
    WalletKit& kit = OpenOnSandbox();
    const auto smart = Await(kit.UpgradeToSmartWallet(Await(kit.ConnectInAppWallet({AuthProvider::Google})), ChainId));
    sandbox.Become("player");
    // Taken before the deposit, so the last check measures the gain alone.
    const double held = sandbox.Balance("MUD");

    // Fund runs while the arguments are evaluated, so the wallet holds its tokens before the first
    // write.
    ExpectTokensToMove(Ledger::TokenAddress("MUD"), Fund(smart->GetAddress()));
    sandbox.SetClockOffset(TimeSpan::FromSeconds(30));
    sandbox.Tick();
    // The 30 added is the escrow deposit made in ExpectTokensToMove, not the 30 seconds by which
    // the clock moved.
    EXPECT_EQ(sandbox.Balance("MUD"), held + 30) << "the backend credits what reached the player's escrow";
}

} // namespace
} // namespace Trelk::Wallets
