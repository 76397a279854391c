/*
 * Tests the sandbox's server at its edges: how it answers good, broken and faulted requests, what
 * outlives it on disk, and which content it refuses to start with. One fixture signs a player in
 * and talks over real HTTP and WebSocket connections: a request is started, the network is pumped,
 * and then the reply is read. The other owns a folder that serves as edited content or as a
 * world's data, and its tests start servers on that folder, often one after another, changing
 * files or rows between them. Where game time has to pass, the test advances the clock by hand.
 */
#include "platform/crypto/PrivateKey.h"
#include "platform/engine/Application.h"
#include "platform/net/Http.h"
#include "platform/net/Network.h"
#include "platform/net/WebSocket.h"
#include "platform/storage/Files.h"
#include "platform/wallet/Abi.h"
#include "platform/wallet/Transaction.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Store.h"
#include "sandbox/events/Events.h"
#include "sandbox/town/Town.h"
#include "sandbox/wallets/AccountWallets.h"
#include "support/LoggedErrors.h"

#include <sqlite3.h>

#include <random>
#include <thread>

namespace Trelk::Sandbox {
namespace {

using testing::HasSubstr;

constexpr auto IngestPath = "/api/1/user-actions/ingest";

/// Talks to the sandbox over real sockets.
class SandboxServer : public SandboxTest {
protected:
    // Starts a request without waiting for it, for tests that need one pending. The presence of a
    // body picks the method, so even an empty string is posted. The bearer is read at each call: a
    // test that changes it changes the requests from then on.
    Task<Trelk::HttpResponse> Start(const std::string& path, const std::optional<std::string>& body = {}) {
        return http.Send({sandbox.HttpUrl() + path,
                          body ? "POST" : "GET",
                          {{"Authorization", "Bearer " + bearer}, {"Content-Type", "application/json"}},
                          body});
    }

    // Reads the result straight after settling, so it suits replies that nothing holds back; a
    // test that holds one uses Start and pumps for what it expects.
    Trelk::HttpResponse Send(const std::string& path, const std::optional<std::string>& body = {}) {
        const auto sent = Start(path, body);
        Network::Settle();
        return sent.Result();
    }

    // The handler is subscribed before the socket connects, so that a message arriving at once is
    // not missed. Sockets made here share `received`, whichever of them a message came from.
    std::shared_ptr<IWebSocket> Connect(const std::string& token) {
        const auto socket = MakeWebSocket(sandbox.SocketUrl() + "/api/1/socket?token=" + token);
        socket->OnMessage.Subscribe(lifetime, [this](const std::string& text) { received.push_back(text); });
        socket->Connect();
        Network::Settle();
        return socket;
    }

    // Forgets what was received earlier, then dispatches this socket until something comes. If one
    // dispatch delivers several messages, the first is returned and the next call clears the rest.
    std::string NextMessage(IWebSocket& socket) {
        received.clear();
        Network::PumpUntil([&] {
            socket.Dispatch();
            return !received.empty();
        });
        // If the pumping gives up with nothing received, `at` throws, and the test fails here
        // instead of reading from an empty vector.
        return received.at(0);
    }

    // Each call makes an action with a new id. A test that means to send the same action again has
    // to keep the string, as the one on scripted faults does.
    static std::string BuildMine() {
        return Json::Object(
                   {{"data", Json::Array({Action("BUILD_MINE", {{"mineId", "m"}, {"definitionId", "EARTH"}})})}})
            .ToString();
    }

