// The backend's side of the chain: balances of wallets, withdrawals, the indexer of escrow deposits, and purchases
// paid from the smart wallet.
#include "sandbox/account/Account.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Feature.h"
#include "sandbox/wallets/AccountWallets.h"

namespace Trelk::Sandbox {
namespace {

BOOST_DEFINE_ENUM_CLASS(ChainTransactionType, UNKNOWN, WITHDRAW, DEPOSIT)

/// A move between the game and the chain, or a purchase. It is in no block until `MinedAt`.
struct ChainTransfer {
    // Drawn from one counter for all players and both lists, so an id names one transfer at most.
    std::string Id;
    ChainTransactionType Type = ChainTransactionType::UNKNOWN;
    // A purchase has its hash from the start, as it is paid at once. A withdrawal gets one when
    // its tokens are minted.
    std::optional<std::string> TransactionHash;
    // Empty while the transfer is pending. MinePending goes by this field alone to tell finished
    // rows from open ones, so it must be set together with the effect of the transfer.
    std::optional<int64_t> BlockNumber;
    Resource Resource;
    std::optional<std::string> ErrorReason;
    // When a withdrawal or purchase falls due, fixed when it is requested. Rows for escrow
    // deposits leave it at its default, as they are finished when they are written.
    DateTime MinedAt;
    /// Where a withdrawal goes.
    std::string Destination;
    /// The block of a purchase's payment, made known when the purchase is mined.
    int64_t PaymentBlock = 0;
};
BOOST_DESCRIBE_STRUCT(ChainTransfer, (),
                      (Id, Type, TransactionHash, BlockNumber, Resource, ErrorReason, MinedAt, Destination,
                       PaymentBlock))

struct AccountTransfers {
    static constexpr auto Collection = "chainTransfers";

    // Withdrawals and credited escrow deposits, oldest first.
    std::vector<ChainTransfer> Transfers;
    // Kept apart so that the history does not list them. They can still be found by id.
    std::vector<ChainTransfer> Purchases;
};
BOOST_DESCRIBE_STRUCT(AccountTransfers, (), (Transfers, Purchases))

/// Escrow deposits that the chain has mined and the indexer has not yet credited.
struct IndexerQueue {
    static constexpr auto Collection = "chainIndexer";

