/*
 * Drives wallet sign-in, wallet linking, one-time codes, the call relay and the two JSON-RPC nodes
 * through HTTP and GraphQL requests, and checks the replies. Most cases follow one path: fetch a
 * challenge or a code, sign it or read it from the outbox, send it back, then compare the account
 * or the refusal. Become sets the player for later GraphQL requests, while As hands a block a
 * context with which it reaches the ledger, the signer or the stored documents directly. Steps
 * within a case build on each other, because nonces, codes, limits and links last until they are
 * spent or Clock::Advance ends them.
 */
#include "platform/storage/Files.h"
#include "platform/wallet/Abi.h"
#include "platform/wallet/SignInMessage.h"
#include "platform/wallet/Transaction.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Tokens.h"
#include "sandbox/graphql/Endpoint.h"

#include <filesystem>

namespace Trelk::Sandbox {
namespace {

using Crypto::PrivateKey;

// Each case gets its own fixture object, and with it a new sandbox member and new random keys. The
// helpers either raise a refusal or return a status or code, and a case picks between them by what
// it has to check.
class SandboxWallets : public SandboxTest {
protected:
    // Cases that expect the account "ada" rely on this; one that switches player has to switch
    // back before it acts for ada again.
    SandboxWallets() { sandbox.Become("ada"); }

    /// A refusal is raised.
    Json Post(const std::string& path, Json::MemberList body) {
        // Only the body is looked at. A case that has to check the HTTP status calls sandbox.Send
        // itself.
        const auto answer = Json::Parse(
            sandbox.Send({.Method = "POST", .Path = path, .Body = Json::Object(std::move(body)).ToString()}).Body);
        // The exception carries the whole error member as JSON text, so a case can look for a
        // fragment of it. The throw operand has no value, so the expression takes the type of the
        // answer.
        return answer.Contains("error") ? throw std::runtime_error(answer["error"].ToString()) : answer;
    }

    // The field holds the whole text to be signed, in which "Nonce: " comes before the nonce
    // proper. Callers sign the returned string unchanged; cutting or rebuilding it makes another
    // message, which no longer proves the wallet.
    std::string Nonce(const std::string& wallet) {
        return sandbox.Query(fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", wallet))
            .At("getNonce")["nonce"]
            .AsString();
    }
    // The challenge for the fixture's own key, which WithSignature answers.
    std::string Nonce() { return Nonce(address); }

    /// Asks a node as a wallet does, and returns the result, or the code of the failure.
    Json Ask(const std::string& node, const std::string& method, const Json& params) {
        // The id has no meaning beyond being echoed: the checks below require the node to return
        // the same number with a result and with an error alike.
        const auto body = Json::Object({{"jsonrpc", "2.0"}, {"id", 7}, {"method", method}, {"params", params}});
        const Json answer = Json::Parse(sandbox.Send({.Method = "POST", .Path = node, .Body = body.ToString()}).Body);
        EXPECT_EQ(answer["jsonrpc"], "2.0");
        EXPECT_EQ(answer["id"], 7);
        // A failure is reduced to its number, so one comparison serves both outcomes: "0x14a34" is
        // a result and -32601 a failure. The error's message is dropped.
        return answer.Contains("error") ? answer["error"]["code"] : answer["result"];
    }

    // Returns the status instead of raising, since the limits on codes show as 429 and a case has
    // to tell that from 200.
    int SendCode(const std::string& recipient) {
        const auto body = Json::Object({{"type", "email"}, {"recipient", recipient}}).ToString();
        return sandbox.Send({.Method = "POST", .Path = "/wallet/v1/codes", .Body = body}).Status;
    }

    // The secret stands for the wallet that was opened: two logins that return the same secret
    // have opened the same wallet. A refused code raises through Post.
    Json LoginWithCode(const std::string& recipient, const Json& code) {
        return Post("/wallet/v1/login", {{"type", "email"}, {"recipient", recipient}, {"proof", code}})["secret"];
    }

    // The mutation names the fixture's address whoever signed, so passing a signature of the other
    // key gives a mismatch of wallet and signer. Doubled braces come out of fmt as single ones.
    Json WithSignature(std::string_view mutation, const std::string& signature) {
        return Mutate(fmt::format(R"({}(walletAddress: "{}", signature: "{}") {{ accountUid }})", mutation, address,
                                  signature))["accountUid"];
    }

    /// Gives the address the smallest unit of a token, so that its transactions are taken.
    void Fund(const std::string& owner) {
        // The ledger is opened through ada's context whoever owns the address, and no account
        // needs to have linked it. One unit is 10^-18 of a token, enough to count as holding
        // something.
        sandbox.As("ada", [&](const Context& ada) { Ledger(ada).Mint("MUD", owner, BigInteger(1)); });
    }

    // Must stay above the address, which is computed from it: members are initialised in the order
    // of their declaration.
    const PrivateKey key = PrivateKey::Generate();
    // A second key with no link to the first. Cases use it as the wrong signer, as a wallet of
    // nobody, or as a plain second wallet.
    const PrivateKey thief = PrivateKey::Generate();
    const std::string address = key.GetAddress().ToString();
};

// Shows what spends a nonce. A signature of the wrong key does not, a matching one does even if
// the login then fails, and time ends it in any case.
TEST_F(SandboxWallets, ANonceProvesItsOwnWalletOnceAndNotForLong) {
    const std::string nonce = Nonce();
    // This refusal leaves the nonce open. Otherwise the next line would be refused for its nonce
    // too and not reach the check for an account.
    EXPECT_REFUSED(WithSignature("linkWalletOrLogin", thief.SignMessage(nonce)), "no open nonce");
    // The signature matches here, but no account has the wallet yet, and this mutation links none.
    EXPECT_REFUSED(WithSignature("loginForCustomToken", key.SignMessage(nonce)), "Unauthorized");
    // The refused login spent the signature, so that another player cannot take the wallet with it.
    sandbox.Become("bob");
    EXPECT_REFUSED(WithSignature("linkWalletOrLogin", key.SignMessage(nonce)), "no open nonce");
    sandbox.Become("ada");
    // The first nonce is spent, so linking needs a newly fetched one.
    const std::string signature = key.SignMessage(Nonce());
    EXPECT_EQ(WithSignature("linkWalletOrLogin", signature), "ada");
    EXPECT_REFUSED(WithSignature("loginForCustomToken", signature), "no open nonce");

    const std::string late = key.SignMessage(Nonce());
    // One minute more than the longest life of a challenge, so it has ended wherever in its five
    // minutes it was asked for.
    Clock::Advance(11min);
    EXPECT_REFUSED(WithSignature("loginForCustomToken", late), "no open nonce");

    sandbox.Become("bob");
    // The wallet belongs to ada by now, so the mutation logs in to her account and does not link
    // the wallet to bob, who sent the request.
    EXPECT_EQ(WithSignature("linkWalletOrLogin", key.SignMessage(Nonce())), "ada");
    const std::string smart = Ledger::SmartAccountOf(address);
    // Getting ada's account back above linked nothing to bob, so the smart account of her wallet
    // is refused to him, although the deputy named is the right one.
    EXPECT_REFUSED(Mutate(fmt::format(R"(registerDeputy(input: {{walletAddress: "{}", deputyWalletAddress: "{}"}})
                                         {{ success }})",
                                      smart, Ledger::DeputyOf(smart))),
                   "None of your wallets");
}

// A challenge follows from the five minutes in which it was asked for and holds for ten from their start, so the one
// handed out has five left at least. Once answered it stays spent while it holds, whatever is answered after it.
TEST_F(SandboxWallets, ANonceHoldsForTenMinutesFromTheStartOfItsFiveAndIsSpentUntilThen) {
    // Unlike WithSignature, it takes the signer and the text, so that two wallets and altered
    // texts can be tried.
    const auto login = [&](const PrivateKey& signer, const std::string& text) {
        return Mutate(fmt::format(R"(linkWalletOrLogin(walletAddress: "{}", signature: "{}") {{ accountUid }})",
                                  signer.GetAddress().ToString(), signer.SignMessage(text)))["accountUid"];
    };
    // A second wallet whose challenge stays unanswered, so that later only its end can be the
    // reason for refusing it.
    const auto other = PrivateKey::Generate();
    // The sandbox's clock starts at the start of five minutes.
    const std::string first = Nonce();
    const std::string second = Nonce(other.GetAddress().ToString());
    // "Nonce: " has 7 characters, so the text is cut directly after the label and the nonce itself
    // is missing.
    const std::string bare = first.substr(0, first.find("Nonce: ") + 7);
    // The second try shows that the first, although correctly signed, changed nothing that would
    // make the same text acceptable.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_REFUSED(login(key, bare), "no open nonce") << "a message without its nonce";
    }
    // Both challenges started at 0:00. At 9:59.999 one is still taken, and a millisecond later, at
    // 10:00.000, the other is not: the end itself is excluded.
    Clock::Advance(10min - 1ms);
    EXPECT_EQ(login(key, first), "ada") << "a moment before it ends";
    Clock::Advance(1ms);
    EXPECT_REFUSED(login(other, second), "no open nonce");

