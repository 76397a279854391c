/*
 * Drives a simulated game and checks which analytics reports come out of it, and with which
 * parameters. A test launches a player, changes models, calls controllers or fires a signal, lets
 * game time pass, and then reads back what was received through Tracked and Reports. Those reads
 * cover the run so far, restarts included, so the actions before an assertion decide the expected
 * list. Several expectations are empty lists, because loading a town or passing the first level-up
 * must not look like play.
 */
#include "app/signals/Signals.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/controllers/HalvoraController.h"
#include "state/controllers/MineController.h"
#include "state/models/AccountModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "state/models/MineModel.h"
#include "support/Game.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::ElementsAre;

class Analytics : public Game {
protected:
    // Picks the FTUE_user_action steps that begin with the prefix and keeps them in the order of
    // the reports, so that one strand of the funnel can be compared without listing the others.
    std::vector<std::string> Funnel(std::string_view prefix) const {
        std::vector<std::string> steps;
        for (const Json& parameters : Tracked("FTUE_user_action")) {
            if (const std::string& step = parameters["event"]["string"].AsString(); step.starts_with(prefix)) {
                steps.push_back(step);
            }
        }
        return steps;
    }

    // Changes the page through the model, without a button, and gives the listeners two seconds to
    // react before the next visit.
    void Visit(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(2s);
    }
};

TEST_F(Analytics, TheFunnelNumbersANewPlayersStepsUntilTheFirstLevelUp) {
    Launch("new");
    Resolve<HalvoraController>().RebuildMineRuin("EARTH");
    Resolve<HalvoraController>().BuildMine("EARTH");
    MineModel& mine = *Resolve<HalvoraModel>().Mines[0];
    const auto runTheMine = [&] {
        Resolve<MineController>().StartMine(mine);
        // The extra second carries the clock past the end of the run, so that the mine can be
        // started again.
        Advance(std::chrono::duration<float, std::milli>(mine.CurrentDurationInMilliseconds()) + 1s);
        Sync();
    };
    runTheMine();
    runTheMine();
    Resolve<AccountModel>().LevelIndex.Set(1);
    // This third start follows the level-up: it still counts as a mine_start, three in all, but
    // adds no mine_start_2 to the funnel.
    Resolve<MineController>().StartMine(mine);

    EXPECT_THAT(Funnel("mine_"), ElementsAre("mine_build", "mine_start_0", "mine_start_1"));
    EXPECT_THAT(Funnel("level_up"), ElementsAre());
    EXPECT_EQ(Tracked("mine_start").size(), 3);
    EXPECT_EQ(Tracked("mine_start").at(0), Json::Parse(R"({"type": {"string": "EARTH"}})"));
    // The index itself is reported, so setting LevelIndex to 1 gives a reached_level of 1.
    EXPECT_THAT(Tracked("level_up"), ElementsAre(Json::Parse(R"({"reached_level": {"int64": 1}})")));
}

TEST_F(Analytics, ChangesOfTheTownAreReportedWithTheirParameters) {
    Launch("mid");
    FactoryModel& factory = *Resolve<LandPlotRepository>().GetAllFactories().at(0);
    // A factory without a position reports its plot as "not_set".
    factory.AreaPosition.Set(std::nullopt);
    factory.Level.Set(factory.Level.Value() + 1);
    Resolve<ResearchTreeModel>().GetById("MUD")->State.Set(ResearchState::LOCKED);
    BuildingModel& vault = *Resolve<PlayerBaseModel>().GetBuilding(BuildingType::VAULT);
    vault.Definition.Set(vault.UpgradeDefinition());
    Resolve<SignalBus>().Fire(MasterpieceSpendResourceSignal{.MasterpieceId = 7, .PointsEarned = 1.5f});

    const auto text = [](const std::string& value) { return Json::Object({{"string", value}}); };
    EXPECT_THAT(Tracked("factory_upgrade"),
                ElementsAre(Json::Object({{"type", text(factory.Symbol())}, {"plot", text("not_set")}})));
    EXPECT_THAT(Tracked("research_cancel"), ElementsAre(Json::Object({{"symbol", text("MUD")}})));
    EXPECT_EQ(Tracked("building_upgrade").at(0)["building_level"]["int64"], Json(vault.Level()));
    EXPECT_THAT(Tracked("masterpiece_contributed"),
                ElementsAre(Json::Parse(R"({"masterpiece_id": {"int64": 7}, "granted_mp": {"double": 1.5}})")));
}

TEST_F(Analytics, LoadingAndRefetchingATownReportsNoPlay) {
    Launch("mid");
    SetFocus(false);
    Advance(6min);
    SetFocus(true);
    Advance(1s);
    for (const char* event :
         {"level_up", "building_upgrade", "mine_start", "factory_start", "factory_upgrade", "FTUE_user_action"}) {
        EXPECT_THAT(Tracked(event), ElementsAre()) << event;
    }
}

TEST_F(Analytics, TheFirstShopVisitIsReportedOnceAcrossRestarts) {
    Launch("mid");
    Visit(Page::SHOP);
    Visit(Page::HALVORA);
    // Leaving for another page and coming back makes this a real second visit within the same run;
    // the third follows after the restart.
    Visit(Page::SHOP);
    Restart();
    Visit(Page::SHOP);

    std::vector<std::string> events;
    for (const Json& entry : Reports("social")) {
        events.push_back(entry["event"].AsString());
    }
    EXPECT_THAT(events, ElementsAre("ActivateApp", "FirstShopVisit", "ActivateApp"));
    EXPECT_EQ(Tracked("research_close").size(), 1);
}

TEST_F(Analytics, ALoggedErrorIsRecordedWithThePlayer) {
    ExpectLoggedError("It broke");
    Launch("mid");
    Log::Error("It broke");

    const Json report = Reports("errors").back();
    EXPECT_EQ(report["message"], Json("It broke"));
    EXPECT_EQ(report["user"]["id"], Json(Uid()));
    // The error report carries the level as players count it, one above the index: index 4 is
    // reported as 5.
    EXPECT_EQ(report["user"]["other"]["level"].AsInt(), Resolve<AccountModel>().LevelIndex.Value() + 1);
}

} // namespace
} // namespace Trelk::Testing