    // The last id given out. It lives in this shared document so that ids do not repeat between
    // accounts.
    int64_t LastTransferId = 0;
    std::vector<EscrowDeposit> Deposits;
    // Runs parallel to Deposits: entry i is when deposit i was taken over. Both must grow and
    // shrink together.
    std::vector<DateTime> SeenAt;
};
BOOST_DESCRIBE_STRUCT(IndexerQueue, (), (LastTransferId, Deposits, SeenAt))

struct DepositInput {
    double Amount = 0;
    std::string SourceSymbol;
    std::string TargetSymbol;
};
BOOST_DESCRIBE_STRUCT(DepositInput, (), (Amount, SourceSymbol, TargetSymbol))

std::string NextTransferId(const Context& context) {
    // Counts up before reading, so a fresh document gives 1 first.
    return std::to_string(++context.Documents().Open<IndexerQueue>().LastTransferId);
}

DateTime After(const Context& context, double seconds) {
    return context.Now() + TimeSpan::FromSeconds(seconds);
}

const Wallet* PrimaryWallet(const Context& player) {
    return FindBy(player.Own<AccountWallets>().Wallets, &Wallet::Primary, true);
}

const Wallet* SmartWallet(const Context& player) {
    return FindBy(player.Own<AccountWallets>().Wallets, &Wallet::Type, WalletType::SMART);
}

// Gives one entry per symbol, in the order of the symbols, which lets callers add up two results
// by index. Without an address the amounts are 0.
std::vector<Resource> HoldingsOf(const Ledger& ledger, const std::optional<std::string>& address,
                                 const std::vector<std::string>& symbols) {
    std::vector<Resource> holdings;
    holdings.reserve(symbols.size());
    for (const auto& symbol : symbols) {
        holdings.push_back({symbol, address ? Ledger::ToTokens(ledger.BalanceOf(symbol, *address)) : 0});
    }
    return holdings;
}

/// What all the player's wallets hold together: the primary smart wallet, and those the player has linked.
std::vector<Resource> OwnHoldings(const Context& player) {
    const Ledger ledger(player);
    // Starts from a row of zeros, so a player without wallets still gets each symbol. The wallets
    // are then added by index, so holdings of 5 and 7 become 12.
    std::vector<Resource> holdings = HoldingsOf(ledger, std::nullopt, ledger.Symbols());
    for (const Wallet& wallet : player.Own<AccountWallets>().Wallets) {
        const auto held = HoldingsOf(ledger, wallet.Address, ledger.Symbols());
        for (std::size_t index = 0; index < held.size(); ++index) {
            holdings[index].Amount += held[index].Amount;
        }
    }
    return holdings;
}

std::vector<Resource> WalletHoldings(const Call& call) {
    const Ledger ledger(call);
    const auto symbols = call.Argument<std::optional<std::vector<std::string>>>("filteredBySymbols");
    std::vector<std::string> known = ledger.Symbols();
    // No filter means all the symbols, while an empty filter leaves none. The result keeps the
    // ledger's order, and a requested symbol that the ledger does not know is left out without an
    // error.
    if (symbols) {
        std::erase_if(known, [&](const std::string& symbol) { return std::ranges::count(*symbols, symbol) == 0; });
    }
    return HoldingsOf(ledger, RequireAddress(call.Argument("walletAddress")), known);
}

std::string DepositAddress(const Call& call) {
    Require(call.Argument("accountUid") == call.Uid(), "Only your own deposit address can be asked for");
    return Ledger(call).EscrowOf(call.Uid());
}

const ResourceKind& KindOf(const Context& context, const std::string& symbol) {
    return RequireBy(context.Config<ResourceContent>().Resources, &ResourceKind::Symbol, symbol, "resource");
}

// Takes the resource out of the game at once and notes the withdrawal. MinePending mints the
// tokens when it falls due, so the transfer returned here has neither hash nor block yet.
ChainTransfer Withdraw(const Call& call) {
    const int amount = call.Argument<int>("amount");
    const std::string symbol = call.Argument("resource");
    Require(amount > 0, "The amount must be positive");
    const auto& features = KindOf(call, symbol).Features;
    // A resource may leave only if its configuration lists this feature.
    Require(std::ranges::count(features, "transfer") > 0, "{} cannot leave the game", symbol);
    auto destination = call.Argument<std::optional<std::string>>("walletAddress");
    // An address in the request takes precedence over the primary wallet, so a player without a
    // wallet can still withdraw by naming one.
    if (!destination) {
        const auto* wallet = PrimaryWallet(call);
        Require(wallet != nullptr, "You have no wallet to send to");
        destination = wallet->Address;
    }
    const Resource moved{symbol, static_cast<double>(amount)};
    Debit(call, moved);
    ChainTransfer transfer{.Id = NextTransferId(call),
                           .Type = ChainTransactionType::WITHDRAW,
                           .Resource = moved,
                           .MinedAt = After(call, call.Config<ChainContent>().WithdrawalSeconds),
                           .Destination = RequireAddress(*destination)};
    call.Own<AccountTransfers>().Transfers.push_back(transfer);
    return transfer;
}

/// Pays from the smart wallet at once; the resource arrives when the purchase is mined.
ChainTransfer Purchase(const Call& call) {
    const auto input = call.Argument<DepositInput>("input");
    Require(input.Amount > 0, "The amount must be positive");
    const auto& source = KindOf(call, input.SourceSymbol);
    const auto* conversion = FindBy(source.Conversions, &Conversion::Symbol, input.TargetSymbol);
    // The factor must be above 0 because the price by the piece divides by it.
    Require(conversion != nullptr && conversion->Factor > 0, "{} cannot be bought with {}", input.TargetSymbol,
            input.SourceSymbol);
    const auto* smartWallet = SmartWallet(call);
    Require(smartWallet != nullptr, "You have no smart wallet to pay from");

    const auto& pieces = call.Config<ChainContent>().SoldByThePiece;
    const bool byThePiece = std::ranges::count(pieces, input.TargetSymbol) > 0;
    // The factor is a float of seven significant digits, as the client reads it: 0.01 means 0.01.
    const double factor = std::stod(fmt::format("{:.7g}", conversion->Factor));
    // The amount in the request means the pieces wanted for goods sold by the piece, and otherwise
    // the sum to spend. At a factor of 0.01, 3 pieces cost ceil(3 / 0.01) = 300, while spending
    // 250 buys floor(2.5) = 2 and still costs the full 250.
    const double bought = byThePiece ? input.Amount : std::floor(input.Amount * factor);
    const double paid = byThePiece ? std::ceil(input.Amount / factor) : input.Amount;
    // Stands before the charge, so an amount too small to buy anything costs nothing.
    Require(bought >= 1, "{} {} buy no {}", input.Amount, input.SourceSymbol, input.TargetSymbol);

    ChainReceipt receipt;
    try {
        // The ledger reports a failed payment as a Revert, which becomes a refusal with its
        // reason. The exception leaves before the purchase is recorded, so nothing is credited
        // later.
        receipt = Ledger(call).Charge(smartWallet->Address, input.SourceSymbol, Ledger::ToUnits(paid));
    } catch (const Revert& revert) {
        throw Refusal(fmt::format("The payment was refused: {}", revert.what()));
    }
    ChainTransfer purchase{.Id = NextTransferId(call),
                           .Type = ChainTransactionType::DEPOSIT,
                           .Resource = {input.TargetSymbol, bought},
                           .MinedAt = After(call, call.Config<ChainContent>().PurchaseSeconds)};
    purchase.TransactionHash = receipt.TransactionHash;
    // The block is kept aside instead of going into BlockNumber. With BlockNumber set, MinePending
    // would take the purchase for finished and never credit it.
    purchase.PaymentBlock = receipt.BlockNumber;
    call.Own<AccountTransfers>().Purchases.push_back(purchase);
    return purchase;
}

std::optional<ChainTransfer> TransferById(const Call& call) {
    const std::string id = call.Argument("id");
    // Searches both lists and answers with a copy. An unknown id gives an empty result rather than
    // a refusal.
    const auto& transfers = call.Own<AccountTransfers>();
    for (const auto* list : {&transfers.Transfers, &transfers.Purchases}) {
        if (const auto* found = FindBy(*list, &ChainTransfer::Id, id)) {
            return *found;
        }
    }
    return std::nullopt;
}

HttpResponse IdProviderRedirect(const Context& context, const HttpRequest&) {
    context.Uid();
    return JsonResponse(
        Json::Object({{"data", Json::Object({{"redirect", context.Config<ChainContent>().IdProviderPage}})}}));
}

/// Withdrawals reach the wallet, and purchases the account, once their time has come.
void MinePending(const Context& player) {
    // Runs for each player on every tick, so those without a transfer document are passed over
    // first.
    if (!player.Documents().Find<AccountTransfers>(player.Uid())) {
        return;
    }
    auto& transfers = player.Own<AccountTransfers>();
    bool credited = false;
    for (auto& withdrawal : transfers.Transfers) {
        // Setting the block number below closes the row. Without it, the next tick would mint the
        // same withdrawal again. The test does not look at the type, so deposit rows in this list
        // rely on having their block already.
        if (!withdrawal.BlockNumber && withdrawal.MinedAt <= player.Now()) {
            const auto receipt = Ledger(player).Mint(withdrawal.Resource.Symbol, withdrawal.Destination,
                                                     Ledger::ToUnits(withdrawal.Resource.Amount));
            withdrawal.TransactionHash = receipt.TransactionHash;
            withdrawal.BlockNumber = receipt.BlockNumber;
        }
    }
    for (auto& purchase : transfers.Purchases) {
        if (!purchase.BlockNumber && purchase.MinedAt <= player.Now()) {
            // The payment was charged when the purchase was made, so just the resource is still
            // owed.
            Credit(player, purchase.Resource);
            purchase.BlockNumber = purchase.PaymentBlock;
            credited = true;
        }
    }
    // Balances are pushed once, however many purchases arrived. Withdrawals need no push here,
    // because they were debited when requested.
    if (credited) {
        PushBalances(player);
    }
}

/// Credits the escrow deposits a few seconds after they were mined, as an indexer that follows the chain would.
void IndexDeposits(const Context& context) {
    auto& queue = context.Documents().Open<IndexerQueue>();
    // New deposits are stamped with the current time and join the end, so the front of the queue
    // is the one seen longest ago.
    for (auto& deposit : Ledger::TakeDeposits(context)) {
        queue.Deposits.push_back(std::move(deposit));
        queue.SeenAt.push_back(context.Now());
    }
    // With a delay of 5 seconds, a tick at 12:00:10 credits what was seen up to 12:00:05. As the
    // times are in order, the loop can stop at the first deposit that is not due.
    const DateTime due = context.Now() - TimeSpan::FromSeconds(context.Config<ChainContent>().IndexerSeconds);
    while (!queue.Deposits.empty() && queue.SeenAt.front() <= due) {
        // Copied, because the erase below destroys the element at the front.
        const EscrowDeposit deposit = queue.Deposits.front();
        queue.Deposits.erase(queue.Deposits.begin());
        queue.SeenAt.erase(queue.SeenAt.begin());
        const Context player = context.As(deposit.Uid);
        // The deposit has left the queue by now, so one whose uid has no account is dropped, and
        // the deposits behind it are not held up.
        if (!player.HasAccount()) {
            continue;
        }
        // The game credits whole units: a deposit of 12.75 tokens gives 12.
        const Resource gain{deposit.Symbol, std::floor(Ledger::ToTokens(deposit.Amount))};
        Credit(player, gain);
        ChainTransfer row{.Id = NextTransferId(context), .Type = ChainTransactionType::DEPOSIT, .Resource = gain};
        row.TransactionHash = deposit.Receipt.TransactionHash;
        // Must be set before the row is stored. MinePending would otherwise treat this row as an
        // open withdrawal and mint tokens for it.
        row.BlockNumber = deposit.Receipt.BlockNumber;
        player.Own<AccountTransfers>().Transfers.push_back(row);
        PushBalances(player);
    }
}

/// The game lists the history in the order given and puts each later row on top, so the newest comes first.
std::vector<ChainTransfer> NewestFirst(const Call& call) {
    // Rows are appended as they arise, so reading them backwards is enough and no sorting is
    // needed. The result is a copy, and the stored order stays as it is.
    const auto& transfers = call.Own<AccountTransfers>().Transfers;
    return {transfers.rbegin(), transfers.rend()};
}

const std::string& SymbolOf(const Call& call) {
    return call.Parent.At("symbol").AsString();
}

void Install(Registry& registry) {
    registry.Field("Account", "resourcesOnChain", OwnHoldings);
    registry.Field("Account", "transfers", NewestFirst);
    registry.Field("Account", "transferById", TransferById);
    registry.Field("ResourceMetadata", "contractAddress",
                   [](const Call& call) { return Ledger::TokenAddress(SymbolOf(call)); });
    registry.Field("ResourceMetadata", "iconUrl",
                   [](const Call& call) { return fmt::format("builtin://icons/{}", ToLower(SymbolOf(call))); });
    registry.Query("resourcesOnChain", WalletHoldings);
    registry.Query("depositAddress", DepositAddress);
    registry.Mutation("withdraw", Withdraw);
    // The client's deposit mutation is a purchase from the smart wallet. Transfers to the escrow
    // address do not pass through it and are picked up by IndexDeposits.
    registry.Mutation("deposit", Purchase);
    registry.Route("GET", "/oauth/token", IdProviderRedirect);
    // The indexer runs once for the whole game and switches to the account of each deposit, while
    // MinePending runs for one player at a time.
    registry.OnTick(IndexDeposits);
    registry.OnPlayerTick(MinePending);
}

const Feature Transfers(Install);

} // namespace
} // namespace Trelk::Sandbox