    // Ten minutes have passed since the start, so this moment begins a new period of five. The
    // payload below is asked for at 4:59.999 into it and must still name this moment as its issue
    // time, not the moment of asking.
    const DateTime start = Clock::UtcNow();
    Clock::Advance(5min - 1ms);
    const auto payload = FromJson<Wallets::SignInPayload>(
        Post("/auth/payload", {{"address", address}, {"chainId", "31337"}})["payload"]);
    EXPECT_EQ(DateTime::Parse(*payload.IssuedAt), start) << "the sign-in message says the same";
    EXPECT_EQ(DateTime::Parse(*payload.ExpirationTime), start + 10min);
    // Asked for at 4:59.999 of the period, and the next one at 5:00.000, so a single millisecond
    // puts the two into different periods. Both overlap for five minutes, which lets them be
    // answered one after the other.
    const std::string earlier = Nonce();
    Clock::Advance(1ms);
    const std::string later = Nonce();
    EXPECT_EQ(login(key, earlier), "ada");
    EXPECT_EQ(login(key, later), "ada");
    // A record of only the latest nonce answered would let this one through, as its ten minutes
    // have not yet ended.
    EXPECT_REFUSED(login(key, earlier), "no open nonce") << "spent, although a later one was answered since";
}

// Anyone may ask for the challenge of any address, so asking must neither replace nor use up the
// one that the owner is about to sign.
TEST_F(SandboxWallets, StrangersAskingForAWalletsNonceSpoilNoneOfItsChallenges) {
    const std::string nonce = Nonce();
    sandbox.Become("mallory");
    for (int request = 0; request < 10; ++request) {
        EXPECT_EQ(Nonce(), nonce) << "an open challenge is handed out again, never replaced";
    }
    sandbox.Become("ada");
    EXPECT_EQ(WithSignature("linkWalletOrLogin", key.SignMessage(nonce)), "ada");
    // No time has passed, so the new challenge is due to the spending alone, within the same five
    // minutes.
    EXPECT_NE(Nonce(), nonce) << "a used one gives way to a new one";

    // Later, a challenge gives way to a new one, and stays good until it ends; the one handed out has five minutes
    // left at least.
    const std::string first = Nonce();
    // The first challenge runs from 0:00 to 10:00. At 9:00 the current period began at 5:00, so
    // the second runs to 15:00. Hence the first is still good now and the second at 14:00, after
    // five minutes more.
    Clock::Advance(9min);
    const std::string second = Nonce();
    EXPECT_NE(second, first);
    EXPECT_EQ(WithSignature("loginForCustomToken", key.SignMessage(first)), "ada");
    Clock::Advance(5min);
    EXPECT_EQ(WithSignature("loginForCustomToken", key.SignMessage(second)), "ada");

    // Asking keeps nothing, so nothing rations it: however many strangers' addresses are asked for, with or without
    // a bearer, the game's own request, which carries none, is answered.
    const auto anonymous = [&](const std::string& wallet) {
        const auto query = fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", wallet);
        return sandbox
            .Send({.Method = "POST",
                   .Path = "/graphql",
                   .Headers = {{"content-type", "application/json"}},
                   .Body = Json::Object({{"query", query}}).ToString()})
            .Body;
    };
    // Addresses 1 to 300 are asked for without a bearer and 1000 to 1299 by thirty guests in turn,
    // 600 different addresses in all with no time passing, so a limit per player or for everyone
    // together would show.
    for (int stranger = 0; stranger < 300; ++stranger) {
        ASSERT_THAT(anonymous(fmt::format("0x{:040x}", stranger + 1)), testing::HasSubstr("Nonce: ")) << stranger;
        if (stranger % 10 == 0) {
            sandbox.Become(fmt::format("guest{}", stranger / 10));
        }
        Nonce(fmt::format("0x{:040x}", 1000 + stranger));
    }
    // The current player is guest29 by now. The login still returns ada, because this mutation
    // goes by the owner of the wallet and not by who sends the request.
    const auto signature =
        key.SignMessage(Json::Parse(anonymous(address)).At("data").At("getNonce").At("nonce").AsString());
    EXPECT_EQ(WithSignature("loginForCustomToken", signature), "ada");
}

/// Only to count the sandbox's record of the nonces spent, one under each address that has spent one.
struct StoredSpentNonces {
    // Names the collection whose keys are counted. The struct needs no fields, as its documents
    // are never opened here.
    static constexpr auto Collection = "walletNoncesSpent";
};

// Anyone can make keys and spend nonces with them, so the record has to shrink again by itself;
// the two counts below show that it does.
TEST_F(SandboxWallets, NoncesSpentByStrangersAreForgottenOnceTheirChallengesEnd) {
    // The new wallet has no account, so the login is refused, but only after the signature has
    // matched and spent the nonce. Each call therefore adds one stored address.
    const auto spendWithAFreshKey = [&] {
        const auto stranger = PrivateKey::Generate();
        const std::string wallet = stranger.GetAddress().ToString();
        EXPECT_REFUSED(
            Mutate(fmt::format(R"(loginForCustomToken(walletAddress: "{}", signature: "{}") {{ accountUid }})", wallet,
                               stranger.SignMessage(Nonce(wallet)))),
            "Unauthorized");
    };
    const auto stored = [&] {
        std::size_t count = 0;
        // Being ada only gives access to the documents; the count covers the addresses of all the
        // strangers.
        sandbox.As("ada", [&](const Context& ada) { count = ada.Documents().Keys<StoredSpentNonces>().size(); });
        return count;
    };
    // Enough of them to fill more than one of the lists of what to forget once it ends.
    for (int stranger = 0; stranger < 70; ++stranger) {
        spendWithAFreshKey();
    }
    EXPECT_EQ(stored(), 70u) << "a matching signature spends its nonce even when the login is refused";
    // Eleven minutes end all 70 challenges. After 30 more spendings the count must be 30 and not
    // 100, so the old entries have gone by then without a separate clean-up call.
    Clock::Advance(11min);
    for (int stranger = 0; stranger < 30; ++stranger) {
        spendWithAFreshKey();
    }
    EXPECT_EQ(stored(), 30u) << "only the nonces whose challenges have not ended are kept";
}

// What an image tag or a link of any web page can make the browser send: no Origin, and no JSON content type.
TEST_F(SandboxWallets, APagesPlainRequestsAskForNoChallengeSoTheyCannotShutSignInsOut) {
    // An empty type sends no content-type header at all. A GET carries the query as a parameter; a
    // POST carries JSON in its body even when the header declares another type, so the header
    // alone decides.
    const auto ask = [&](const std::string& method, const std::string& type, const std::string& wallet) {
        const std::string query = fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", wallet);
        HttpRequest request{.Method = method, .Path = "/graphql"};
        if (!type.empty()) {
            request.Headers["content-type"] = type;
        }
        if (method == "GET") {
            request.Parameters["query"] = query;
        } else {
            request.Body = Json::Object({{"query", query}}).ToString();
        }
        return sandbox.Send(request);
    };
    // Refused as a malformed request, by its status too, and not as a GraphQL error.
    const auto refused =
        testing::AllOf(testing::Field(&HttpResponse::Status, 400),
                       testing::Field(&HttpResponse::Body, testing::HasSubstr("content type application/json")));
    // The first four strangers already cover both methods with both types: POST text/plain, GET
    // multipart, POST multipart and GET text/plain. The many rounds after them show that refused
    // requests add up to nothing that closes the sign-in checked at the end.
    for (int stranger = 0; stranger < 130; ++stranger) {
        const auto wallet = fmt::format("0x{:040x}", stranger + 1);
        ASSERT_THAT(ask("GET", "", wallet), refused) << stranger;
        ASSERT_THAT(
            ask(stranger % 2 == 0 ? "POST" : "GET", stranger % 3 == 0 ? "text/plain" : "multipart/form-data", wallet),
            refused)
            << stranger;
    }
    // The type is compared without regard to case or to a charset after it, and with it even a GET
    // is answered.
    EXPECT_THAT(ask("GET", "Application/JSON; charset=utf-8", address).Body, testing::HasSubstr("Nonce: "));
    EXPECT_FALSE(Nonce().empty()) << "the player's own sign-in is still open";
}

// Covers the sign-in by payload, where the client sends the fields back and the server rebuilds
// the signed message from them.
TEST_F(SandboxWallets, ASignInMessageCannotBeChangedOrReplayed) {
    // Links the wallet first, since this kind of login links none and would find no account for
    // it.
    WithSignature("linkWalletOrLogin", key.SignMessage(Nonce()));
    const auto ask = [&] { return Post("/auth/payload", {{"address", address}, {"chainId", "31337"}})["payload"]; };
    const Json asked = ask();
    EXPECT_EQ(ask(), asked) << "asking again hands out the open one";
    const auto payload = FromJson<Wallets::SignInPayload>(asked);
    const auto login = [&](const Wallets::SignInPayload& sent, const PrivateKey& signer) {
        // Signs the message that belongs to the payload being sent, so even a changed payload
        // arrives with a matching signature. What refuses it is that no such challenge was handed
        // out.
        const std::string signature = signer.SignMessage(Wallets::BuildSignInMessage(sent));
        return Post("/auth/login", {{"payload", Json::Object({{"Payload", ToJson(sent)}, {"Signature", signature}})}});
    };
    auto changed = payload;
    changed.Domain = "elsewhere.example";

    EXPECT_REFUSED(login(changed, key), "no open nonce");
    EXPECT_REFUSED(login(payload, thief), "no open nonce");
    // A message that cannot be written out is a bad request, not a wrong signature.
    auto unwritten = payload;
    // Only the payload sent loses its nonce. The signature below is made from the intact one,
    // because a message without a nonce cannot be built on this side either.
    unwritten.Nonce.reset();
    const auto answer = sandbox.Send(
        {.Method = "POST",
         .Path = "/auth/login",
         .Body = Json::Object({{"payload",
                                Json::Object({{"Payload", ToJson(unwritten)},
                                              {"Signature", key.SignMessage(Wallets::BuildSignInMessage(payload))}})}})
                     .ToString()});
    // Sent without Post, because the status is what separates a malformed request from a refused
    // signature.
    EXPECT_EQ(answer.Status, 400);
    EXPECT_THAT(answer.Body, testing::HasSubstr("has no nonce"));
    // Three refused attempts came before this, and the challenge is still open; the success is
    // what spends it.
    EXPECT_EQ(login(payload, key)["uid"], "ada");
    EXPECT_REFUSED(login(payload, key), "no open nonce");
}

// The explorer must return the same receipt as the ledger gave when it mined, whichever way the
// hash is spelled.
TEST_F(SandboxWallets, TheExplorerShowsAMinedTransactionByItsHash) {
    ChainReceipt mined;
    sandbox.As("ada", [&](const Context& ada) { mined = Ledger(ada).Mint("MUD", address, BigInteger(5)); });
    const auto show = [&](const std::string& hash) {
        return sandbox.Send({.Method = "GET", .Path = "/explorer/tx/" + hash});
    };
    const auto shown = show(mined.TransactionHash);
    ASSERT_EQ(shown.Status, 200) << shown.Body;
    EXPECT_EQ(Json::Parse(shown.Body), ToJson(mined));
    std::string upper = mined.TransactionHash;
    // Starts behind the "0x", so the prefix keeps its small x and only the digits change case.
    std::transform(upper.begin() + 2, upper.end(), upper.begin() + 2, [](char digit) { return std::toupper(digit); });
    EXPECT_EQ(show(upper).Body, shown.Body) << "a hash is read in either case";
    // Has the right length for a hash, so the answer is that nothing was found and not that the
    // hash is malformed.
    const auto unknown = show("0x" + std::string(64, '0'));
    EXPECT_EQ(unknown.Status, 404);
    EXPECT_THAT(unknown.Body, testing::HasSubstr("no such transaction"));
}

// The stand-in for the public test network answers the chain's id and the test tokens' balances, and refuses the rest
// as a node would.
TEST_F(SandboxWallets, TheTestNetworkAnswersTheTestWalletsBalancesAlone) {
    // The name and the argument types give the call data, and the result types are needed to
    // decode the answer.
    const Wallets::AbiFunction balanceOf{"balanceOf", {"address"}, {"uint256"}};
    const auto call = [&](const std::string& token, const std::string& owner) {
        return Json::Object({{"to", token}, {"data", Crypto::ToHexData(balanceOf.EncodeCall({owner}))}});
    };
    const auto ask = [&](const std::string& method, const Json& params) {
        return Ask("/test-network", method, params);
    };
    // The node returns hex text. It is turned into bytes and then into the single uint256 that the
    // function declares, hence element 0.
    const auto balance = [&](const Json& result) {
        return std::get<BigInteger>(balanceOf.DecodeResult(Crypto::ParseHexData(result.AsString())).at(0));
    };
    const std::string first = "0x7e57000000000000000000000000000000000001";
    const std::string wallet = "0x7e570000000000000000000000000000000000aa";
    // In decimal 84532, so this network has another chain id than the sandbox's own node with its
    // 31337.
    EXPECT_EQ(ask("eth_chainId", Json::Array()), "0x14a34");
    EXPECT_EQ(balance(ask("eth_call", Json::Array({call(first, wallet)}))),
              BigInteger::Parse("1000000000000000000000"));
    // The second token is named with a capital E in its address and must be found all the same.
    EXPECT_EQ(balance(ask("eth_call", Json::Array({call("0x7E57000000000000000000000000000000000002", wallet)}))),
              BigInteger::Parse("250000000000000000000"));
    // A wallet that the network does not know holds zero; asking for it is no error.
    EXPECT_EQ(balance(ask("eth_call", Json::Array({call(first, address)}))), BigInteger());
    // By JSON-RPC, -32601 is an unknown method and -32602 means unusable parameters; nodes report
    // a reverted call as 3. A target that is no token and a function that the token lacks both
    // count as reverted, while data that is not hex fails as a parameter.
    EXPECT_EQ(ask("eth_sendRawTransaction", Json::Array()), -32601);
    EXPECT_EQ(ask("eth_call", Json::Array({call(address, wallet)})), 3);
    EXPECT_EQ(ask("eth_call", Json::Array({Json::Object({{"to", first}, {"data", "0x12345678"}})})), 3);
    EXPECT_EQ(ask("eth_call", Json::Array({Json::Object({{"to", first}, {"data", "not hex"}})})), -32602);
}

// The two kinds of sign-in keep their nonces apart: spending one kind leaves the other's handed-out nonce open.
TEST_F(SandboxWallets, ANonceHandedOutStaysOpenWhileTheOtherKindOfSignInIsSpent) {
    // Both challenges are for the same address and open at the same time, so only keeping them
    // apart by kind can protect this one below.
    const std::string nonce = Nonce();
    const auto payload = FromJson<Wallets::SignInPayload>(
        Post("/auth/payload", {{"address", address}, {"chainId", "31337"}})["payload"]);
    const std::string signature = key.SignMessage(Wallets::BuildSignInMessage(payload));
    // Posted without the helper so that the status can be checked. The signature is right, but the
    // wallet is not linked yet.
    const auto refused = sandbox.Send(
        {.Method = "POST",
         .Path = "/auth/login",
         .Body = Json::Object({{"payload", Json::Object({{"Payload", ToJson(payload)}, {"Signature", signature}})}})
                     .ToString()});
    EXPECT_EQ(refused.Status, 401) << "unauthorised, as no account uses this wallet";
    EXPECT_THAT(refused.Body, testing::HasSubstr("no account uses this wallet"));
    // An answered challenge is replaced at the next request, so getting the same text again shows
    // that this one was not touched.
    EXPECT_EQ(Nonce(), nonce);
    EXPECT_EQ(WithSignature("linkWalletOrLogin", key.SignMessage(nonce)), "ada");
}

// The limit counts different wallets of one account, not calls: a repeated link is taken at the
// limit, and a refused one leaves nothing behind.
TEST_F(SandboxWallets, AnAccountLinksAHandfulOfWalletsAndNoMore) {
    // Each wallet proves itself with its own nonce, fetched in the same expression that signs it.
    const auto link = [&](const PrivateKey& owner) {
        const std::string wallet = owner.GetAddress().ToString();
        return Mutate(fmt::format(R"(linkWallet(input: {{walletAddress: "{}", signature: "{}"}}) {{ success }})",
                                  wallet, owner.SignMessage(Nonce(wallet))))["success"];
    };
    std::vector<PrivateKey> linked;
    for (int wallet = 0; wallet < 10; ++wallet) {
        linked.push_back(PrivateKey::Generate());
        EXPECT_EQ(link(linked.back()), true) << wallet;
    }
    const auto eleventh = PrivateKey::Generate();
    const std::string stranger = eleventh.GetAddress().ToString();
    // The raw string runs over two lines, which GraphQL reads as plain white space.
    const auto body = Json::Object({{"query", fmt::format(R"(mutation {{ linkWallet(input: {{walletAddress: "{}",
        signature: "{}"}}) {{ success }} }})",
                                                          stranger, eleventh.SignMessage(Nonce(stranger)))}});
    // Reads the raw reply, because the error's code lies in its extensions next to the message and
    // both are checked.
    const Json refused = Json::Parse(sandbox
                                         .SendAsPlayer({.Method = "POST",
                                                        .Path = GraphQL::EndpointPath,
                                                        .Headers = {{"content-type", "application/json"}},
                                                        .Body = body.ToString()})
                                         .Body)["errors"][0];
    EXPECT_THAT(refused["message"].AsString(), testing::HasSubstr("An account links at most 10 wallets"));
    EXPECT_EQ(refused["extensions"]["code"], "403") << "forbidden, as no retry can change";
    EXPECT_EQ(link(linked.front()), true) << "one of its own is linked again";
    // Still ten: neither the refused wallet nor the repeated one was added.
    EXPECT_EQ(Fetch("wallets { address }").Size(), 10u);
    sandbox.Become("bob");
    EXPECT_EQ(link(eleventh), true) << "the refused wallet stays free for another account";
}

