/*
 * Turns the server's answer about one player's town into a FriendHalvoraModel that stands apart
 * from the account's own state. FetchHalvoraByUserId asks for the town and Read builds the model
 * from it: plots, mines and huts are converted first, then joined by symbol, and resources and
 * buildings follow. The same JSON is read twice, once as a FriendHalvoraDTO and once by
 * LandPlotClient, which takes the plots from it. The converters and the balancing are held by
 * reference and must outlive the client.
 */
#include "world/clients/FriendHalvoraClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "platform/json/Records.h"
#include "platform/text/Strings.h"
#include "state/converters/ResourceConverter.h"
#include "state/converters/TownConverters.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/GameBalancingModel.h"
#include "world/clients/LandPlotClient.h"
#include "world/converters/PlayerBaseConverter.h"
#include "world/dtos/FriendHalvoraDTO.h"

namespace Trelk::Core::inline Clients {
namespace {

/// The first of them whose symbol is the area's, in any case.
template <class Producer>
std::shared_ptr<Producer> BySymbol(const std::vector<std::shared_ptr<Producer>>& producers, const std::string& symbol,
                                   auto symbolOf) {
    // With duplicate symbols the earliest in the list wins. No match gives null, since end() must
    // not be dereferenced.
    const auto found = std::ranges::find_if(
        producers, [&](const auto& producer) { return EqualsIgnoreCase(symbolOf(*producer), symbol); });
    return found == producers.end() ? nullptr : *found;
}

} // namespace

FriendHalvoraClient::FriendHalvoraClient(IGraphQLClient& graphQL, const LandPlotClient& landPlots,
                                         const MineConverter& mines, const HalvoraConverter& towns,
                                         const GameBalancingModel& balancing, const ResourceConverter& resources,
                                         const BuildingConverter& buildings)
    : _graphQL(graphQL),
      _landPlots(landPlots),
      _mines(mines),
      _towns(towns),
      _balancing(balancing),
      _resources(resources),
      _buildings(buildings) {}

// The uid is taken by value: the coroutine still needs it after the co_await, when a caller's
// temporary may be gone.
Task<std::shared_ptr<FriendHalvoraModel>> FriendHalvoraClient::FetchHalvoraByUserId(std::string uid) {
    const Json data = co_await _graphQL.Fetch(Fragments::HalvoraByUserIdFragments(), Json::Object({{"uid", uid}}));
    // Refers into data, which lives in the coroutine's frame until Read has returned.
    const Json& town = data.Get("fetchHalvora");
    // An unknown player is an ordinary result here, logged and returned as null, so the caller has
    // to test for it before it uses the model.
    if (town.IsNull()) {
        Log::Exception(std::make_exception_ptr(std::runtime_error("Halvora not found for uid: " + uid)));
        co_return nullptr;
    }
    co_return Read(town);
}

std::shared_ptr<FriendHalvoraModel> FriendHalvoraClient::Read(const Json& town) const {
    const auto record = FromJson<FriendHalvoraDTO>(town);
    auto model = std::make_shared<FriendHalvoraModel>();
    model->UID = record.Uid;
    model->ExperiencePoints = record.ExperiencePoints;
    // Derived from the experience points and the balancing's levels, so those levels must be
    // loaded before a town is read.
    model->PlayerLevel = AccountModel::GetLevelIndex(record.ExperiencePoints, _balancing.Levels);
    model->LandPlots = _landPlots.ParseLandPlots(town);
    std::ranges::transform(record.Mines, std::back_inserter(model->Mines),
                           [&](const MineDTO& mine) { return _mines.Convert(mine); });
    model->Zibs = _towns.ConvertZibHuts(record.Zibs);

    // The sets are built from the converted models, so Mines and Zibs must be filled by now. Both
    // sides are lowercased: a mine of "Wood" and an area of "WOOD" meet as "wood".
    std::set<std::string> mineSymbols;
    std::set<std::string> hutSymbols;
    std::ranges::transform(model->Mines, std::inserter(mineSymbols, mineSymbols.end()),
                           [](const auto& mine) { return ToLower(mine->Symbol()); });
    std::ranges::transform(model->Zibs, std::inserter(hutSymbols, hutSymbols.end()),
                           [](const auto& hut) { return ToLower(hut->Symbol); });
    for (const auto& plot : model->LandPlots) {
        for (const auto& area : plot->Areas) {
            if (!area) {
                continue;
            }
            const std::string symbol = ToLower(area->Symbol.Value());
            // Tested first so that an area without a mine of its symbol keeps what it has;
            // assigning the lookup's result untested would put null there. The huts below follow
            // the same rule.
            if (mineSymbols.contains(symbol)) {
                // The area shares the object in the model's list, so a change made through one is
                // seen through the other.
                area->Mine = BySymbol(model->Mines, symbol, [](const MineModel& mine) { return mine.Symbol(); });
            }
            if (hutSymbols.contains(symbol)) {
                area->ZibHut = BySymbol(model->Zibs, symbol, [](const ZibHutModel& hut) { return hut.Symbol; });
            }
        }
    }

    std::ranges::transform(record.Resources, std::back_inserter(model->Resources),
                           [&](const ResourceDTO& resource) { return _resources.Convert(resource); });
    for (const BuildingDTO& building : record.PlayerBase) {
        // A building that does not convert is left out, so that the town's views show it as missing.
        if (auto converted = _buildings.Convert(building)) {
            model->PlayerBase.push_back(std::move(converted));
        }
    }
    return model;
}

} // namespace Trelk::Core::inline Clients
