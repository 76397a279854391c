#include "bots/factories/GameplayBotFactory.h"
#include "platform/json/Stored.h"
#include "platform/reactive/Lifetime.h"
#include "platform/storage/Files.h"
#include "state/controllers/AccountController.h"
#include "state/models/AccountModel.h"
#include "support/Environment.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"

#include <fstream>
#include <malloc.h>
#include <random>
#include <sqlite3.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVORA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(HALVORA_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>
#endif

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using Sandbox::Fault;

/// The resident memory of this process in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the process has allocated and not yet freed, in megabytes. Unlike the resident memory this leaves out what
/// the sanitizers keep for themselves: freed blocks held back to catch late uses, and a stack trace for every
/// place that ever allocated, which both grow for hours in a long run.
double LiveHeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(HALVORA_ADDRESS_SANITIZER)
    const auto bytes = __sanitizer_get_current_allocated_bytes();
#else
    const auto bytes = mallinfo2().uordblks;
#endif
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

/// What the sandbox's database holds. It grows as the server keeps the game's history, as any server would.
double DatabaseMegabytes() {
    return static_cast<double>(sqlite3_memory_used()) / (1024.0 * 1024.0);
}

/// The most members or items of any one object or array in the value, and how deep it nests.
std::pair<std::size_t, int> ExtentOf(const Json& value) {
    std::size_t widest = 0;
    int deepest = 0;
    const auto visit = [&](const Json& child) {
        const auto [width, depth] = ExtentOf(child);
        widest = std::max(widest, width);
        deepest = std::max(deepest, depth);
    };
    if (value.IsObject()) {
        for (const auto& member : value.Members()) {
            visit(member.Value);
        }
        return {std::max(widest, value.Members().size()), deepest + 1};
    }
    if (value.IsArray()) {
        for (const auto& item : value.Items()) {
            visit(item);
        }
        return {std::max(widest, value.Items().size()), deepest + 1};
    }
    return {0, 0};
}

int CountNodes(const Node& node) {
    int count = 1;
    for (int index = 0; index < node.ChildCount(); ++index) {
        count += CountNodes(node.ChildAt(index));
    }
    return count;
}

/// What must stay flat in a long game.
struct Sample {
    double Hour;
    double Megabytes;
    double HeapMegabytes;
    double DatabaseMegabytes;
    int Nodes;
    int Ties;
    int Scheduled;

    std::string ToString() const {
        return fmt::format(
            "hour {:.1f}: {:.0f} MB resident, {:.0f} MB live heap of which {:.1f} MB the sandbox's database, {} nodes, "
            "{} ties, {} scheduled\n",
            Hour, Megabytes, HeapMegabytes, DatabaseMegabytes, Nodes, Ties, Scheduled);
    }
};

class Soak;

/// One way for the backend or the device to let the player down, for a while.
struct Trouble {
    std::string_view Name;
    void (*Cause)(Soak& game, std::mt19937& random);
};

class Soak : public Game {
protected:
    static const Trouble Troubles[];

    Sample Measure(double hour) {
        return {hour,
                ResidentMegabytes(),
                LiveHeapMegabytes(),
                DatabaseMegabytes(),
                CountNodes(App().Root()),
                Detail::Tie::LiveCount(),
                Frame::ScheduledCount()};
    }
};

// The rounds without one of these are quiet stretches.
const Trouble Soak::Troubles[] = {
    {"401", [](Soak& game, std::mt19937&) { game.Backend().Fail(Fault::Unauthorized, "", 2); }},
    {"500", [](Soak& game, std::mt19937&) { game.Backend().Fail(Fault::InternalServerError, "", 2); }},
    {"502", [](Soak& game, std::mt19937&) { game.Backend().Fail(Fault::BadGateway, "", 2); }},
    {"lost reply", [](Soak& game, std::mt19937&) { game.Backend().Fail(Fault::LostReply, "", 2); }},
    // Answers that do not come for a while are what a time-out looks like from the client.
    {"time-out",
     [](Soak& game, std::mt19937&) {
         game.Backend().HoldReplies();
         game.Advance(20s);
         game.Backend().ReleaseReplies();
     }},
    {"dropped sockets", [](Soak& game, std::mt19937&) { game.Backend().DropSockets(); }},
    {"maintenance",
     [](Soak& game, std::mt19937&) {
         game.Backend().SetMaintenance(true);
         game.Advance(60s);
         game.Backend().SetMaintenance(false);
     }},
    {"clock jump",
     [](Soak& game, std::mt19937& random) {
         game.Backend().SetClockOffset(TimeSpan::FromMinutes(std::uniform_int_distribution(-30, 30)(random)));
     }},
    {"focus",
     [](Soak& game, std::mt19937&) {
         game.SetFocus(false);
         game.Advance(30s);
         game.SetFocus(true);
     }},
};