// A wallet that the player brings is funded on the chain when it is first linked, one of the wallet kit never; one
// wallet at a time is the primary one; and a smart wallet is registered only by its signer's player, with its deputy.
TEST_F(SandboxWallets, ABroughtWalletIsFundedOnceAndOneWalletAtATimeIsPrimary) {
    // The provider text is pasted into the input as it stands, so it is either empty or begins
    // with its own comma.
    const auto link = [&](const PrivateKey& owner, std::string_view provider) {
        const std::string wallet = owner.GetAddress().ToString();
        return Mutate(fmt::format(R"(linkWallet(input: {{walletAddress: "{}", signature: "{}"{}}}) {{ success }})",
                                  wallet, owner.SignMessage(Nonce(wallet)), provider))["success"];
    };
    // Reads the balance from the ledger itself, for any address, linked or not.
    const auto earth = [&](const std::string& wallet) {
        double tokens = 0;
        sandbox.As("ada",
                   [&](const Context& ada) { tokens = Ledger::ToTokens(Ledger(ada).BalanceOf("EARTH", wallet)); });
        return tokens;
    };
    const auto kit = PrivateKey::Generate();
    const std::string kitWallet = kit.GetAddress().ToString();
    EXPECT_EQ(link(key, ""), true);
    // Linking again succeeds but grants nothing, so the balance below is 500 and not 1000.
    EXPECT_EQ(link(key, ""), true);
    EXPECT_EQ(earth(address), 500) << "funded once";
    EXPECT_EQ(link(kit, R"(, provider: "inAppWallet")"), true);
    EXPECT_EQ(earth(kitWallet), 0);

    const auto makePrimary = [&](const std::string& wallet) {
        return Mutate(fmt::format(R"(setPrimaryWallet(walletAddress: "{}") {{ success }})", wallet))["success"];
    };
    // Returns the flags in the order in which the wallets are listed: the brought one first, then
    // the one of the kit. Comparing the whole list also catches two primaries, or none.
    const auto primaries = [&] {
        std::vector<bool> flags;
        const Json wallets = Fetch("wallets { primary }");
        for (const auto& wallet : wallets.Items()) {
            flags.push_back(wallet["primary"].AsBool());
        }
        return flags;
    };
    // Naming one wallet has to clear the flag of the other in the same step, so the flags go from
    // {false, true} to {true, false}.
    EXPECT_EQ(makePrimary(kitWallet), true);
    EXPECT_EQ(primaries(), (std::vector<bool>{false, true}));
    EXPECT_EQ(makePrimary(address), true);
    EXPECT_EQ(primaries(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Fetch("walletAddress"), address);
    EXPECT_REFUSED(makePrimary(thief.GetAddress().ToString()), "Unknown wallet");

    const auto registerDeputy = [&](const std::string& smart, const std::string& deputy) {
        return Mutate(fmt::format(R"(registerDeputy(input: {{walletAddress: "{}", deputyWalletAddress: "{}"}})
                                     {{ success }})",
                                  smart, deputy))["success"];
    };
    const std::string smart = Ledger::SmartAccountOf(address);
    const std::string strangers = Ledger::SmartAccountOf(thief.GetAddress().ToString());
    // Each refusal has one cause: first the deputy fits but the smart account's signer is not
    // ada's, then the account is hers but the deputy belongs to another.
    EXPECT_REFUSED(registerDeputy(strangers, Ledger::DeputyOf(strangers)), "None of your wallets");
    EXPECT_REFUSED(registerDeputy(smart, Ledger::DeputyOf(strangers)), "That is not the deputy of");
    EXPECT_EQ(registerDeputy(smart, Ledger::DeputyOf(smart)), true);
    // Registering added the smart account itself to the list, as third after the two linked
    // wallets.
    const Json wallets = Fetch("wallets { address type }");
    ASSERT_EQ(wallets.Size(), 3u);
    EXPECT_EQ(wallets[2]["address"], smart);
    EXPECT_EQ(wallets[2]["type"], "SMART");
}

