/*
 * Runs each series as an endless chain of builds and works out how far they are. On each tick
 * RollOver starts the first builds of an open series and replaces a build whose materials are all
 * collected. Progress is not stored: CollectedOf adds the players' gifts to a rival share computed
 * from the time since StartedAt, and PointsOn divides the same amounts among players and rivals.
 * The Chronicle keeps the order of the builds, and the last id of a series is its current one.
 */
#include "sandbox/masterpieces/Masterpieces.h"

#include "sandbox/core/Feature.h"
#include "sandbox/events/Events.h"

namespace Trelk::Sandbox {
namespace {

/// How far the rivals are with the builds under way at the first launch.
constexpr double HeadStart = 0.2;
constexpr int LongestHistoryPage = 20;

/// The ids of each series' builds, oldest first. The last is under way.
struct Chronicle {
    static constexpr auto Collection = "masterpieceChronicle";

    // One counter for all series, so that an id is unique across them. It is raised before use,
    // which makes the first id 1.
    int LastId = 0;
    std::map<std::string, std::vector<int>> Builds;
};
BOOST_DESCRIBE_STRUCT(Chronicle, (), (LastId, Builds))

std::vector<int>& BuildsOf(const Context& context, const Series& series) {
    // The subscript creates an empty list for a series seen for the first time, so callers must
    // test for empty before they use back().
    return context.Documents().Open<Chronicle>().Builds[series.EventId ? std::to_string(*series.EventId) : "town"];
}

const Series* FindSeries(const Context& context, std::optional<int> eventId) {
    return FindBy(context.Config<MasterpieceContent>().Series, &Series::EventId, eventId);
}

bool IsOpen(const Context& context, const Series& series) {
    return !series.EventId || IsEventRunning(context, *series.EventId);
}

/// The client tells builds apart by name, so names that come round again are numbered.
Masterpiece& Begin(const Context& context, const Series& series) {
    auto& builds = BuildsOf(context, series);
    // Name and round are taken before the new id is added, since that changes the size. With 3
    // names and 4 builds so far, the next gets the second name and round 2, as in "Name 2".
    const auto& name = series.Names[builds.size() % series.Names.size()];
    const auto round = builds.size() / series.Names.size() + 1;
    const int id = builds.emplace_back(++context.Documents().Open<Chronicle>().LastId);
    return context.Documents().Open<Masterpiece>(std::to_string(id)) = {
               id, round == 1 ? name : fmt::format("{} {}", name, round), series.EventId, context.Now()};
}

void BeginSeries(const Context& context, const Series& series) {
    // Backdates the builds by shifting the context's clock, which Begin reads for StartedAt. With
    // 2 earlier builds of 10 hours each they start 22, 12 and 2 hours ago; the first two are
    // marked finished, and the last is under way with a fifth of the rivals' work done.
    for (int earlier = context.Config<MasterpieceContent>().EarlierBuilds; earlier >= 0; --earlier) {
        Begin(context.At(context.Now().AddHours(-(earlier + HeadStart) * series.HoursToBuild)), series).IsFinished =
            earlier > 0;
    }
}

void RollOver(const Context& context) {
    for (const auto& series : context.Config<MasterpieceContent>().Series) {
        if (!IsOpen(context, series)) {
            continue;
        }
        if (BuildsOf(context, series).empty()) {
            BeginSeries(context, series);
        }
        // Only the newest build is looked at, and its successor starts from the present time.
        // After a long pause a series therefore moves on by one build, not by as many as would
        // have fitted into the pause.
        auto& build = RequireMasterpiece(context, BuildsOf(context, series).back());
        const auto isCollected = [&](const Material& material) {
            return CollectedOf(context, build, material) >= material.Target;
        };
        if (std::ranges::all_of(series.Resources, isCollected)) {
            build.IsFinished = true;
            Begin(context, series);
        }
    }
}

double GivenByPlayers(const Masterpiece& build, const Material& material) {
    double given = 0;
    for (const auto& [uid, gifts] : build.Gifts) {
        given += gifts.contains(material.Symbol) ? gifts.at(material.Symbol) : 0;
    }
    return given;
}

/// A few rivals give most, as real players would.
void ShareAmongRivals(const Context& context, const Masterpiece& build, double total,
                      std::map<std::string, double>& points) {
    const int builders = context.Config<MasterpieceContent>().RivalsPerBuild;
    std::map<std::string, double> weights;
    double sum = 0;
    for (int index = 0; index < builders; ++index) {
        // Builds with consecutive ids take neighbouring groups of rivals, wrapping at the end:
        // with 5 per build and 12 rivals, build 3 gets 3 to 7. If there are fewer rivals than
        // places, one comes up twice, and its weights add up.
        const auto rival = RivalAt(context, (build.Id * builders + index) % context.Config<RivalContent>().Count());
        // Cubing widens the gaps: a luck of 0.9 weighs 0.739, one of 0.3 only 0.037. The constant
        // gives even a luck of zero a small share.
        const double weight = 0.01 + std::pow(rival.Luck(build.Name), 3);
        weights[rival.Identity.Uid] += weight;
        sum += weight;
    }
    for (const auto& [uid, weight] : weights) {
        // Rounded down, so the shares can add up to less than the total: 100 points at weights 1
        // and 2 become 33 and 66.
        points[uid] = std::floor(total * weight / sum);
    }
}

Json ValueOf(const Context& context, int id) {
    const auto& build = RequireMasterpiece(context, id);
    const auto& series = SeriesOf(context, build);
    auto value = ToJson(series);
    double collected = 0;
    double required = 0;
    for (std::size_t index = 0; const auto& material : series.Resources) {
        const double amount = CollectedOf(context, build, material);
        // The JSON array was written from series.Resources, so the same index meets the same
        // material.
        value["resources"][index++]["amount"] = amount;
        collected += amount * material.PointsPerUnit;
        required += material.Target * material.PointsPerUnit;
    }
    value["id"] = id;
    value["name"] = build.Name;
    value["startedAt"] = ToJson(build.StartedAt);
    value["collectedPoints"] = collected;
    value["requiredPoints"] = required;
    return value;
}

Json Current(const Context& context) {
    auto builds = Json::Array();
    for (const auto& series : context.Config<MasterpieceContent>().Series) {
        if (IsOpen(context, series) && !BuildsOf(context, series).empty()) {
            builds.Add(ValueOf(context, BuildsOf(context, series).back()));
        }
    }
    return builds;
}

Json History(const Call& call) {
    auto page = Json::Array();
    if (const auto* series = FindSeries(call, call.Argument<std::optional<int>>("eventId"))) {
        const auto& builds = BuildsOf(call, *series);
        const int limit =
            std::min(call.Argument<std::optional<int>>("limit").value_or(LongestHistoryPage), LongestHistoryPage);
        // Skips the build under way, which is the last. With 6 builds, offset 1 and limit 2 this
        // yields indexes 3 and 2. The signed size matters: an empty list gives a negative start
        // and an empty page, where an unsigned one would wrap around.
        const auto newest = std::ssize(builds) - 2 - std::max(0, call.Argument<int>("offset"));
        for (auto index = newest; index >= 0 && index > newest - limit; --index) {
            page.Add(ValueOf(call, builds[index]));
        }
    }
    return page;
}

void Install(Registry& registry) {
    registry.Load<MasterpieceContent>();
    registry.OnTick(RollOver);
    registry.Query("masterpieces", Current);
    registry.Query("masterpiece", [](const Call& call) { return ValueOf(call, call.Argument<int>("id")); });
    registry.Query("masterpieceHistory", History);
}

const Feature Masterpieces(Install);

} // namespace

Masterpiece& RequireMasterpiece(const Context& context, int id) {
    auto* build = context.Documents().Find<Masterpiece>(std::to_string(id));
    Require(build != nullptr, "Unknown masterpiece {}", id);
    return *build;
}

const Series& SeriesOf(const Context& context, const Masterpiece& build) {
    const auto* series = FindSeries(context, build.EventId);
    Require(series != nullptr, "The event of {} no longer exists", build.Name);
    return *series;
}

// With a target of 1000 and 10 hours to build, 2.5 hours bring 250 from the rivals; 100 from
// players make it 350. A start in the future counts as no progress, and the sum stops at the
// target. A finished build reports the full target whatever the clock says.
double CollectedOf(const Context& context, const Masterpiece& build, const Material& material) {
    const double progress =
        std::max(0.0, (context.Now() - build.StartedAt).TotalHours() / SeriesOf(context, build).HoursToBuild);
    const double given = GivenByPlayers(build, material) + std::floor(material.Target * progress);
    return build.IsFinished ? material.Target : std::min(material.Target, given);
}

std::map<std::string, double> PointsOn(const Context& context, const Masterpiece& build) {
    std::map<std::string, double> points;
    double rivalPoints = 0;
    for (const auto& material : SeriesOf(context, build).Resources) {
        for (const auto& [uid, gifts] : build.Gifts) {
            points[uid] += gifts.contains(material.Symbol) ? gifts.at(material.Symbol) * material.PointsPerUnit : 0;
        }
        // Rivals get only what the players left of the collected amount. At a target of 1000, with
        // 900 from players and 250 due from rivals by time, the rivals are credited with 100.
        rivalPoints +=
            (CollectedOf(context, build, material) - GivenByPlayers(build, material)) * material.PointsPerUnit;
    }
    ShareAmongRivals(context, build, rivalPoints, points);
    // Drops players whose gifts earn nothing and rivals whose share was rounded down to zero, so
    // neither appears in a ranking.
    std::erase_if(points, [](const auto& entry) { return entry.second <= 0; });
    return points;
}

Leaderboard RankingOn(const Context& context, const Masterpiece& build) {
    return {PointsOn(context, build), "masterpiecePoints"};
}

} // namespace Trelk::Sandbox