// The bots play from a seed while the backend fails in every way that it can, one trouble at a time; after each the
// player closes what it left, and the client and the server agree.
TEST_F(Soak, TheBotsPlayThroughFaultsWithoutACrashAHangOrAGrowingFigure) {
    // What the troubles leave in the log: the 502s of the faults and of lost replies, the query that a 401 ends (a
    // status is not repeated, whether the query was tried once or through its retries), the empty answers of the
    // scripted internal errors, the configuration that a fault keeps from loading, and the batches that the server
    // refuses once its clock has gone back: the client reads it as it was until a refused batch reloads the town, and
    // the server, which applies a player's actions no earlier than their last one, then refuses what the town takes to
    // be done.
    for (const auto* trouble :
         {"502", "GraphQLException: 401 : ", "One or more errors occurred. (401 : ", "The server sent no data",
          "Failed to fetch client config", "HTTP 422 Unprocessable Entity"}) {
        AllowLoggedError(trouble);
    }
    const double hours = FromEnvironment("HALVORA_SOAK_HOURS", 0.25);
    std::mt19937 random(static_cast<std::uint32_t>(FromEnvironment("HALVORA_SEED", 1)));
    Launch("mid");
    Node bot = Resolve<GameplayBotFactory>().CreateGameplayBot();

    std::vector<Sample> samples;
    std::map<std::string, int> troubles;
    const auto span = 2min;
    const int rounds = static_cast<int>(hours * 60 / 2);
    for (int round = 0; round < rounds; ++round) {
        const double hour = round * 2 / 60.0;
        const auto trouble = static_cast<std::size_t>(std::uniform_int_distribution(0, 11)(random));
        std::string name = "a quiet stretch";
        if (trouble < std::size(Troubles)) {
            name = Troubles[trouble].Name;
            Troubles[trouble].Cause(*this, random);
            ++troubles[name];
        }
        Advance(span);
        Backend().ClearFaults();
        // The bots rest while the player closes what the trouble left, or they would open it again.
        if (bot.Exists()) {
            bot.SetActive(false);
        }
        try {
            ReturnToTown();
        } catch (const std::exception& error) {
            FAIL() << "At hour " << hour << ", after " << name << ": " << error.what();
        }
        if (bot.Exists()) {
            bot.SetActive(true);
        } else {
            bot = Resolve<GameplayBotFactory>().CreateGameplayBot();
        }
        ExpectBalancesAgree(fmt::format(" at hour {}", hour));
        // What the test itself notes would otherwise be counted as the game's growth.
        Backend().ForgetRequests();
        ForgetLoggedLines();
        if (round % 3 == 0) {
            samples.push_back(Measure(hour));
            // A long run shows how far it has come.
            std::fputs(samples.back().ToString().c_str(), stdout);
            std::fflush(stdout);
        }
    }
    Backend().SetClockOffset({});
    samples.push_back(Measure(hours));
    std::fputs(samples.back().ToString().c_str(), stdout);

    for (const auto& [name, count] : troubles) {
        RecordProperty(name, count);
    }
    std::string figures;
    for (const auto& sample : samples) {
        figures += sample.ToString();
    }
    RecordProperty("figures", figures);

    // The world's largest document must stay well within what the JSON reader takes from outside (100,000 members
    // to an object, 64 levels), so that an answer that carries it whole is still read.
    const auto [largest, text] = Backend().LargestDocument();
    const auto [widest, deepest] = ExtentOf(ParseStored(text));
    const std::string extent = fmt::format("the largest document, {}, holds {} KB, at most {} members or items to one "
                                           "value, {} levels deep\n",
                                           largest, text.size() / 1024, widest, deepest);
    std::fputs(extent.c_str(), stdout);
    RecordProperty("largest document", extent);
    EXPECT_LT(widest, 10'000u) << extent;
    EXPECT_LT(deepest, 32) << extent;

    // The first samples are taken while the game still opens its pages and fills its caches.
    ASSERT_GE(samples.size(), 3u);
    const auto& settled = samples[1];
    const auto& last = samples.back();
    EXPECT_LE(last.Nodes, settled.Nodes * 1.1 + 50) << figures;
    EXPECT_LE(last.Ties, settled.Ties * 1.1 + 200) << figures;
    EXPECT_LE(last.Scheduled, settled.Scheduled * 1.1 + 20) << figures;
    // The sandbox's database keeps the game's history, as any server would; the rest must not grow. A long run is
    // held to its second half, past what the first hours fill; a short one to what it held once settled. The live
    // heap swings by some 8 MB from sample to sample, whatever the length.
    const auto& reference = hours >= 4 ? samples[samples.size() / 2] : settled;
    EXPECT_LE(last.HeapMegabytes - last.DatabaseMegabytes, reference.HeapMegabytes - reference.DatabaseMegabytes + 16)
        << figures;
}

} // namespace
} // namespace Trelk::Testing