// A code works for one address, once, and within its time, and each new code for that address
// opens the same wallet as the one before.
TEST_F(SandboxWallets, ACodeOpensItsWalletOnceAndNotForLong) {
    // Asks for a code and takes it from the outbox, as the reply must not contain it. It is
    // returned as Json so that it can go into a login body directly.
    const auto send = [&] {
        const auto answer = sandbox.Send({.Method = "POST",
                                          .Path = "/wallet/v1/codes",
                                          .Body = R"({"type": "email", "recipient": "ada@example.com"})"});
        const std::string code = sandbox.LatestCodeFor("ada@example.com");
        EXPECT_EQ(code.size(), 6u);
        EXPECT_THAT(answer.Body, testing::Not(testing::HasSubstr(code))) << "only the owner of the address sees it";
        return Json(code);
    };
    const auto login = [&](const char* recipient, const Json& code) { return LoginWithCode(recipient, code); };
    const Json code = send();
    // Six characters like a code, but no digits, so it cannot match by chance.
    EXPECT_REFUSED(login("ada@example.com", "wrong!"), "code is wrong");
    EXPECT_REFUSED(login("bob@example.com", code), "code is wrong");
    // The address is written with other capitals than when the code was asked for, and still
    // counts as the same.
    const Json secret = login("Ada@Example.com", code);
    EXPECT_REFUSED(login("ada@example.com", code), "code is wrong");

    const Json late = send();
    Clock::Advance(11min);
    EXPECT_REFUSED(login("ada@example.com", late), "expired");
    // The code is new but the secret is the earlier one: the wallet follows from the address and
    // not from the code.
    EXPECT_EQ(login("ada@example.com", send()), secret);
    using enum std::filesystem::perms;
    // Readable and writable by the file's owner alone, as it holds codes that open wallets.
    EXPECT_EQ(std::filesystem::status(DataPath("sandbox/outbox")).permissions(), owner_read | owner_write);
}

