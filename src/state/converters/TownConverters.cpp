/*
 * Turns the server's records of creatures, mines, factories and areas into live models. The
 * converters are nested: the town's uses those for mines and creatures, and the area's uses the
 * one for factories. Mines and factories take only an id from the definition in their record and
 * look up the rest in the shared configuration, which must hold it by then. A required part that
 * is missing raises, so the caller gets no half-filled model.
 */
#include "state/converters/TownConverters.h"

#include "platform/di/Container.h"
#include "platform/reactive/OrderedMap.h"
#include "state/dtos/Required.h"
#include "state/models/IZibHutDefinitions.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "state/models/LandPlotModel.h"

namespace Trelk::Core::inline Converter {
namespace {

/// A level that the producer's definition does not have can only come from a damaged record.
int LevelOf(int level, std::size_t levels, std::string_view producer) {
    // With 5 levels, 0 to 4 pass and 5 raises. The comparison respects signs, so -1 would count as
    // less than 5 and needs the test of its own. A definition without levels rejects even 0.
    if (level < 0 || std::cmp_greater_equal(level, levels)) {
        throw JsonException(fmt::format("{} is not a level of {}", level, producer));
    }
    return level;
}

} // namespace

std::shared_ptr<ZibMetaModel> ZibMetaConverter::Convert(const ZibMetaDTO& record) const {
    auto card = std::make_shared<ZibMetaModel>();
    card->DisplayName.Set(record.DisplayName);
    card->ImageUrl.Set(record.ImageUrl);
    card->Rarity.Set(ParseEnum<ZibRarity>(record.Rarity));
    card->IsOneOfOne.Set(record.IsOneOfOne);
    return card;
}

std::shared_ptr<ZibModel> ZibConverter::Convert(const ZibDTO& record) const {
    return std::make_shared<ZibModel>(MakeResource(Required(record.Production, "production")),
                                      MakeResource(record.ClaimableResources),
                                      _cards.Convert(Required(record.Meta, "meta")));
}

std::shared_ptr<MineModel> MineConverter::Convert(const MineDTO& record) const {
    const auto definition =
        _configuration.GetMineDefinition(Required(record.Definition, "definition").Id, Casing::Exact);
    auto mine = _container.Create<MineModel>(record.Id, definition);
    mine->Level.Set(LevelOf(record.Level, definition->Levels.size(), record.Id));
    // A run level that is missing counts as 0, the first level, and is still checked against the
    // definition.
    mine->CurrentRunLevel.Set(LevelOf(record.CurrentRunLevel.value_or(0), definition->Levels.size(), record.Id));
    mine->StartedAt.Set(record.StartedAt.value_or(DateTime::MinValue));
    // Falls back on the start time just set, so this must follow it. With neither time in the
    // record, both are DateTime::MinValue.
    mine->ClaimedAt.Set(record.ClaimedAt.value_or(mine->StartedAt.Value()));
    mine->UnclaimedUnitsBeforeCurrentRun.Set(record.UnclaimedUnitsBeforeCurrentRun);
    mine->BoostValue.Set(record.BoostValue.value_or(0));
    mine->BoostedNextRun.Set(record.BoostedNextRun.value_or(false));
    // Comes last because it reads back the boost and asks the mine about its run, which the lines
    // above fill in. A boost of 0 gives false whatever the run does.
    mine->IsCurrentlyBoostedByAd.Set(mine->BoostValue.Value() > 0 && mine->IsInProgress());
    return mine;
}

std::shared_ptr<FactoryModel> FactoryConverter::Convert(const CraftingFactoryDTO& record) const {
    const auto& building = Required(record.Factory, "factory");
    const auto& run = Required(record.Crafting, "crafting");
    const auto definition =
        _configuration.GetFactoryDefinition(Required(building.Definition, "definition").Id, Casing::Exact);

    auto factory = _container.Create<FactoryModel>(building.Id, definition);
    factory->StartedAt.Set(run.StartedAt.value_or(DateTime::MinValue));
    // Unlike a mine's, a claim time that is missing does not fall back on the start time.
    factory->ClaimedAt.Set(run.ClaimedAt.value_or(DateTime::MinValue));
    factory->UnclaimedUnitsBeforeCurrentRun.Set(run.UnclaimedUnitsBeforeCurrentRun);
    factory->AreaTimeReductionBooster.Set(run.CurrentTimeReduction);
    // The run's level and the building's level are separate values, and each is checked against
    // the same definition.
    factory->CurrentRunLevel.Set(LevelOf(run.CurrentRunLevel.value_or(0), definition->Levels.size(), building.Id));
    factory->Level.Set(LevelOf(building.Level, definition->Levels.size(), building.Id));
    for (const auto& booster : Required(record.Boosters, "boosters")) {
        factory->Boosters.Add(std::make_shared<BoosterModel>(booster));
    }
    return factory;
}

std::shared_ptr<AreaModel> AreaConverter::Convert(const AreaDTO& record) const {
    auto area = std::make_shared<AreaModel>(record.Id, nullptr, record.LandPlotPosition,
                                            DefinitionOf(record.LandPlotName, record.LandPlotPosition));
    area->Symbol.Set(record.Symbol);
    area->BoosterAmount.Set(record.BoosterAmount);
    area->EventBoosterAmount.Set(record.EventBoosterAmount);

    // Needs both booster amounts set above, since it looks up the reduction for their total. The
    // one result applies to the next production of every factory in the area; the reduction of the
    // current run comes from the factory's own record.
    const float reduction = _workers.GetTimeReductionBoosterForAmount(area->TotalAssignedBoosters());
    for (const auto& slot : Required(record.Factories, "factories")) {
        const auto factory = slot ? _factories.Convert(*slot) : nullptr;
        if (factory) {
            // The count before adding is the slot's index. For the slots A, empty, B, the
            // factories get positions 0 and 2.
            factory->AreaPosition.Set(area->Factories.Count());
            factory->SetNextProductionTimeReductionBooster(reduction);
        }
        // An empty slot is added as null, which keeps later factories at their positions. Code
        // that walks this list must expect null entries.
        area->Factories.Add(factory);
    }
    return area;
}

std::shared_ptr<AreaModel> AreaConverter::CreateEmpty(const std::shared_ptr<LandPlotModel>& landPlot,
                                                      int landPlotPosition) const {
    // Has no id, but gets its plot at once, whereas a converted area starts with a null plot.
    return std::make_shared<AreaModel>(std::nullopt, landPlot, landPlotPosition,
                                       DefinitionOf(landPlot->Name.Value(), landPlotPosition));
}

std::shared_ptr<AreaDefinitionModel> AreaConverter::DefinitionOf(const std::string& landPlotName,
                                                                 int landPlotPosition) const {
    const auto plot = _configuration.GetLandPlotDefinitionByName(landPlotName);
    // The plot is tested first because the last test reads its areas. With 4 areas, positions 0 to
    // 3 are valid.
    if (!plot || landPlotPosition < 0 || landPlotPosition >= std::ssize(plot->Areas)) {
        throw std::runtime_error(fmt::format("The land plot {} has no area {}", landPlotName, landPlotPosition));
    }
    return plot->Areas[landPlotPosition];
}

std::shared_ptr<HalvoraModel> HalvoraConverter::Convert(const HalvoraDTO& record) const {
    auto town = std::make_shared<HalvoraModel>();
    for (const auto& mine : Required(record.Mines, "mines")) {
        town->Mines.Add(_mines.Convert(mine));
    }
    // Without a cycle the creature list is not even looked at, so a null list raises only when a
    // cycle is present.
    if (const auto& cycle = record.ZibProductionCycle) {
        // Changes the cycle object that the huts are given by reference, so it affects more than
        // the returned town. The mines are converted before this, so a bad mine record raises
        // while the cycle is still untouched.
        _cycle.UpdateFrom({cycle->StartedAt, cycle->MillisecondsPerCompletion});
        for (const auto& hut : ConvertZibHuts(Required(record.Zibs, "zibs"))) {
            town->ZibHuts.Add(hut);
        }
    }
    return town;
}

ZibHutList HalvoraConverter::ConvertZibHuts(const std::vector<ZibDTO>& zibs) const {
    OrderedMap<std::string, std::shared_ptr<ZibHutModel>> huts;
    for (const auto& zib : _zibs.ConvertAll(zibs)) {
        const std::string& symbol = zib->Symbol();
        // The first creature of a symbol creates the hut, and later ones with that symbol join it.
        if (!huts.Contains(symbol)) {
            huts.Add(symbol, std::make_shared<ZibHutModel>(symbol, _timeProvider, _cycle, _huts.GetDefinition(symbol)));
        }
        auto& residents = huts.At(symbol)->Zibs;
        // Each list is kept in descending order, so the residents that produce at least as much
        // form its front part and their number is the place to insert. Adding 4 to 5, 3, 3 counts
        // one and gives 5, 4, 3, 3. Because equal amounts count as ahead, creatures that tie keep
        // the order of the record.
        const auto ahead = std::ranges::count_if(
            residents, [&](const auto& resident) { return resident->ProductionAmount() >= zib->ProductionAmount(); });
        residents.Insert(static_cast<int>(ahead), zib);
    }
    return huts.Values();
}

} // namespace Trelk::Core::inline Converter