    // The sandbox is a member of the base class, so it is already running when this initializer
    // signs the player in.
    std::string bearer = sandbox.SignIn("ann", "new");
    std::vector<std::string> received;
    Application application{Application::Display::Headless};
    HttpClient http;
    // Declared after `received` and so destroyed before it: the handler that Connect subscribes
    // with this lifetime writes there.
    Lifetime lifetime;
};

TEST_F(SandboxServer, BadRequestsGetAnErrorAndLeaveTheServerUp) {
    EXPECT_EQ(Send(IngestPath, "{\"data\": [").Status, 400);
    EXPECT_EQ(Send(IngestPath, "{}").Status, 400);
    // Half a million open brackets are small enough to be read but nest as deep as they are long.
    // The parser has to give up with a 400 and not run out of stack.
    EXPECT_EQ(Send(IngestPath, std::string(500'000, '[')).Status, 400);
    // Blanks alone are no JSON either, so the 413 in place of a 400 shows that the size was what
    // refused them.
    EXPECT_EQ(Send(IngestPath, std::string(3'000'000, ' ')).Status, 413);
    EXPECT_EQ(Send("/nowhere").Status, 404);
    // Goes through the sandbox object and not through the HTTP client, with the dots in the path
    // as written. The picture behind them exists, as the 200 further down shows, so the 404 is for
    // the way it was asked for.
    EXPECT_EQ(sandbox.Send({"GET", "/art/../art/icons/mud.png"}).Status, 404);
    // The spoiled token stays for the rest of the test. The action is refused with it, while the
    // picture and the checksum below are still answered, so those two need no valid sign-in.
    bearer += "x";
    EXPECT_EQ(Send(IngestPath, BuildMine()).Status, 401);

    EXPECT_EQ(Send("/art/icons/mud.png").Status, 200);
    EXPECT_THAT(Send("/graphql?query=query+%7B+checksum+%7D").Body, HasSubstr(R"({"data":{"checksum":")"));
}

TEST_F(SandboxServer, APictureIsDrawnAwayFromOtherPlayersRequestsAndOnlyOnce) {
    // Empty at first because of two opposed needs: the sandbox takes the gate's hook when it is
    // built, yet has to be declared before the gate so as to be destroyed after it. An assertion
    // that fails early leaves the test with the gate shut, and then this order is what lets the
    // sandbox stop.
    std::optional<TestSandbox> held;
    Gate gate;
    held.emplace(ServerOptions{.Pool = {.BeforeWork = gate.Hold()}});
    // The largest drawing there is, which no other test asks for.
    const Trelk::HttpRequest picture{.Url = held->HttpUrl() + "/art/terrain/forest_frost.png"};
    const auto first = http.Send(picture);
    // Waits until the drawing has really reached the gate. Without this the other request could be
    // answered before the drawing began, and the test would prove nothing.
    ASSERT_TRUE(Network::PumpUntil([&] { return gate.Held() == 1; }));
    // The drawing waits at the gate while another player's request is answered.
    const auto other = http.Send({.Url = held->GraphQLUrl() + "?query=query+%7B+serverTime+%7D",
                                  .Headers = {{"Content-Type", "application/json"}}});
    // The gate is still shut, so this reply can only come if the query does not wait behind the
    // held drawing.
    ASSERT_TRUE(Network::PumpUntil([&] { return other.IsCompleted(); }));
    EXPECT_THAT(other.Result().Body, HasSubstr("serverTime"));
    EXPECT_FALSE(first.IsCompleted());
    gate.Open();
    Network::Settle();
    ASSERT_EQ(first.Result().Status, 200);

    const auto again = http.Send(picture);
    Network::Settle();
    // The gate counts jobs even once it is open, so a second drawing would have made this 2.
    EXPECT_EQ(gate.Held(), 1) << "the picture is kept, not drawn again";
    EXPECT_EQ(again.Result().Body, first.Result().Body);
}

TEST_F(SandboxServer, ScriptedFaultsHitOnlyWhatTheyName) {
    // Names no path, and the first request, which goes to ingest, does not use it up: it waits for
    // the first GraphQL query. The query after that one is answered normally.
    sandbox.Fail(Fault::Forbidden);
    // Two faults name the same path and are spent in the order they were scripted, one for each
    // request: the bad gateway first, then the lost reply.
    sandbox.Fail(Fault::BadGateway, "ingest");
    sandbox.Fail(Fault::LostReply, "ingest");
    sandbox.Fail(Fault::OutdatedVersion, "socket", Server::Always);
    const auto batch = BuildMine();

    EXPECT_EQ(Send(IngestPath, batch).Status, 502);
    EXPECT_THAT(Send("/graphql", R"({"query": "{ checksum }"})").Body, HasSubstr("FORBIDDEN"));
    // No mine yet: the first 502 came without the action being carried out.
    EXPECT_THAT(Send("/graphql", R"({"query": "{ account { mines { id } } }"})").Body, HasSubstr("[]"));
    EXPECT_EQ(Send(IngestPath, batch).Status, 502);
    // The second 502 looks the same to the client, but here only the reply was lost and the mine
    // stands. A client cannot tell the two apart by the status.
    EXPECT_EQ(Fetch("mines { id }").Size(), 1u);
    // The same batch, with the same action id, is accepted although its mine is already built, so
    // a client may simply send again after a 502.
    EXPECT_EQ(Send(IngestPath, batch).Status, 200);
    EXPECT_THAT(Send("/api/1/socket/token").Body, HasSubstr("OUTDATED_VERSION"));

    sandbox.SetMaintenance(true);
    EXPECT_EQ(Send("/client-config/config.json").Body, R"({"maintenance":true})");
}

TEST_F(SandboxServer, TheAccountsTimeNeverGoesBack) {
    sandbox.Become("ann");
    sandbox.SetClockOffset(1h);
    EXPECT_EQ(Fetch("updatedAt"), "2031-05-04T13:00:00.000Z");
    // The server's clock is back at the frozen 12:00, an hour behind the 13:00 that the account
    // has already shown. The account stays at 13:00 and does not follow it back.
    sandbox.SetClockOffset(0h);
    EXPECT_EQ(Fetch("updatedAt"), "2031-05-04T13:00:00.000Z");
}

TEST_F(SandboxServer, AHeldReplyWaitsWhileOthersPass) {
    sandbox.HoldReplies("ingest");
    const auto held = Start(IngestPath, BuildMine());
    const auto other = Start("/client-config/config.json");
    // Waits for both: the other reply has to be in, and the ingest request has to have reached the
    // server. With only the first condition, the held reply could be counted before there was one.
    ASSERT_TRUE(Network::PumpUntil([&] { return other.IsCompleted() && sandbox.CountRequests("ingest") == 1; }));
    EXPECT_EQ(sandbox.HeldReplies(), 1);
    EXPECT_FALSE(held.IsCompleted());

    sandbox.ReleaseReplies();
    Network::Settle();
    EXPECT_EQ(held.Result().Status, 200);
}

TEST_F(SandboxServer, TheSocketCarriesItsOwnersCommittedPushes) {
    // A token cut from the player's bearer does not open a socket. The one used from here on comes
    // from the token endpoint.
    Connect(bearer.substr(4));
    EXPECT_FALSE(sandbox.HasSocket("ann")) << "an ID token is no socket token";
    const auto socket = Connect(Json::Parse(Send("/api/1/socket/token").Body)["token"].AsString());

    sandbox.SignIn("bob", "late");
    // Pushed to another player: had it reached this socket, it would be the first message read
    // below, with balances that are not the account's.
    sandbox.As("bob", PushBalances);
    // The push comes first and the debit then throws. A push sent at once would already be out,
    // whereas one tied to the commit is dropped with the rest of the work.
    const auto overspend = [](const Context& player) {
        PushBalances(player);
        Debit(player, {"MUD", 1});
    };
    EXPECT_REFUSED(Change(overspend), "short");
    sandbox.Give("EARTH", 7);
    // The first message has to be the one that the 7 EARTH caused. A push left over from the
    // refused change would show the balances before the gift and differ from what is fetched
    // below.
    const auto push = Json::Parse(NextMessage(*socket));
    EXPECT_EQ(push["type"], "RESOURCE_BALANCE_UPDATE");
    EXPECT_EQ(push["data"]["balances"], Fetch("resources { symbol amount }"));
    EXPECT_GT(push["data"]["lastUserActionAt"].AsInt64(), 0);
    EXPECT_EQ(sandbox.UnacknowledgedPushes(), 1);

    socket->SendText(Json::Object({{"type", "ACK_MESSAGE"}, {"messageUuid", push["uuid"]}}).ToString());
    // Serves as a marker as well as a bad message: it is sent after the acknowledgement on the
    // same socket, so once its error has come back the acknowledgement has been handled too, and
    // the count can be checked without a wait.
    socket->SendText("nonsense");
    EXPECT_THAT(NextMessage(*socket), HasSubstr(R"({"error":)"));
    EXPECT_EQ(sandbox.UnacknowledgedPushes(), 0);

    // The clock is frozen, so the half minute passes only here, and the tick then has the server
    // act on it.
    Clock::Advance(30s);
    sandbox.Tick();
    EXPECT_EQ(NextMessage(*socket), "ping");
    sandbox.DropSockets();
    // The closing shows in the socket's state only as it is dispatched, hence the dispatch on each
    // round.
    EXPECT_TRUE(Network::PumpUntil([&] {
        socket->Dispatch();
        return socket->State() == WebSocketState::Closed;
    }));
}

/// A folder of its own for a test.
class SandboxFiles : public testing::Test {
protected:
    // The servers and stores of a test are locals of its body and have gone by now, so no file in
    // the folder is still open. A folder that was never made is no error to `remove_all`.
    ~SandboxFiles() override { std::filesystem::remove_all(folder); }

    /// The game's content, with the first occurrence of a text in one file replaced.
    ServerOptions Edited(const std::string& file, const std::string& from, const std::string& to) const {
        // Copies everything afresh over what is there, so a second call undoes the edit of the
        // first. The tables of cases rely on this, with one edit at a time; a test that needs
        // several edits makes the further ones on the copied files itself.
        std::filesystem::copy(AssetPath("config"), folder,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        auto text = Files::Read(folder + "/" + file);
        // A text that is not in the file makes `find` return npos and `replace` throw, so a case
        // that no longer matches the content fails loudly. An empty text is found at 0, and
        // replaced by nothing it leaves a plain copy.
        Files::Write(folder + "/" + file, text.replace(text.find(from), from.size(), to));
        return {.ContentDirectory = folder};
    }

    /// The first column of each row, straight from the world's file.
    std::vector<std::string> execute(const std::string& sql) const {
        const std::string path = folder + "/sandbox.sqlite";
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        std::vector<std::string> rows;
        // The callback runs once for each row, and a result other than 0 would end the query.
        // Statements without rows, such as an UPDATE, therefore return an empty vector, and a NULL
        // is read as an empty string.
        sqlite3_exec(
            database, sql.c_str(),
            [](void* found, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(values[0] ? values[0] : "");
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(database);
        return rows;
    }

    // A random name for each test, so that tests running side by side do not share a world. Naming
    // the folder does not create it.
    const std::string folder = testing::TempDir() + "halvora-" + Uuid::V4();
};

/// A document of a test's own, to fill a world.
struct Filler {
    static constexpr auto Collection = "fillers";
    std::string Value;
};
// Lists the fields for reflection. A field added to the struct but not here would be missing from
// the description.
BOOST_DESCRIBE_STRUCT(Filler, (), (Value))

TEST_F(SandboxFiles, WhatIsWrittenReachesTheWorldsFileWhileTheSandboxRunsAndItsJournalStaysBounded) {
    // The store is opened directly in this test, without a server or a content copy before it that
    // would have made the folder.
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/world.sqlite";
    // A file that does not exist counts as 0 bytes, since the journal may not be there yet. An
    // empty suffix measures the database itself, and "-wal" SQLite's write-ahead log beside it.
    const auto size = [&](const std::string& suffix) {
        return std::filesystem::exists(path + suffix) ? std::filesystem::file_size(path + suffix) : 0;
    };
    Store store(path);
    const std::string text(4096, 'x');
    std::uintmax_t largestJournal = 0;
    const auto write = [&](int from, int count) {
        for (int key = from; key < from + count; ++key) {
            // One transaction for each document, with the journal measured after each, so that a
            // peak between two copies into the database is not overlooked.
            store.Transact([&] { store.Open<Filler>(std::to_string(key)).Value = text; });
            largestJournal = std::max(largestJournal, size("-wal"));
        }
    };
    // Counts the texts alone: 7000 × 4096 = 28,672,000 bytes. Keys and page overhead come on top,
    // so a database that holds everything is at least this large.
    constexpr std::uintmax_t Written = std::uintmax_t{7000} * 4096;
    write(0, 7000);
    // Left to grow, the journal holds several times what was written; copied as it goes, it peaks near the 16 MiB
    // at which the writer copies it, and on a loaded machine, where the copying thread is held up, somewhat above.
    EXPECT_LE(largestJournal, 2 * Written) << "a writer that never pauses keeps the journal bounded";
    // The copy goes on beside the writer: wait for it as long as a loaded machine needs, not for a set time.
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (size("") < Written && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_GE(size(""), Written) << "what was written is in the world's file, not only in its journal";
    // The next write after the whole journal is copied starts it again from its beginning, cut back.
    constexpr std::uintmax_t Limit = 17u << 20;
    // New keys from 7000 on, one write at a time, since the journal is cut back only when
    // something is written after the copy. The loop does not run at all if the journal is already
    // within 17 MiB, and it shares the deadline of the wait above.
    for (int key = 7000; size("-wal") > Limit && std::chrono::steady_clock::now() < deadline; ++key) {
        write(key, 1);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LE(size("-wal"), Limit) << "the journal stays bounded";
}

TEST_F(SandboxFiles, StateAndTokensOutliveTheServerInAFileOnlyItsOwnerReads) {
    std::string bearer;
    {
        // Lives in a block of its own, so that it has stopped and let go of the file before the
        // second server opens it.
        TestSandbox first({.DataDirectory = folder});
        bearer = first.SignIn("ann", "mid");
    }
    TestSandbox second({.DataDirectory = folder});
    // The token was issued by the first server. It still passes, so what a token is checked
    // against is kept in the folder as well.
    EXPECT_EQ(second.Send({"GET", "/api/1/socket/token", {}, {{"authorization", "Bearer " + bearer}}}).Status, 200);
    EXPECT_EQ(second.Balance("COIN"), 250);

    using enum std::filesystem::perms;
    // Looks at whatever lies in the folder while the second server is still running, so files that
    // SQLite keeps beside the database are held to the same rule.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Compares for equality: any right for the group or others fails, and so does an execute
        // right for the owner.
        EXPECT_EQ(file.status().permissions(), owner_read | owner_write) << file;
    }
}

TEST_F(SandboxFiles, ADamagedWorldIsKeptAsideOnceAndANewOneBegins) {
    // Leaves the bytes before `from` alone and overwrites the rest. The seed is fixed, so each run
    // damages the file in the same way.
    const auto scribbled = [](std::string text, std::size_t from) {
        std::mt19937 dice(7);
        for (auto index = from; index < text.size(); ++index) {
            text[index] = static_cast<char>(dice());
        }
        return text;
    };
    const struct {
        std::string_view Case;
        // The header of an SQLite file is 100 bytes long. With 0 the file is no longer
        // recognisable as a database, while with 100 it still looks like one and the damage only
        // shows when its pages are read.
        std::size_t From;
    } cases[] = {{"random bytes throughout", 0}, {"damaged pages behind a whole header", 100}};
    const std::string path = folder + "/sandbox.sqlite";
    for (const auto& [name, from] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder);
        std::string bearer;
        {
            TestSandbox first({.DataDirectory = folder});
            bearer = first.SignIn("ann", "mid");
        }
        // Read once the first server has stopped, and kept, so that the file set aside can be
        // compared with it byte for byte.
        const auto damaged = scribbled(Files::Read(path), from);
        Files::Write(path, damaged);
        // Takes the bearer by reference: the second server is asked with ann's token, but the
        // third with bob's, which has replaced it by then.
        const auto tokenOf = [&](TestSandbox& sandbox) {
            return sandbox.Send({"GET", "/api/1/socket/token", {}, {{"authorization", "Bearer " + bearer}}}).Status;
        };
        const std::string warning = "kept as " + path + ".damaged";
        // Counted beforehand because both cases use the same path and so log the same text. Only
        // the difference belongs to this case.
        const int warnings = Testing::TimesLogged(warning);
        {
            TestSandbox second({.DataDirectory = folder});
            EXPECT_EQ(tokenOf(second), 401) << "a new world, with a key of its own";
            bearer = second.SignIn("bob", "mid");
        }
        EXPECT_EQ(Testing::TimesLogged(warning), warnings + 1);
        EXPECT_EQ(Files::TryRead(path + ".damaged"), damaged);

        TestSandbox third({.DataDirectory = folder});
        EXPECT_EQ(tokenOf(third), 200) << "the new world lasts";
        EXPECT_EQ(Testing::TimesLogged(warning), warnings + 1) << "told once";
        EXPECT_FALSE(Files::Exists(path + ".2.damaged"));
    }
}

TEST_F(SandboxFiles, ADamagedDocumentIsKeptAsideWithAWarningAndItsPlayerGoesOn) {
    const std::string town = "{ account { landPlots { name } } }";
    Json plots;
    {
        TestSandbox first({.DataDirectory = folder, .Account = "mid"});
        first.Become("ann", "mid");
        plots = first.Query(town);
        first.Become("bob", "mid");
    }
    // Cuts ann's towns document off in the middle, so that it is no longer JSON, and leaves the
    // rows of bob and the rest of the file whole. The server has stopped, so it cannot write its
    // own copy over this.
    execute(R"(UPDATE documents SET body = '{"landPlots": [{"name": 7' WHERE collection = 'towns' AND key = 'ann')");
    const std::string warning = "The document towns/ann was damaged";
    const int warnings = Testing::TimesLogged(warning);

    TestSandbox second({.DataDirectory = folder, .Account = "mid"});
    second.Become("ann", "mid");
    EXPECT_EQ(second.Query(town), plots) << "the player is set up anew";
    EXPECT_EQ(Testing::TimesLogged(warning), warnings + 1);
    // The damaged text is kept word for word in a table of its own, so nothing of it is lost when
    // the player is set up anew.
    EXPECT_THAT(execute("SELECT body FROM damaged WHERE collection = 'towns' AND key = 'ann'"),
                testing::ElementsAre(R"({"landPlots": [{"name": 7)"));
    second.Become("bob", "mid");
    // Both players were set up from the same "mid" account, so bob's plots can be compared with
    // those first read for ann.
    EXPECT_EQ(second.Query(town), plots) << "nobody else's is touched";
    EXPECT_EQ(Testing::TimesLogged(warning), warnings + 1);
}

// A world from before the chain was stored entry by entry holds it in one document, which moves into entries once.
TEST_F(SandboxFiles, AChainStoredAsOneDocumentMovesIntoEntriesAndLivesOn) {
    // The owner's key is kept, and not just its address, because the owner signs a transfer below.
    // The spender only receives, so its key is dropped.
    const auto key = Crypto::PrivateKey::Generate();
    const std::string owner = key.GetAddress().ToString();
    const std::string spender = Crypto::PrivateKey::Generate().GetAddress().ToString();
    const std::string token = Ledger::TokenAddress("MUD");
    const auto rpc = [](TestSandbox& sandbox, const char* method, const Json& parameter) {
        const auto body = Json::Object({{"id", 1}, {"method", method}, {"params", Json::Array({parameter})}});
        return Json::Parse(sandbox.Send({.Method = "POST", .Path = "/chain", .Body = body.ToString()}).Body)["result"];
    };
    const auto call = [&](TestSandbox& sandbox, const Wallets::AbiFunction& function,
                          const Wallets::AbiValues& arguments) {
        const auto draft =
            Json::Object({{"to", token}, {"data", Crypto::ToHexData(function.EncodeCall(arguments))}, {"from", owner}});
        return BigInteger::FromHex(rpc(sandbox, "eth_call", draft).AsString());
    };
    const Wallets::AbiFunction balanceOf{"balanceOf", {"address"}, {"uint256"}};
    const Wallets::AbiFunction allowance{"allowance", {"address", "address"}, {"uint256"}};
    // Names no result type: the function is only encoded into a transaction, and nothing decodes
    // an answer from it.
    const Wallets::AbiFunction transfer{"transfer", {"address", "uint256"}};
    {
        // Started and stopped at once, only so that the file and its tables exist for the
        // statements below.
        TestSandbox first({.DataDirectory = folder});
    }
    // Clears each collection whose name begins with "chain". Entries left by the first server
    // would otherwise stand beside the single document that the second is to find.
    execute("DELETE FROM documents WHERE collection LIKE 'chain%'");
    // The doubled braces are fmt's way of writing single ones. The document says: height 7, three
    // transactions sent by the owner, 5000 MUD in the owner's balance and an allowance of 9 for
    // the spender. The checks below look for these numbers again.
    execute(fmt::format(R"(INSERT INTO documents VALUES ('chain', '', '{{"height": 7, "nonces": {{"{0}": 3}},
        "tokens": {{"{1}": {{"symbol": "MUD", "balances": {{"{0}": 5000}}, "allowances": {{"{0}": {{"{2}": 9}}}}}}}},
        "escrows": {{}}, "addedAdmins": {{}}, "untakenDeposits": []}}'))",
                        owner, token, spender));

    TestSandbox second({.DataDirectory = folder});
    EXPECT_EQ(rpc(second, "eth_getTransactionCount", owner), "0x3");
    EXPECT_EQ(call(second, balanceOf, {owner}), BigInteger(5000));
    EXPECT_EQ(call(second, allowance, {owner, spender}), BigInteger(9));
    const Wallets::ContractCall sent{Crypto::Address::Parse(token), transfer.EncodeCall({spender, BigInteger(1000)})};
    // The 3 is the transaction count just read for the owner. The receipt then names block 0x8,
    // one above the stored height of 7, so the chain goes on from where the document left it.
    const auto hash = rpc(second, "eth_sendRawTransaction",
                          Crypto::ToHexData(Wallets::Transaction{31337, 3, 0, 100'000, sent}.Sign(key)));
    EXPECT_EQ(rpc(second, "eth_getTransactionReceipt", hash)["blockNumber"], "0x8");
    // The single document has gone, so a later start cannot move it into entries a second time.
    EXPECT_THAT(execute("SELECT key FROM documents WHERE collection = 'chain'"), testing::IsEmpty());

    TestSandbox third({.DataDirectory = folder});
    // 5000 − 1000 = 4000, with 1000 at the spender and a count of 4. Had the old document been
    // moved in again, this would be 5000 and the count 3.
    EXPECT_EQ(call(third, balanceOf, {owner}), BigInteger(4000));
    EXPECT_EQ(call(third, balanceOf, {spender}), BigInteger(1000));
    EXPECT_EQ(rpc(third, "eth_getTransactionCount", owner), "0x4");
}

TEST_F(SandboxFiles, TheChecksumFollowsTheContent) {
    const auto checksum = [](ServerOptions options) {
        return Server(std::move(options))
            .Send({"GET", "/graphql", {{"query", "{ checksum }"}}, {{"content-type", "application/json"}}})
            .Body;
    };
    const auto original = checksum({});
    // Two servers started apart on the same content agree, so nothing that differs from start to
    // start goes into the checksum.
    EXPECT_EQ(checksum({}), original);
    EXPECT_NE(checksum(Edited("factories.json", "Mud Factory", "Mud Works")), original);
}

TEST_F(SandboxFiles, FaultyContentStopsTheStartAndNamesTheEntry) {
    // Each case is a file, the text to replace, its replacement, and a part of the expected
    // message. Only the first occurrence is replaced, which is why the messages name the first
    // entry that holds the text, such as MUD at level 0.
    const std::array<const char*, 4> cases[] = {
        {"factories.json", R"("EARTH")", R"("DIRT")",
         R"(factories.json: MUD: level 0: "DIRT" is not in resources.json)"},
        {"mines.json", "30000", R"("soon")", "mineDefinitions[0].levels[0].millisecondsPerCompletion"},
        {"plots.json", R"("refundFactor": 0.5)", R"("refundFactor": 0)", "plots.json: Lagoon: flexible area"},
        {"researches.json", R"("researchedSymbols": ["EARTH"])", R"("researchedSymbols": ["OIL"])",
         "researches.json: MUD"},
        {"zibs.json", "Common", "Ordinary", "zibs[0].meta.rarity"},
        {"chain.json", R"({"symbol": "FIRE", "amount": 50})", R"({"symbol": "DIRT", "amount": 50})",
         R"(externalWalletFunds: "DIRT" is not in resources.json)"},
        {"zibs.json", R"("millisecondsPerCompletion": 60000)", R"("millisecondsPerCompletion": 0)",
         "the cycle needs a length"},
        // A run measured in 32 bits of milliseconds stops short of 24 days.
        {"factories.json", R"("millisecondsPerCompletion": 15000)", R"("millisecondsPerCompletion": 2073600000)",
         "factories.json: MUD: level 0: a run takes some time, and less than 24 days"},
        {"mines.json", R"("millisecondsPerCompletion": 30000)", R"("millisecondsPerCompletion": 0)",
         "mines.json: EARTH: level 0: a run takes some time"},
        {"factories.json", R"("output": {"symbol": "MUD", "amount": 3})",
         R"("output": {"symbol": "MUD", "amount": 2.5})",
         "factories.json: MUD: level 0: the output is a whole number above 0"},
        {"mines.json", R"("output": {"symbol": "EARTH", "amount": 15})",
         R"("output": {"symbol": "EARTH", "amount": 0})",
         "mines.json: EARTH: level 0: the output is a whole number above 0"},
        {"factories.json", R"("output": {"symbol": "MUD", "amount": 3})",
         R"("output": {"symbol": "CLAY", "amount": 3})", "the output must be the definition's id"},
        {"factories.json", R"("cost": [{"symbol": "MUD", "amount": 3}])",
         R"("cost": [{"symbol": "MUD", "amount": 3}, {"symbol": "EARTH", "amount": 1}])",
         "factories.json: MUD: level 1: needs a cost of exactly one resource"},
        {"plots.json", R"("symbol": "MUD", "factorySlotsCount": 3)", R"("symbol": "MUD", "factorySlotsCount": 4)",
         "needs a building cost for every slot"},
        {"masterpieces.json", R"("rivalsPerBuild": 24)", R"("rivalsPerBuild": 0)", "needs rivals and squads"},
        {"masterpieces.json", R"("hoursToBuild": 4)", R"("hoursToBuild": 0)",
         "masterpieces.json: the town: needs names, resources and hoursToBuild"},
        {"masterpieces.json", R"("pointsPerUnit": 1)", R"("pointsPerUnit": 0)", "the town: MUD: earns no points"},
        {"masterpieces.json", R"("__typename": "Badge")", R"("__typename": "Trophy")",
         "masterpieces.json: the town: has a reward of an unknown kind"},
        {"quests.json", R"("subRank": 1, "requiredPoints": 0)", R"("subRank": 1, "requiredPoints": 1)",
         "the first rank must need no points"},
        {"quests.json", R"("subRank": 3, "requiredPoints": 250)", R"("subRank": 3, "requiredPoints": 100)",
         "quests.json: Sprout: must need more points than the rank before"},
        {"quests.json", R"("tab": "ONCE", "period": "ONCE"})", R"("tab": "DONE", "period": "ONCE"})",
         "quests.json: start-earth-mine: has an unknown tab"},
        {"quests.json", R"("tab": "ONCE", "period": "ONCE"})", R"("tab": "ONCE", "period": "HOURLY"})",
         "quests.json: start-earth-mine: has an unknown period"},
        {"quests.json", R"("steps": [10, 40, 100])", R"("steps": [10, 40, 39])", "master-mud: has steps that fall"},
        {"quests.json", R"("startsAfterHours": 0, "lastsHours": 72)", R"("startsAfterHours": 0)",
         "needs both a start and a length, or neither"},
        {"vaults.json", R"("hoursToFill": 8)", R"("hoursToFill": 0)", "vaults.json: needs hoursToFill"},
        {"vaults.json", R"("hoursToFill": 8,)", "", "vaults.json: needs hoursToFill"},
        // A number left out of the content is 0, and so refused where 0 is.
        {"factories.json", R"("millisecondsPerCompletion": 15000, )", "",
         "factories.json: MUD: level 0: a run takes some time"},
        {"zibs.json", R"("millisecondsPerCompletion": 60000,)", "", "the cycle needs a length"},
        {"plots.json", R"("refundFactor": 0.5, )", "", "plots.json: Lagoon: flexible area"},
        {"masterpieces.json", R"("rivalsPerBuild": 24,)", "", "needs rivals and squads"},
        {"masterpieces.json", R"("hoursToBuild": 4,)", "", "the town: needs names, resources and hoursToBuild"},
        {"masterpieces.json", R"("target": 6000, )", "", "masterpieces.json: the town: an amount must be above 0"},
        {"masterpieces.json", R"(, "pointsPerUnit": 1)", "", "the town: MUD: earns no points"},
        {"quests.json", R"("subRank": 2, "requiredPoints": 100)", R"("subRank": 2, "requiredPoints": 0)",
         "quests.json: Sprout: must need more points than the rank before"},
        {"vaults.json", R"(, "capacityPerLevel": 600})", "}", "vaults.json: EARTH: an amount must be above 0"},
        {"plots.json", R"("refundFactor": 0.5)", R"("refundFactor": 1.5)", "plots.json: Lagoon: flexible area"},
    };
    for (const auto& [file, from, to, message] : cases) {
        const auto options = Edited(file, from, to);
        // Building the server is enough, and no request is sent: the content is checked on start.
        // The replacement is printed on failure, to tell apart the many cases that share a file.
        EXPECT_REFUSED(Server{options}, message) << to;
    }
}

// A number that the content leaves out takes the value that asks nothing of the player: a vault slot opens with the
// first level, a proficiency level takes nothing off, quests earn no loyalty bonus, a run uses one unit of power,
// and a factory's experience, a plot's level, a mine area's slots, a build's power and the builds before it are none.
TEST_F(SandboxFiles, ANumberLeftOutOfTheContentAsksNothingOfThePlayer) {
    auto options = Edited("vaults.json", R"("buildingUnlockLevel": 1, )", "");
    // Edits the copy in place, for a second call of Edited would bring back what the first took
    // out.
    const auto edit = [&](const std::string& file, const std::string& from) {
        const auto path = options.ContentDirectory + "/" + file;
        auto text = Files::Read(path);
        // A fatal assertion leaves only this lambda. It keeps `erase` from being called with npos,
        // and the test itself goes on and reports the remaining edits.
        ASSERT_NE(text.find(from), std::string::npos) << from;
        Files::Write(path, text.erase(text.find(from), from.size()));
    };
    edit("proficiencies.json", R"(, "inputDiscountFactor": 1)");
    edit("quests.json", R"("loyaltyMultiplier": 1.1,)");
    edit("factories.json", R"(, "batteryCost": 1)");
    edit("factories.json", R"("experiencePerOutput": 1,)");
    edit("plots.json", R"("unlockLevel": 0,)");
    edit("plots.json", R"(, "factorySlotsCount": 0)");
    edit("masterpieces.json", R"("consumedPowerPerUnit": 0.05, )");
    edit("masterpieces.json", R"("earlierBuilds": 4,)");
    edit("masterpieces.json", R"(, "experiencePerUnit": 1)");
    edit("masterpieces.json", R"("requiredMasterpiecePoints": 10,)");
    edit("masterpieces.json", R"("top": 1,)");
    edit("factories.json", R"("requiredLevel": 0, )");
    TestSandbox sandbox(options);
    sandbox.Become("ann");
    const Json answer = sandbox.Query(R"({
        vaultUpgrade(vaultLevel: 1) { upgradePerks { symbol capacity } }
        proficiencyConfiguration { resources { levels { inputDiscountFactor } } }
        factoryDefinitions { experiencePerOutput levels { batteryCost } }
        landPlotDefinitions { unlockLevel areas { factorySlotsCount } }
        factoryBuildingCosts { fixedBuildingCosts { requiredLevel } }
        masterpieces { name resources { consumedPowerPerUnit } rewardStages { requiredMasterpiecePoints }
            leaderboardRewards { top } }
        masterpiece(id: 1) { name predictReward(resources: [{symbol: "MUD", amount: 10}]) { experiencePoints } }
        masterpieceHistory { id }
        account { loyaltyMultiplier } })");
    // The query asks for vault level 1, so EARTH is listed only if its slot, which no longer names
    // a level, opens with the first.
    EXPECT_EQ(answer["vaultUpgrade"]["upgradePerks"][0].ToString(), R"({"symbol":"EARTH","capacity":600})");
    // The fallback for a factor has to be 1, which leaves what it multiplies as it is. A 0 here
    // would not ask nothing but make the inputs free.
    EXPECT_EQ(answer["proficiencyConfiguration"]["resources"][0]["levels"][0]["inputDiscountFactor"], 1);
    EXPECT_EQ(answer["factoryDefinitions"][0]["levels"][0]["batteryCost"], 1);
    EXPECT_EQ(answer["account"]["loyaltyMultiplier"], 1);
    EXPECT_EQ(answer["factoryDefinitions"][0]["experiencePerOutput"], 0);
    EXPECT_EQ(answer["landPlotDefinitions"][0]["unlockLevel"], 0);
    EXPECT_EQ(answer["landPlotDefinitions"][0]["areas"][0]["factorySlotsCount"], 0);
    EXPECT_EQ(answer["factoryBuildingCosts"][0]["fixedBuildingCosts"][0]["requiredLevel"], 0);
    const auto& build = answer["masterpieces"][0];
    EXPECT_EQ(build["resources"][0]["consumedPowerPerUnit"], 0);
    EXPECT_EQ(build["rewardStages"][0]["requiredMasterpiecePoints"], 0);
    EXPECT_EQ(build["leaderboardRewards"][0]["top"], 0);
    // The build with id 1 is also the first in the list: without builds before it the numbering
    // starts at the current one, and the history stays empty.
    EXPECT_EQ(answer["masterpiece"]["name"], build["name"]);
    EXPECT_EQ(answer["masterpiece"]["predictReward"]["experiencePoints"], 0);
    EXPECT_EQ(answer["masterpieceHistory"].Size(), 0u) << "no build came before the first";
}

// A quest's loyalty bonus is its reward times what the multiplier adds, rounded down: a multiplier a hair under two
// earns a reward of one nothing, while one that only misses two by the rounding of its digits earns the whole unit.
TEST_F(SandboxFiles, ALoyaltyBonusIsRoundedDownAndForgivesOnlyTheRoundingOfTheMultiplier) {
    // With a reward of 1 the bonus is the multiplier less one, rounded down: 1.5 gives 0.5 and so
    // 0, and 3 gives 2. Falling short of two by 0.00000001 still gives 0, while a shortfall of
    // 0.0000000005 counts as rounding and gives 1. The tolerance lies between these two.
    const struct {
        std::string Multiplier;
        int Bonus;
    } cases[] = {{"1.5", 0}, {"1.99999999", 0}, {"1.9999999995", 1}, {"2", 1}, {"3", 2}};
    for (const auto& [multiplier, bonus] : cases) {
        const auto options =
            Edited("quests.json", R"("loyaltyMultiplier": 1.1,)", R"("loyaltyMultiplier": )" + multiplier + ",");
        const auto path = options.ContentDirectory + "/quests.json";
        auto quests = Files::Read(path);
        // The first reward of 40 in the file has to be that of the quest read below. The assertion
        // on "start-earth-mine" guards the other half of this, that the first progress is that
        // quest's.
        const std::string reward = R"("reward": 40,)";
        ASSERT_NE(quests.find(reward), std::string::npos);
        Files::Write(path, quests.replace(quests.find(reward), reward.size(), R"("reward": 1,)"));
        TestSandbox sandbox(options);
        sandbox.Become("ann");
        const Json progresses = sandbox.Query(
            "{ account { questProgresses { multiplierBonus quest { id } } } }")["account"]["questProgresses"];
        ASSERT_EQ(progresses[0]["quest"]["id"], "start-earth-mine");
        EXPECT_EQ(progresses[0]["multiplierBonus"], bonus) << multiplier;
    }
}

// A research that leaves out its time, its level and its research centre takes no time and needs nothing, even of
// a town without a research centre.
TEST_F(SandboxFiles, AResearchThatLeavesOutItsNeedsStartsAtOnceAndIsReadyAtOnce) {
    const auto options = Edited(
        "researches.json",
        R"({"symbol": "MUD", "durationInMilliseconds": 10000, "requiredLevel": 0, "requirement": {"researchedSymbols": ["EARTH"], "researchLevel": 1}})",
        R"({"symbol": "MUD", "requirement": {"researchedSymbols": ["EARTH"]}})");
    const auto path = options.ContentDirectory + "/buildings.json";
    auto buildings = Files::Read(path);
    // Taken out of the buildings so that the town has no research centre. With one in place, a
    // need for it would be met and go unnoticed.
    const std::string centre = R"("RESEARCH_CENTER", )";
    ASSERT_NE(buildings.find(centre), std::string::npos);
    Files::Write(path, buildings.erase(buildings.find(centre), centre.size()));
    TestSandbox sandbox(options);
    sandbox.Become("ann");
    const Json started =
        sandbox.Query(R"(mutation { startResearch(symbol: "MUD") { researchState { remainingInMilliseconds } } })");
    EXPECT_EQ(started["startResearch"]["researchState"]["remainingInMilliseconds"], 0);
}

// A quest of assigning workers counts every worker added, for the town or for an event, and none taken away.
TEST_F(SandboxFiles, AQuestOfAssigningWorkersCountsEachWorkerAdded) {
    // Turns the quest "daily-runs" into one that counts workers. Its target of 50 lies far above
    // the 6 that the cases add, so it is not completed on the way.
    const auto options = Edited("quests.json", R"("kind": "FACTORY_STARTED", "target": 5,)",
                                R"("kind": "WORKERS_ASSIGNED", "target": 50,)");
    TestSandbox sandbox(options);
    sandbox.Become("ann", "mid");
    // Adds an area that can take event workers, and two claimed workers of event 1 to put there.
    // The plot goes to the back, so the player's own plot is still the first one read below.
    sandbox.As("ann", [](const Context& player) {
        player.Own<Town>().Plots.push_back({.Id = "garden",
                                            .Name = "BlossomGarden",
                                            .Areas = {{.Id = "hive", .LandPlotPosition = 1, .Symbol = "NECTAR"}}});
        BoosterFor(player, 1) = {.EventId = 1, .Amount = 2, .Claimed = true};
    });
    const Json areas =
        sandbox.Query("{ account { landPlots { areas { id symbol } } } }")["account"]["landPlots"][0]["areas"];
    const auto pit = std::ranges::find_if(areas.Items(), [](const Json& area) { return area["symbol"] == "MUD"; });
    ASSERT_NE(pit, areas.Items().end());
    const auto progress = [&] {
        const Json progresses = sandbox.Query("{ account { questProgresses { progress quest { id } } } }");
        for (const auto& entry : progresses["account"]["questProgresses"].Items()) {
            if (entry["quest"]["id"] == "daily-runs") {
                return entry["progress"].AsInt();
            }
        }
        // No such quest: -1 is no possible progress, and the assertion below stops the test on it.
        return -1;
    };
    // The account may come with some progress already, so the cases compare what was added since.
    const int before = progress();
    ASSERT_GE(before, 0);
    // The amounts are what the area is set to, not what is added. The mud pit goes 0, 1, 3, 2 and
    // counts 1, then 2 more, then nothing: 3. In the hive one event worker makes 4, and one of
    // each kind makes 6. The last two cases only take workers away, so the count stays.
    const struct {
        std::string AreaId;
        int Amount, EventAmount, Counted;
    } cases[] = {
        {(*pit)["id"].AsString(), 1, 0, 1},
        {(*pit)["id"].AsString(), 3, 0, 3},
        {(*pit)["id"].AsString(), 2, 0, 3},
        {"hive", 0, 1, 4},
        {"hive", 1, 2, 6},
        // Fewer of the town's workers in an area without event workers, while the event's are all busy elsewhere.
        {(*pit)["id"].AsString(), 1, 0, 6},
        {"hive", 0, 0, 6},
    };
    for (const auto& [area, amount, eventAmount, counted] : cases) {
        // Written out by hand because this fixture does not derive from SandboxTest, which has
        // helpers for it. The id is new on each round, so no round passes for a repeat of the one
        // before.
        const auto action = Json::Object(
            {{"id", Uuid::V7()},
             {"actionType", "SET_AREA_BOOSTER"},
             {"payload", Json::Object({{"areaId", area}, {"amount", amount}, {"eventAmount", eventAmount}})},
             {"time", Clock::UtcNow().ToUnixMilliseconds()}});
        const auto body = Json::Object({{"data", Json::Array({action})}}).ToString();
        const auto reply = Json::Parse(
            sandbox.SendAsPlayer({.Method = "POST", .Path = "/api/1/user-actions/ingest", .Body = body}).Body);
        ASSERT_FALSE(reply.Contains("error")) << reply.ToString();
        EXPECT_EQ(progress() - before, counted) << area << " " << amount << " " << eventAmount;
    }
}

// A build's only rival gives all that the build has gathered, and nothing to a build just begun.
TEST_F(SandboxFiles, ABuildJustBegunHasNothingFromItsOnlyRival) {
    Clock::Freeze(DateTime(2031, 5, 4, 12));
    {
        TestSandbox sandbox(Edited("masterpieces.json", R"("rivalsPerBuild": 24)", R"("rivalsPerBuild": 1)"));
        sandbox.Become("ann");
        const auto board = [&] {
            const Json answer = sandbox.Query("{ masterpieces { collectedPoints leaderboard { masterpiecePoints } } }");
            return answer["masterpieces"][0];
        };
        const Json under = board();
        ASSERT_EQ(under["leaderboard"].Size(), 1u);
        // A single rival has no one to share with, so its points have to equal the whole of what
        // the build has gathered.
        EXPECT_EQ(under["leaderboard"][0]["masterpiecePoints"], under["collectedPoints"]);
        Clock::Advance(4h);
        // Four hours are the content's `hoursToBuild`, so the next build has taken over. It has
        // gathered nothing, and the board is then empty and does not list the rival with 0 points.
        EXPECT_EQ(board()["leaderboard"], Json::Array());
    }
    Clock::Release();
}

// A chain that leaves out how long a withdrawal takes to mine mines it nine seconds after it is sent.
TEST_F(SandboxFiles, AChainThatLeavesOutItsWithdrawalTimeMinesAWithdrawalInNineSeconds) {
    const auto options = Edited("chain.json", R"("withdrawalSeconds": 1,)", "");
    // Releases the clock however the test ends, by a failed assertion or an exception too. It is
    // declared before the sandbox, so the clock is frozen when the sandbox starts and released
    // only after it has stopped. Copying is ruled out because each copy would release the clock
    // again.
    const struct Frozen {
        Frozen() { Clock::Freeze(DateTime(2031, 5, 4, 12)); }
        Frozen(const Frozen&) = delete;
        Frozen& operator=(const Frozen&) = delete;
        ~Frozen() { Clock::Release(); }
    } frozen;
    TestSandbox sandbox(options);
    sandbox.Become("ann");
    sandbox.Give("MUD", 1);
    sandbox.As("ann", [](const Context& ann) {
        ann.Own<AccountWallets>().Wallets.push_back(
            {.Address = Crypto::PrivateKey::Generate().GetAddress().ToString(), .Primary = true});
    });
    const std::string id =
        sandbox.Query(R"(mutation { withdraw(amount: 1, resource: "MUD") { id } })")["withdraw"]["id"].AsString();
    const auto block = [&] {
        return sandbox.Query(fmt::format(R"({{ account {{ transferById(id: "{}") {{ blockNumber }} }} }})",
                                         id))["account"]["transferById"]["blockNumber"];
    };
    // 8,999 milliseconds after sending there is no block yet. The one more below makes it exactly
    // 9,000, which already counts as mined.
    Clock::Advance(9s - 1ms);
    EXPECT_TRUE(block().IsNull()) << "a moment before";
    Clock::Advance(1ms);
    EXPECT_TRUE(block().IsNumber());
}

// A purchase that costs nothing is refused: through a conversion of factor 0, which sells nothing, or for a payment
// too small to be a unit of the token paid with.
TEST_F(SandboxFiles, APurchaseThatCostsNothingIsRefused) {
    // Factor and amount are strings so that they reach the file and the query digit for digit. In
    // the second case 1e-19 × 1e20 would come to 10 COIN, so it is the tiny payment that is
    // refused and not what it would buy.
    const struct {
        const char* Factor;
        const char* Amount;
        const char* Refusal;
    } cases[] = {
        {"0", "100", "COIN cannot be bought with DRISK"},
        {"1e20", "1e-19", "The amount must be positive"},
    };
    for (const auto& [factor, amount, refusal] : cases) {
        TestSandbox sandbox(Edited("resources.json", R"({"symbol": "COIN", "factor": 0.5})",
                                   fmt::format(R"({{"symbol": "COIN", "factor": {}}})", factor)));
        sandbox.Become("ann");
        sandbox.As("ann", [](const Context& ann) {
            ann.Own<AccountWallets>().Wallets.push_back(
                {.Address = Ledger::SmartAccountOf(Crypto::PrivateKey::Generate().GetAddress().ToString()),
                 .Type = WalletType::SMART});
        });
        EXPECT_REFUSED(sandbox.Query(fmt::format(
                           R"(mutation {{ deposit(input: {{amount: {}, sourceSymbol: "DRISK", targetSymbol: "COIN"}}) )"
                           R"({{ id }} }})",
                           amount)),
                       refusal)
            << factor;
    }
}

TEST_F(SandboxFiles, AMineNeedsALevelToUpgradeTo) {
    for (const std::size_t levels : {1, 2}) {
        // Replaces nothing with nothing, which leaves a plain copy of the content. The levels are
        // cut by parsing the file, since how many to drop depends on the round.
        const auto options = Edited("mines.json", "", "");
        const auto path = options.ContentDirectory + "/mines.json";
        auto content = Json::Parse(Files::Read(path));
        auto& petal = content["mineDefinitions"][1];
        // Makes sure that the definition cut down is the one named in the expected message.
        ASSERT_EQ(petal["id"], "PETAL");
        petal["levels"].Items().resize(levels);
        Files::Write(path, content.ToIndentedString());
        if (levels == 1) {
            EXPECT_REFUSED(Server{options}, "mines.json: PETAL: needs at least two levels");
        } else {
            EXPECT_NO_THROW(Server{options});
        }
    }
}

TEST_F(SandboxFiles, ContentAtTheEdgeOfItsLimitsStillStarts) {
    // The near side of the limits in the refusals above: 2073599999 milliseconds are one short of
    // the 24 days refused there, and 101 points are one more than the 100 of the rank before.
    // Quest steps may stay level (40, 40) though not fall, while ranks have to rise.
    const std::array<const char*, 3> cases[] = {
        // A factory run of 23 days and 17 hours, just under the 24 days allowed.
        {"factories.json", R"("millisecondsPerCompletion": 15000)", R"("millisecondsPerCompletion": 2050000000)"},
        {"mines.json", R"("millisecondsPerCompletion": 30000)", R"("millisecondsPerCompletion": 2073599999)"},
        {"ads.json", R"("skipAmount": 600000)", R"("skipAmount": 1)"},
        // The shortest cycle a creature hut can have.
        {"zibs.json", R"("millisecondsPerCompletion": 60000)", R"("millisecondsPerCompletion": 1)"},
        {"mines.json", R"("millisecondsPerCompletion": 30000)", R"("millisecondsPerCompletion": 1)"},
        {"masterpieces.json", R"("rivalsPerBuild": 24)", R"("rivalsPerBuild": 1)"},
        {"quests.json", R"("subRank": 3, "requiredPoints": 250)", R"("subRank": 3, "requiredPoints": 101)"},
        {"quests.json", R"("steps": [10, 40, 100])", R"("steps": [10, 40, 40])"},
        {"vaults.json", R"("hoursToFill": 8)", R"("hoursToFill": 0.5)"},
        {"masterpieces.json", R"("hoursToBuild": 4)", R"("hoursToBuild": 1)"},
        {"quests.json", R"({"name": "Sprout", "subRank": 1, "requiredPoints": 0})",
         R"({"name": "Sprout", "subRank": 1})"},
        {"proficiencies.json", R"({"requiredAmount": 0, "inputDiscountFactor": 1})", R"({"inputDiscountFactor": 1})"},
        // A flexible area may give back all that it cost.
        {"plots.json", R"("refundFactor": 0.5)", R"("refundFactor": 1)"},
        {"mines.json", R"("output": {"symbol": "EARTH", "amount": 15})",
         R"("output": {"symbol": "EARTH", "amount": 1})"},
    };
    for (const auto& [file, from, to] : cases) {
        const auto options = Edited(file, from, to);
        EXPECT_NO_THROW(Server{options}) << to;
    }
}

} // namespace
} // namespace Trelk::Sandbox