// Strangers cannot read the outbox, so the codes that they ask for are for addresses that nobody has signed in with.
TEST_F(SandboxWallets, CodesAskedForManyNewAddressesShutNoReturningPlayerOut) {
    ASSERT_EQ(SendCode("ada@example.com"), 200);
    // The successful login is what makes ada a returning player; asking for a code is not enough.
    ASSERT_TRUE(LoginWithCode("ada@example.com", sandbox.LatestCodeFor("ada@example.com")).IsString());
    // With ada's first code these 29 make 30, all sent at the same moment, so they also stop
    // counting together: at 59.999 seconds all still count, at 60 none does.
    for (int stranger = 0; stranger < 29; ++stranger) {
        ASSERT_EQ(SendCode(fmt::format("stranger{}@example.com", stranger)), 200) << stranger;
    }
    EXPECT_EQ(SendCode("newcomer@example.com"), 429) << "thirty codes a minute to new addresses, ada's first one too";
    Clock::Advance(1min - 1ms);
    EXPECT_EQ(SendCode("newcomer@example.com"), 429) << "within the minute";
    Clock::Advance(1ms);
    EXPECT_EQ(SendCode("newcomer@example.com"), 200) << "a minute on";
    EXPECT_EQ(SendCode("Ada@Example.com"), 200);
    EXPECT_TRUE(LoginWithCode("ada@example.com", sandbox.LatestCodeFor("Ada@Example.com")).IsString());
}

/// Only to give a second address the code that the first one holds, as one pair in a million happens to have.
struct StoredDelivery {
    // The code as the outbox shows it for this address.
    std::string Code;
    DateTime ExpiresAt;
};
// Describe exposes the listed members by name to generic code, so a member added to the struct has
// to be added here too.
BOOST_DESCRIBE_STRUCT(StoredDelivery, (), (Code, ExpiresAt))

struct StoredDeliveries {
    static constexpr auto Collection = "codeDeliveries";

    // Keyed by the bare address in small letters, one delivery for each address.
    std::map<std::string, StoredDelivery> Open;
};
BOOST_DESCRIBE_STRUCT(StoredDeliveries, (), (Open))

struct StoredCode {
    static constexpr auto Collection = "oneTimeCodes";

    std::string Code;
    DateTime ExpiresAt;
    // Counts up to the fifth wrong guess, which spends the code.
    int WrongGuesses = 0;
};
BOOST_DESCRIBE_STRUCT(StoredCode, (), (Code, ExpiresAt, WrongGuesses))

TEST_F(SandboxWallets, ACodeSpentLeavesTheSameCodeOfAnotherAddressInTheOutbox) {
    // Both codes are open before either is changed, so each address has a stored code and a
    // delivery to overwrite.
    ASSERT_EQ(SendCode("ada@example.com"), 200);
    ASSERT_EQ(SendCode("bob@example.com"), 200);
    const std::string code = sandbox.LatestCodeFor("ada@example.com");
    // Both records have to change: one is the code that a login is compared with, the other is
    // what the outbox shows. Their keys differ, as only the first has the kind "email:" in front.
    sandbox.As("ada", [&](const Context& context) {
        context.Documents().Open<StoredCode>("email:bob@example.com").Code = code;
        // Uses at, which throws if bob has no delivery, where an index would quietly add an empty
        // one.
        context.Documents().Open<StoredDeliveries>().Open.at("bob@example.com").Code = code;
    });
    ASSERT_TRUE(LoginWithCode("ada@example.com", code).IsString());
    // A missing outbox reads as an empty object, so the checks below fail with a message and not
    // with a parse error.
    const auto outbox = Json::Parse(Files::TryRead(DataPath("sandbox/outbox")).value_or("{}"));
    EXPECT_FALSE(outbox.Contains("ada@example.com"));
    ASSERT_TRUE(outbox.Contains("bob@example.com")) << outbox.ToString();
    // Removing deliveries by their code instead of by address would have taken bob's away with
    // ada's.
    EXPECT_EQ(outbox["bob@example.com"], code);
    EXPECT_TRUE(LoginWithCode("bob@example.com", code).IsString());
}

// Follows one address through both limits, so the count of codes sent so far matters at each step;
// an extra request for a new code shifts the refusals that come later.
TEST_F(SandboxWallets, WrongGuessesSpendACodeAndCodesAreRationed) {
    const auto outbox = [&] { return Files::TryRead(DataPath("sandbox/outbox")).value_or(""); };
    const auto spend = [&](const std::string& recipient) {
        const std::string code = sandbox.LatestCodeFor(recipient);
        // A fixed guess could be the real code, so the other one is taken when the code happens to
        // be 000000.
        const Json wrong = code == "000000" ? "111111" : "000000";
        // Five is exactly the number that spends a code. The code is returned so that the caller
        // can show that even the right one is refused now.
        for (int guess = 0; guess < 5; ++guess) {
            EXPECT_REFUSED(LoginWithCode(recipient, wrong), "code is wrong") << guess;
        }
        return code;
    };
    ASSERT_EQ(SendCode("ada@example.com"), 200);
    const std::string spent = spend("ada@example.com");
    EXPECT_REFUSED(LoginWithCode("ada@example.com", spent), "code is wrong") << "five wrong guesses spend it";
    EXPECT_THAT(outbox(), testing::Not(testing::HasSubstr("ada@example.com"))) << "a spent code leaves the outbox";

    // Asking again while a code is open hands out the same code and costs the address none of its new ones.
    ASSERT_EQ(SendCode("ada@example.com"), 200);
    const std::string open = sandbox.LatestCodeFor("ada@example.com");
    // Twenty requests three seconds apart take one minute, far less than the code's life, so each
    // of them is answered with the open code.
    for (int stranger = 0; stranger < 20; ++stranger) {
        ASSERT_EQ(SendCode("Ada@Example.com"), 200) << stranger;
        Clock::Advance(3s);
    }
    EXPECT_EQ(sandbox.LatestCodeFor("Ada@Example.com"), open);
    spend("Ada@Example.com");
    EXPECT_THAT(outbox(), testing::Not(testing::HasSubstr(open))) << "under every spelling";
    // Two codes have been sent to this address already, and each spending forces a new one, so
    // these eight make ten. The eleventh is refused.
    for (int resend = 0; resend < 8; ++resend) {
        ASSERT_EQ(SendCode("ada@example.com"), 200) << resend;
        spend("ada@example.com");
    }
    EXPECT_EQ(SendCode("Ada@Example.com"), 429) << "ten new codes to one address an hour";
    // An hour after the last of the ten, none of them counts any more.
    Clock::Advance(1h);
    EXPECT_EQ(SendCode("Ada@Example.com"), 200);
    for (int again = 0; again < 40; ++again) {
        ASSERT_EQ(SendCode(again % 2 == 0 ? "ada@example.com" : "ADA@example.com"), 200) << "counts towards no limit";
    }
    EXPECT_EQ(Json::Parse(outbox()).Members().size(), 1u) << "under one spelling: " << outbox();
    // One new code went to ada in this minute, the 40 repeats count for nothing, and these 29 make
    // 30. Bob's would be the 31st.
    for (int other = 0; other < 29; ++other) {
        EXPECT_EQ(SendCode(fmt::format("player{}@example.com", other)), 200) << other;
    }
    EXPECT_EQ(SendCode("bob@example.com"), 429) << "thirty codes a minute to all addresses";

    // The outbox keeps only the codes still open, and a used one leaves it.
    Clock::Advance(10min);
    ASSERT_EQ(SendCode("bob@example.com"), 200);
    EXPECT_EQ(Json::Parse(outbox()).Members().size(), 1u) << outbox();
    EXPECT_TRUE(LoginWithCode("bob@example.com", sandbox.LatestCodeFor("bob@example.com")).IsString());
    // An empty object and not an empty or missing file: the outbox is rewritten without the used
    // entry.
    EXPECT_EQ(outbox(), "{}");
    // A phone number is the same number with or without its dashes.
    const std::string phone = "+1-555-0100-99";
    ASSERT_EQ(sandbox
                  .Send({.Method = "POST",
                         .Path = "/wallet/v1/codes",
                         .Body = Json::Object({{"type", "phone"}, {"recipient", phone}}).ToString()})
                  .Status,
              200);
    // Looked up with the dashes, just as it was sent, which is also how the login names it.
    const std::string texted = sandbox.LatestCodeFor(phone);
    EXPECT_TRUE(
        Post("/wallet/v1/login", {{"type", "phone"}, {"recipient", phone}, {"proof", texted}})["secret"].IsString());
    EXPECT_EQ(outbox(), "{}") << "a used code leaves the outbox under the spelling it was sent to";
}

