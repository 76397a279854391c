/*
 * Gives each base a place on a map of square regions and answers what stands there. Rivals' places
 * are computed from the content whenever they are needed, while players' are stored, both in the
 * account and in a shared register. RegionSpots fixes the order of a region's spots, and both
 * sides depend on it: claims start after the rivals' share, and chunk fetches recompute that
 * share. A town opened by uid follows the same split, with a rival's made up on request and a
 * player's read from documents.
 */
#include "platform/numerics/Random.h"
#include "sandbox/account/GameContent.h"
#include "sandbox/buildings/Buildings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/players/Players.h"
#include "sandbox/research/Research.h"
#include "sandbox/town/Town.h"

namespace Trelk::Sandbox {
namespace {

/// The side of a chunk, and of a region.
constexpr int ChunkSize = 100;

struct Region {
    std::string Name;
    /// The chunk that the region is.
    Coordinate Coordinates;
};
BOOST_DESCRIBE_STRUCT(Region, (), (Name, Coordinates))

/// The regions, and the cells of a region where a base may stand: dry, open ground, none touching another.
struct WorldMapContent {
    static constexpr auto File = "worldmap.json";

    std::vector<Region> Regions;
    std::vector<Coordinate> Spots;

    void Check(const ContentCheck& check) const {
        check.That(!Regions.empty(), "needs a region");
        check.Unique(Regions, &Region::Name);
        for (const auto& spot : Spots) {
            check.At(fmt::format("spot ({}, {})", spot.X, spot.Y))
                .That(spot.X >= 0 && spot.X < ChunkSize && spot.Y >= 0 && spot.Y < ChunkSize, "lies outside a region");
        }
        const auto& rivals = check.Get<RivalContent>();
        // Strictly more spots than rivals leaves at least one for a player. It also keeps each
        // region's share within its spots: 4 spots in 3 regions allow 11 rivals, shared out as 4,
        // 4 and 3.
        check.That(std::ssize(Spots) * std::ssize(Regions) > rivals.Count(), "has too few spots for the rivals");
    }
};
BOOST_DESCRIBE_STRUCT(WorldMapContent, (), (Regions, Spots))

/// One region's spots, in the order in which they are handed out: rivals first, then players. Rival i lives in
/// region i modulo the number of regions.
class RegionSpots {
public:
    RegionSpots(const Context& context, int region) : _content(context.Config<WorldMapContent>()), _region(region) {
        _order.resize(_content.Spots.size());
        std::iota(_order.begin(), _order.end(), 0);
        // The seed depends on the region alone, so the order comes out the same each time and need
        // not be stored. Changing the seed, the loop or the number of spots would move the rivals,
        // while players keep their stored coordinates.
        Random shuffle(static_cast<uint64_t>(region) + 1);
        for (int index = std::ssize(_order) - 1; index > 0; --index) {
            std::swap(_order[index], _order[shuffle.Range(0, index + 1)]);
        }
        const int regions = static_cast<int>(_content.Regions.size());
        const int rivals = context.Config<RivalContent>().Count();
        // The remainder goes to the lowest regions: 10 rivals in 3 regions give 4, 3 and 3.
        _rivalCount = rivals / regions + (region < rivals % regions ? 1 : 0);
    }

    int RivalCount() const { return _rivalCount; }
    /// The n-th spot of the region, as a coordinate of the whole map.
    Coordinate At(int place) const {
        const auto& spot = _content.Spots.at(_order.at(place));
        const auto& chunk = _content.Regions.at(_region).Coordinates;
        return {chunk.X * ChunkSize + spot.X, chunk.Y * ChunkSize + spot.Y};
    }
    int Count() const { return static_cast<int>(_order.size()); }

private:
    // Held by reference, so the content must outlive the object; the functions below keep one only
    // as a local.
    const WorldMapContent& _content;
    int _region;
    std::vector<int> _order;
    int _rivalCount = 0;
};

/// Where each player's base stands, so that the map is drawn without a look at every account. There are only so
/// many spots, so it cannot grow without end.
struct PlayerSpot {
    Coordinate Spot;
    std::string Uid;
};
BOOST_DESCRIBE_STRUCT(PlayerSpot, (), (Spot, Uid))

struct SpotRegister {
    static constexpr auto Collection = "worldMapSpots";