// A code opens its wallet for ten minutes and holds through four wrong guesses; asked for again, it is handed out
// again while two minutes of it are left, and a new one is sent after that.
TEST_F(SandboxWallets, ACodeHoldsForTenMinutesAndIsHandedOutAgainWhileTwoAreLeft) {
    ASSERT_EQ(SendCode("ada@example.com"), 200);
    const std::string first = sandbox.LatestCodeFor("ada@example.com");
    // At 8:00 exactly two minutes are left, which is still enough to repeat the code. One
    // millisecond later 1:59.999 is left, and a new one is sent.
    Clock::Advance(8min);
    ASSERT_EQ(SendCode("ada@example.com"), 200);
    EXPECT_EQ(sandbox.LatestCodeFor("ada@example.com"), first) << "two minutes left";
    Clock::Advance(1ms);
    ASSERT_EQ(SendCode("ada@example.com"), 200);
    const std::string second = sandbox.LatestCodeFor("ada@example.com");
    EXPECT_NE(second, first) << "less than two minutes left";
    // The first code was replaced and not kept beside the second, so using it counts as a wrong
    // guess against the new one.
    EXPECT_REFUSED(LoginWithCode("ada@example.com", first), "code is wrong") << "the first of four wrong guesses";
    // Guesses two to four; a fifth would spend the code and make the login below fail.
    for (int guess = 2; guess <= 4; ++guess) {
        EXPECT_REFUSED(LoginWithCode("ada@example.com", second == "000000" ? "111111" : "000000"), "code is wrong");
    }
    // Counted from the second code's own start, which the wrong guesses neither shortened nor
    // extended.
    Clock::Advance(10min - 1ms);
    EXPECT_TRUE(LoginWithCode("ada@example.com", second).IsString()) << "a moment before it expires";

    ASSERT_EQ(SendCode("bob@example.com"), 200);
    // Exactly ten minutes, with no millisecond to spare: at its end a code has already expired.
    Clock::Advance(10min);
    EXPECT_REFUSED(LoginWithCode("bob@example.com", sandbox.LatestCodeFor("bob@example.com")), "expired");

    // Each row breaks one rule: no @, too few digits, a zero after the plus, and an unknown kind.
    // The digits of the last row are taken as a phone number elsewhere, so there the kind alone is
    // the reason.
    const struct {
        const char* Type;
        const char* Recipient;
        const char* Refusal;
    } strangers[] = {
        {"email", "bob.example.com", "Invalid e-mail address"},
        {"phone", "+1555", "Invalid phone number"},
        {"phone", "+0555010099", "Invalid phone number"},
        {"fax", "+1555010099", "Invalid phone number"},
    };
    for (const auto& stranger : strangers) {
        EXPECT_REFUSED(Post("/wallet/v1/codes", {{"type", stranger.Type}, {"recipient", stranger.Recipient}}),
                       stranger.Refusal)
            << stranger.Recipient;
    }
}

// A provider's grant opens the wallet of the made-up user that follows from it, and an ID token the wallet of its
// player. A method that opened no player's wallet yet links to the first player to ask, and then to no other.
TEST_F(SandboxWallets, AGrantLinksToThePlayerWhoAsksFirstAndToNoOther) {
    // Signs a token for the given player that is valid for an hour, through the sandbox's own
    // signer, without changing the current player.
    const auto idToken = [&](const std::string& uid) {
        std::string token;
        sandbox.As(uid, [&](const Context& context) {
            token = context.Signer().Sign(Tokens::IdAudience, uid, context.Now(), 1h);
        });
        return token;
    };
    const auto login = [&](const std::string& type, const std::string& proof) {
        return Post("/wallet/v1/login", {{"type", type}, {"proof", proof}});
    };
    // The session says whose wallet gains a method, and the credential proves the method that is
    // added.
    const auto link = [&](const Json& session, const std::string& type, const std::string& proof) {
        return Post("/wallet/v1/link", {{"session", session["session"]},
                                        {"credential", Json::Object({{"type", type}, {"proof", proof}})}});
    };
    const auto types = [](const Json& methods) {
        std::vector<std::string> found;
        for (const auto& method : methods.Items()) {
            found.push_back(method["type"].AsString());
        }
        return found;
    };
    // With 32 characters a grant is taken and with 31 it is refused, so this one sits right at the
    // limit.
    const std::string grant(32, 'g');
    EXPECT_REFUSED(login("google", std::string(31, 'g')), "Invalid grant");
    // Method names are matched with their case, so a capital letter makes an unknown one.
    EXPECT_REFUSED(login("Google", grant), "Unknown sign-in method");
    EXPECT_REFUSED(login("nonsense", grant), "Unknown sign-in method");
    const Json byGrant = login("google", grant);
    // The same grant leads to the same made-up user, and so to the same wallet.
    EXPECT_EQ(login("google", grant)["secret"], byGrant["secret"]);

    // Bob is the current player for both logins below. That they differ shows that the wallet
    // comes from the player in the token.
    sandbox.Become("bob");
    const Json ada = login("custom_jwt", idToken("ada"));
    const Json bob = login("custom_jwt", idToken("bob"));
    EXPECT_NE(ada["secret"], bob["secret"]);
    EXPECT_EQ(types(link(ada, "google", grant)), (std::vector<std::string>{"custom_jwt", "google"}));
    EXPECT_EQ(types(link(ada, "google", grant)), (std::vector<std::string>{"custom_jwt", "google"})) << "once";
    // Before linking, this grant opened a wallet of its own with another secret, kept in byGrant;
    // now it leads to ada's.
    EXPECT_EQ(login("google", grant)["secret"], ada["secret"]) << "the grant now opens ada's wallet";
    EXPECT_REFUSED(link(bob, "google", grant), "already linked to another account");
    EXPECT_EQ(types(Post("/wallet/v1/linked-accounts", {{"session", bob["session"]}})),
              (std::vector<std::string>{"custom_jwt"}));
    // The secret and the session come from the same login but are not interchangeable.
    EXPECT_REFUSED(Post("/wallet/v1/linked-accounts", {{"session", byGrant["secret"]}}), "valid token");
    // The sessions were made before the clock was moved, so this is one second short of their full
    // year. One second later, at exactly a year, ada's is refused.
    Clock::Advance(std::chrono::years(1) - 1s);
    EXPECT_EQ(types(Post("/wallet/v1/linked-accounts", {{"session", ada["session"]}})).size(), 2u) << "for a year";
    Clock::Advance(1s);
    EXPECT_REFUSED(Post("/wallet/v1/linked-accounts", {{"session", ada["session"]}}), "valid token");
}

// The game's node answers as any node would: its chain, gas that costs nothing but is still counted, a receipt or
// nothing, and each failure with the code that says what kind it is.
TEST_F(SandboxWallets, TheNodeAnswersEachMethodAndEachFailureWithItsCode) {
    const auto ask = [&](const std::string& method, const Json& params) { return Ask("/chain", method, params); };
    const Wallets::AbiFunction balanceOf{"balanceOf", {"address"}, {"uint256"}};
    // An unsigned call to the MUD token. It serves for calls and for estimates alike, since
    // neither needs a signature.
    const auto draft = [&](const std::string& data) {
        return Json::Array({Json::Object({{"from", address}, {"to", Ledger::TokenAddress("MUD")}, {"data", data}})});
    };
    const std::string balance = Crypto::ToHexData(balanceOf.EncodeCall({address}));
    // Asks the node each time, so the balance before and after funding comes from the same call.
    const auto held = [&] {
        return std::get<BigInteger>(
            balanceOf.DecodeResult(Crypto::ParseHexData(ask("eth_call", draft(balance)).AsString())).at(0));
    };
    // 0x7a69 is 31337, the chain id that signed transactions and relayed calls have to name.
    EXPECT_EQ(ask("eth_chainId", Json::Array()), "0x7a69");
    EXPECT_EQ(ask("eth_gasPrice", Json::Array()), "0x0");
    // The data is a 4-byte selector and one 32-byte argument, 36 bytes in all: 21,000 + 16 * 36 =
    // 21,576. Zero bytes are counted like the others.
    EXPECT_EQ(ask("eth_estimateGas", draft(balance)), Wallets::ToQuantity(21'000 + (16 * 36))) << "16 for each byte";
    EXPECT_EQ(held(), BigInteger());
    Fund(address);
    EXPECT_EQ(held(), BigInteger(1));
    // Minting gave the address a token but is no transaction of its own, so its count is still
    // zero.
    EXPECT_EQ(ask("eth_getTransactionCount", Json::Array({address})), "0x0");
    EXPECT_TRUE(ask("eth_getTransactionReceipt", Json::Array({"0x" + std::string(64, '0')})).IsNull());

    // An argument that is there but is no address gives -32000, while a missing one gives -32602.
    // The call with an unknown function fails in the contract, hence 3.
    const std::pair<std::pair<const char*, Json>, int> failures[] = {
        {{"eth_mine", Json::Array()}, -32601},
        {{"eth_call", draft("0x12345678")}, 3},
        {{"eth_getTransactionCount", Json::Array({"no address"})}, -32000},
        {{"eth_call", draft("not hex")}, -32602},
        {{"eth_getTransactionCount", Json::Array()}, -32602},
    };
    for (const auto& [request, code] : failures) {
        EXPECT_EQ(ask(request.first, request.second), code) << request.first << " " << request.second.ToString();
    }
}

// The capitals in an address carry a checksum. A mixed spelling has to fit it, while one in small
// letters has none to fit.
TEST_F(SandboxWallets, AMixedCaseAddressWithAWrongChecksumIsNoAddress) {
    EXPECT_REFUSED(Nonce("0xfc2309E3ec7622899E1592fd501c6C0F52D59647"), "is not an address");
    // The refusal repeats no more than the first 64 characters of what it was given.
    EXPECT_REFUSED(Nonce("a" + std::string(63, 'x') + "z"), "\"a" + std::string(63, 'x') + "\" is not an address");
    // An open challenge is handed out again unchanged, so equal texts show that both spellings
    // mean the same wallet.
    EXPECT_EQ(Nonce(ToLower(address)), Nonce(address));
}

TEST_F(SandboxWallets, TheNodeAndTheRelayTakeEachSignedCallOnce) {
    // A transfer of one unit from the key's address to itself. The contract refuses it although
    // the address holds that unit, so it serves to reach the point behind the checks of chain and
    // gas.
    const Wallets::ContractCall overdraft{
        Crypto::Address::Parse(Ledger::TokenAddress("MUD")),
        Wallets::AbiFunction{"transfer", {"address", "uint256"}}.EncodeCall({address, BigInteger(1)})};
    const auto rpc = [&](const char* method, const Json& parameter) {
        return Post("/chain", {{"id", 1}, {"method", method}, {"params", Json::Array({parameter})}})["result"];
    };
    // Signs with nonce 0 each time. That works for several attempts because a refused transaction
    // does not use up its nonce.
    const auto send = [&](int chainId, int gas) {
        return rpc("eth_sendRawTransaction",
                   Crypto::ToHexData(Wallets::Transaction{chainId, 0, 0, gas, overdraft}.Sign(key)));
    };
    Fund(address);
    // The gas is ample here, so the chain id is the only thing wrong.
    EXPECT_REFUSED(send(1, 50'000), "invalid chain id");
    // The call needs 21,000 and 16 for each of its 68 bytes, as a wallet reckons it, and no more.
    ASSERT_EQ(overdraft.Data.size(), 68);
    EXPECT_REFUSED(send(31337, 22'087), "gas too low");
    // 0xc0 is an empty RLP list: it can be decoded but has none of a transaction's fields.
    EXPECT_REFUSED(rpc("eth_sendRawTransaction", "0xc0"), "Not a transaction");
    EXPECT_REFUSED(send(31337, 22'088), "execution reverted");
    const Wallets::ContractCall approval{
        overdraft.To, Wallets::AbiFunction{"approve", {"address", "uint256"}}.EncodeCall({address, BigInteger(1)})};
    // Kept as signed bytes, so that the very same transaction can be sent twice. The first sending
    // raises the account's nonce to 1, which makes nonce 0 too low for the second.
    const auto approved = Crypto::ToHexData(Wallets::Transaction{31337, 0, 0, 50'000, approval}.Sign(key));
    EXPECT_EQ(rpc("eth_getTransactionReceipt", rpc("eth_sendRawTransaction", approved))["status"], "0x1");
    EXPECT_REFUSED(rpc("eth_sendRawTransaction", approved), "nonce too low");

    const auto smart = Crypto::Address::Parse(Ledger::SmartAccountOf(address));
    Fund(smart.ToString());
    // The smart account is both sender and target: admins are added by a call of the account to
    // itself.
    const Wallets::ContractCall addThief{smart, Wallets::AddAdminFunction.EncodeCall({thief.GetAddress().ToString()})};
    // The signed message covers chain, account, nonce and call. The nonce is fixed at 0 here, so
    // once a relayed call has been taken, the same signature no longer belongs to an admin.
    const auto relay = [&](const PrivateKey& signer) {
        Post("/wallet/v1/relay",
             {{"chainId", 31337},
              {"account", smart.ToString()},
              {"to", smart.ToString()},
              {"data", Crypto::ToHexData(addThief.Data)},
              {"signature", signer.SignMessage(Wallets::RelayedCallMessage(31337, smart, 0, addThief))}});
    };
    // The thief tries first, while nonce 0 is still due, so only the signer can be the reason for
    // this refusal.
    EXPECT_REFUSED(relay(thief), "No admin");
    relay(key);
    EXPECT_REFUSED(relay(key), "No admin");
}

// The relay pays for what it sends, so fresh keys must not get calls from it for nothing.
TEST_F(SandboxWallets, TheRelayPaysForAnAccountThatHoldsNothingOnlyToGrantItsPlayersDeputy) {
    const auto smart = Crypto::Address::Parse(Ledger::SmartAccountOf(address));
    const std::string deputy = Ledger::DeputyOf(smart.ToString());
    // Reads the account's current nonce before each call, so that repeated grants are refused for
    // what they ask and not for an old nonce.
    const auto grant = [&](const std::string& admin) {
        const Wallets::ContractCall call{smart, Wallets::AddAdminFunction.EncodeCall({admin})};
        const auto nonce = BigInteger::FromHex(
            Post("/chain",
                 {{"id", 1}, {"method", "eth_getTransactionCount"}, {"params", Json::Array({smart.ToString()})}})
                .At("result")
                .AsString());
        return Post("/wallet/v1/relay",
                    {{"chainId", 31337},
                     {"account", smart.ToString()},
                     {"to", smart.ToString()},
                     {"data", Crypto::ToHexData(call.Data)},
                     {"signature", key.SignMessage(Wallets::RelayedCallMessage(31337, smart, nonce, call))}});
    };
    // The deputy is the right one, but no player has linked the key yet, so the relay does not
    // pay.
    EXPECT_REFUSED(grant(deputy), "holds nothing");
    ASSERT_EQ(WithSignature("linkWalletOrLogin", key.SignMessage(Nonce())), "ada");
    // Linking opens the exception for the deputy alone; another admin still needs an account that
    // holds something.
    EXPECT_REFUSED(grant(thief.GetAddress().ToString()), "holds nothing");
    EXPECT_TRUE(grant(deputy).Contains("transactionHash"));
    EXPECT_REFUSED(grant(deputy), "an admin already");
    // Naming an admin again changes nothing, also for an account that pays.
    Fund(smart.ToString());
    // The key that signs for the smart account is one of its admins from the start.
    EXPECT_REFUSED(grant(address), "an admin already");
    EXPECT_TRUE(grant(thief.GetAddress().ToString()).Contains("transactionHash"));
}

// Gas costs nothing here, so such a transaction would grow the chain for free.
TEST_F(SandboxWallets, ATransactionThatFailsOrChangesNothingTakesNoBlock) {
    const auto token = Crypto::Address::Parse(Ledger::TokenAddress("MUD"));
    // The escrow is the contract behind ada's deposit address, which GraphQL gives.
    const auto escrow =
        Crypto::Address::Parse(sandbox.Query(R"({ depositAddress(accountUid: "ada") })")["depositAddress"].AsString());
    const Wallets::AbiFunction transfer{"transfer", {"address", "uint256"}};
    const Wallets::AbiFunction approve{"approve", {"address", "uint256"}};
    const Wallets::AbiFunction deposit{"deposit", {"address", "uint256"}};
    const std::string other = thief.GetAddress().ToString();
    const auto rpc = [&](const char* method, const Json& parameter) {
        return Post("/chain", {{"id", 1}, {"method", method}, {"params", Json::Array({parameter})}})["result"];
    };
    // The nonce stays 0 until a transaction has been taken; from then on the caller has to pass
    // the next one.
    const auto send = [&](const Wallets::ContractCall& call, uint64_t nonce = 0) {
        return rpc("eth_sendRawTransaction",
                   Crypto::ToHexData(Wallets::Transaction{31337, nonce, 0, 100'000, call}.Sign(key)));
    };
    // The sender here is the smart account and not the key's address, so both ways onto the chain
    // are checked for a sender that holds nothing.
    const auto relay = [&](const Wallets::ContractCall& call) {
        const auto smart = Crypto::Address::Parse(Ledger::SmartAccountOf(address));
        return Post("/wallet/v1/relay",
                    {{"chainId", 31337},
                     {"account", smart.ToString()},
                     {"to", call.To.ToString()},
                     {"data", Crypto::ToHexData(call.Data)},
                     {"signature", key.SignMessage(Wallets::RelayedCallMessage(31337, smart, 0, call))}});
    };
    // A sender that holds nothing stores nothing: fresh keys cannot grow the chain.
    EXPECT_REFUSED(send({token, approve.EncodeCall({other, BigInteger(1)})}), "holds nothing");
    EXPECT_REFUSED(relay({token, approve.EncodeCall({other, BigInteger(1)})}), "holds nothing");

    Fund(address);
    // The address holds one unit and has approved nobody. So sending to itself, sending zero and
    // approving zero would leave everything as it is, and sending two is one more than it has.
    const std::pair<Wallets::ContractCall, const char*> refused[] = {
        {{token, transfer.EncodeCall({other, BigInteger(0)})}, "moves nothing"},
        {{token, transfer.EncodeCall({address, BigInteger(1)})}, "moves nothing"},
        {{token, approve.EncodeCall({other, BigInteger(0)})}, "zero already"},
        {{escrow, deposit.EncodeCall({token.ToString(), BigInteger(0)})}, "deposit is empty"},
        {{token, transfer.EncodeCall({other, BigInteger(2)})}, "insufficient balance"},
    };
    for (const auto& [call, reason] : refused) {
        EXPECT_REFUSED(send(call), reason);
    }
    // Five refusals, and the count is still zero, so the next transaction is signed with nonce 0
    // again.
    EXPECT_EQ(rpc("eth_getTransactionCount", address), "0x0");
    EXPECT_EQ(rpc("eth_getTransactionReceipt", send({token, approve.EncodeCall({other, BigInteger(5)})}))["status"],
              "0x1");
    EXPECT_EQ(rpc("eth_getTransactionCount", address), "0x1");
    // Once it has given all it held away, it holds nothing again.
    EXPECT_EQ(rpc("eth_getTransactionReceipt", send({token, transfer.EncodeCall({other, BigInteger(1)})}, 1))["status"],
              "0x1");
    // Nonce 2 is due and 6 differs from the 5 approved before, so this would be a real change; the
    // empty balance alone refuses it.
    EXPECT_REFUSED(send({token, approve.EncodeCall({other, BigInteger(6)})}, 2), "holds nothing");
}

// The account's holdings on the chain are those of all its wallets together, symbol by symbol.
TEST_F(SandboxWallets, TheAccountHoldsWhatAllItsWalletsHoldTogether) {
    // Returns -1 for a symbol that is not listed, which keeps a missing entry apart from one with
    // an amount of 0.
    const auto holding = [&](const char* symbol) {
        const Json holdings = Fetch("resourcesOnChain { symbol amount }");
        for (const auto& held : holdings.Items()) {
            if (held["symbol"] == symbol) {
                return held["amount"].AsDouble();
            }
        }
        return -1.0;
    };
    // No wallet is linked yet, and the symbol is listed all the same, with zero.
    EXPECT_EQ(holding("MUD"), 0);
    const auto link = [&](const PrivateKey& owner) {
        const std::string wallet = owner.GetAddress().ToString();
        Mutate(fmt::format(R"(linkWallet(input: {{walletAddress: "{}", signature: "{}"}}) {{ success }})", wallet,
                           owner.SignMessage(Nonce(wallet))));
        return wallet;
    };
    const std::string first = link(key);
    const std::string second = link(thief);
    sandbox.As("ada", [&](const Context& ada) {
        Ledger(ada).Mint("MUD", first, Ledger::ToUnits(5));
        Ledger(ada).Mint("MUD", second, Ledger::ToUnits(7));
        // Goes to a new address that nobody links, so ada's total must not include it.
        Ledger(ada).Mint("CLAY", PrivateKey::Generate().GetAddress().ToString(), Ledger::ToUnits(9));
    });
    // 5 in the first wallet and 7 in the second.
    EXPECT_EQ(holding("MUD"), 12);
    EXPECT_EQ(holding("CLAY"), 0) << "a wallet of no account";
    // On the chain a token counts in units of 10^-18.
    const Wallets::AbiFunction balanceOf{"balanceOf", {"address"}, {"uint256"}};
    // Asks for the first wallet alone: the node knows addresses and not accounts, so the answer is
    // 5 tokens, or 5 * 10^18 units, and not 12.
    const Json draft =
        Json::Object({{"to", Ledger::TokenAddress("MUD")}, {"data", Crypto::ToHexData(balanceOf.EncodeCall({first}))}});
    const Json units = Post("/chain", {{"id", 1}, {"method", "eth_call"}, {"params", Json::Array({draft})}})["result"];
    EXPECT_EQ(std::get<BigInteger>(balanceOf.DecodeResult(Crypto::ParseHexData(units.AsString())).at(0)),
              BigInteger::Parse("5000000000000000000"));
}

// The chain is stored entry by entry, so a call reads and writes what it touches, never the chain's history.
TEST_F(SandboxWallets, AChainCallReadsAndWritesNoMoreAsTheChainGrows) {
    const auto token = Crypto::Address::Parse(Ledger::TokenAddress("MUD"));
    const Wallets::AbiFunction approve{"approve", {"address", "uint256"}};
    // Bytes read and written so far, added together. The counters run on, so callers take the
    // difference of two readings.
    const auto traffic = [&] {
        std::size_t bytes = 0;
        sandbox.As("ada", [&](const Context& ada) {
            bytes = ada.Documents().Counted().Read + ada.Documents().Counted().Written;
        });
        return bytes;
    };
    // A new spender each time makes each approval store an entry of its own, where a repeated one
    // would overwrite or be refused.
    const auto approveAFreshSpender = [&](int nonce) {
        const Wallets::ContractCall call{
            token, approve.EncodeCall({PrivateKey::Generate().GetAddress().ToString(), BigInteger(1)})};
        const auto raw = Crypto::ToHexData(Wallets::Transaction{31337, nonce, 0, 100'000, call}.Sign(key));
        // Taken after the call is built and signed, so only the request itself is measured.
        const auto before = traffic();
        Post("/chain", {{"id", 1}, {"method", "eth_sendRawTransaction"}, {"params", Json::Array({raw})}});
        return traffic() - before;
    };
    Fund(address);
    const auto first = approveAFreshSpender(0);
    // Nonces 1 to 199 follow the first approval, so 200 are on the chain when the last one is
    // measured. If a call read or rewrote the history, these would add far more than the 64 bytes
    // allowed below.
    for (int nonce = 1; nonce < 200; ++nonce) {
        approveAFreshSpender(nonce);
    }
    // A few digits more in the block's number and the nonce.
    EXPECT_LE(approveAFreshSpender(200), first + 64) << "the 201st approval costs as much as the first";
}

} // namespace
} // namespace Trelk::Sandbox