    /// Until it is, the spots are in the accounts alone.
    bool IsComplete = false;
    std::vector<PlayerSpot> Players;
};
BOOST_DESCRIBE_STRUCT(SpotRegister, (), (IsComplete, Players))

SpotRegister& Spots(const Context& context) {
    auto& known = context.Documents().Open<SpotRegister>();
    // The first use gathers the spots from the accounts. From then on ClaimSpotInWorldMap adds
    // each new one, and a spot written to an account by other means would not show up here.
    if (!known.IsComplete) {
        for (const auto& uid : context.Documents().Keys<Account>()) {
            if (const auto& spot = context.As(uid).Own<Account>().GlobalCoordinate) {
                known.Players.push_back({*spot, uid});
            }
        }
        known.IsComplete = true;
    }
    return known;
}

std::map<Coordinate, std::string> PlayersBySpot(const Context& context) {
    std::map<Coordinate, std::string> players;
    for (const auto& [spot, uid] : Spots(context).Players) {
        // Should two entries share a coordinate, emplace keeps the first.
        players.emplace(spot, uid);
    }
    return players;
}

Json CoordinateValue(const Coordinate& spot) {
    return Json::Object({{"x", spot.X}, {"y", spot.Y}});
}

/// Players fill the first region that has room, so that the ones who play now meet.
Json ClaimSpotInWorldMap(const Call& call) {
    auto& account = call.Own<Account>();
    auto& spots = Spots(call).Players;
    if (const auto held = std::ranges::find(spots, call.Uid(), &PlayerSpot::Uid); held != spots.end()) {
        // An account that was set up anew keeps the spot that its base stands on.
        account.GlobalCoordinate = held->Spot;
    }
    if (!account.GlobalCoordinate) {
        const auto taken = PlayersBySpot(call);
        for (int region = 0; region < std::ssize(call.Config<WorldMapContent>().Regions) && !account.GlobalCoordinate;
             ++region) {
            // Hides the register of the same name inside the loop; the push_back further down goes
            // to the register again.
            const RegionSpots spots(call, region);
            // The places below RivalCount belong to rivals, which the taken map does not list.
            // With 4 rivals and 20 spots, players get places 4 to 19.
            for (int place = spots.RivalCount(); place < spots.Count(); ++place) {
                if (!taken.contains(spots.At(place))) {
                    account.GlobalCoordinate = spots.At(place);
                    break;
                }
            }
        }
        Require(account.GlobalCoordinate.has_value(), "The world map is full");
        // Comes after the check, so a full map adds no entry. An account that already has a
        // coordinate skips this block, so claiming again returns the same spot.
        spots.push_back({*account.GlobalCoordinate, call.Uid()});
    }
    return CoordinateValue(*account.GlobalCoordinate);
}

Json RegionsMetadata(const Context& context) {
    return ToJson(context.Config<WorldMapContent>().Regions);
}

Json Tile(const Context& context, const Coordinate& spot, const std::string& uid) {
    return Json::Object({{"globalCoordinate", CoordinateValue(spot)}, {"profile", ToJson(FindProfile(context, uid))}});
}

Coordinate ChunkOf(const Coordinate& spot) {
    // Rounding down matters below zero: RegionSpots::At turns spot 30 of chunk -1 into -70, and
    // the floor of -0.7 leads back to -1, where integer division would give 0.
    const auto chunkOf = [](int value) { return static_cast<int>(std::floor(static_cast<double>(value) / ChunkSize)); };
    return {chunkOf(spot.X), chunkOf(spot.Y)};
}

Json FetchWorldMapChunks(const Call& call) {
    const auto chunks = call.Argument<std::vector<Coordinate>>("input");
    const auto& content = call.Config<WorldMapContent>();
    std::map<Coordinate, std::vector<PlayerSpot>> playersByChunk;
    // Players are grouped by coordinate rather than by region, so a base is still drawn where the
    // content has no region.
    for (const auto& [spot, uid] : PlayersBySpot(call)) {
        playersByChunk[ChunkOf(spot)].push_back({spot, uid});
    }
    auto tiles = Json::Array();
    // The set drops repeated chunks, whose tiles would otherwise be sent twice. A chunk with
    // neither a region nor players adds nothing.
    for (const Coordinate& chunk : std::set(chunks.begin(), chunks.end())) {
        for (int region = 0; region < std::ssize(content.Regions); ++region) {
            if (content.Regions[region].Coordinates == chunk) {
                const RegionSpots spots(call, region);
                for (int place = 0; place < spots.RivalCount(); ++place) {
                    // Reverses the modulo rule: with 3 regions, place 2 of region 1 holds rival 2
                    // * 3 + 1 = 7.
                    const int rival = place * static_cast<int>(content.Regions.size()) + region;
                    tiles.Add(Tile(call, spots.At(place), RivalAt(call, rival).Identity.Uid));
                }
            }
        }
        if (const auto players = playersByChunk.find(chunk); players != playersByChunk.end()) {
            for (const auto& [spot, uid] : players->second) {
                tiles.Add(Tile(call, spot, uid));
            }
        }
    }
    return tiles;
}

Json TownValue(const Context& context, const std::string& uid, int64_t experience, const Town& town,
               const std::vector<Building>& buildings, const std::vector<Resource>& resources) {
    return Json::Object({{"uid", uid},
                         {"experiencePoints", experience},
                         {"landPlots", PlotsValue(town)},
                         {"mines", MinesValue(town)},
                         {"zibs", ZibsValue(context, town)},
                         {"resources", ToJson(resources)},
                         {"playerBase", ToJson(buildings)}});
}

/// A rival's town is worked out from their level, as a ready-made account's would be.
Json RivalTown(const Context& context, const Rival& rival) {
    const auto& levels = context.Config<GameContent>().LevelPoints;
    // Amounts grow with the level: at LevelIndex 4 and a luck of 0.5, Stock is 100 * 5 * 1 = 500
    // and Coins is 250.
    const Preset preset{.Name = rival.Identity.Uid,
                        .LevelIndex = rival.LevelIndex,
                        .IsDeveloped = true,
                        .Stock = std::round(100 * (rival.LevelIndex + 1) * (0.5 + rival.Luck("stock"))),
                        .Coins = std::round(50 * (rival.LevelIndex + 1) * (0.5 + rival.Luck("coins")))};
    // At the last level next stays on the same entry, so the gap is 0 and experience equals that
    // threshold. Below it, luck sets the share of the gap: thresholds 1000 and 1500 with a luck of
    // 0.5 give 1250.
    const auto next = std::min<std::size_t>(rival.LevelIndex + 1, levels.size() - 1);
    const auto experience = static_cast<int64_t>(levels[rival.LevelIndex] +
                                                 (levels[next] - levels[rival.LevelIndex]) * rival.Luck("experience"));
    std::vector<Resource> resources{{"COIN", preset.Coins}};
    for (const auto& symbol : ResearchedBy(context, preset)) {
        // Luck is drawn by symbol here: a Stock of 500 and a luck of 0.3 give 250.
        resources.push_back({symbol, std::round(preset.Stock * (0.2 + rival.Luck(symbol)))});
    }
    return TownValue(context, rival.Identity.Uid, experience, MakeTown(context, preset),
                     MakePlayerBase(context, preset).Buildings, resources);
}

Json FetchHalvora(const Call& call) {
    const std::string uid = call.Argument("uid");
    if (const auto rival = FindRival(call, uid)) {
        return RivalTown(call, *rival);
    }
    // A uid that is neither a rival's nor an account's answers with an empty value instead of an
    // error.
    if (call.Documents().Find<Account>(uid) == nullptr) {
        return Json();
    }
    // The town has to be read through the visited player's context; call.Own would give the
    // caller's documents.
    const Context other = call.As(uid);
    return TownValue(other, uid, other.Own<Account>().ExperiencePoints, other.Own<Town>(),
                     other.Own<PlayerBase>().Buildings, Balances(other));
}

void Install(Registry& registry) {
    registry.Load<WorldMapContent>();
    registry.Mutation("claimSpotInWorldMap", ClaimSpotInWorldMap);
    registry.Query("regionsMetadata", RegionsMetadata);
    registry.Query("fetchWorldMapChunks", FetchWorldMapChunks);
    registry.Query("fetchHalvora", FetchHalvora);
}

const Feature WorldMap(Install);

} // namespace

} // namespace Trelk::Sandbox
