/*
 * Runs land plots and the player base inside a launched game with a sandbox backend, and checks
 * that the client's models and the server agree after each change. Some tests go through the
 * controllers and the sandbox, others feed the clients a hand-written answer to reach cases such
 * as an unknown level. Models are resolved from the running game, so after a restart they have to
 * be resolved again. Pointers to a plot or building are kept across updates on purpose, to compare
 * old and new state.
 */
#include "engagement/clients/BadgeClient.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "sandbox/account/Account.h"
#include "state/models/AccountModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/Game.h"
#include "support/ScriptedGraphQL.h"
#include "world/clients/LandPlotClient.h"
#include "world/clients/PlayerBaseClient.h"
#include "world/clients/PlayerBaseDefinitionClient.h"
#include "world/controllers/LandPlotController.h"
#include "world/controllers/PlayerBaseController.h"
#include "world/models/PlayerBaseDefinitionModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;

class LandPlots : public Game {
protected:
    // Returns every id under a name, so a placeholder left beside its replacement would show up as
    // a second entry.
    std::vector<std::string> IdsOf(std::string_view name) {
        std::vector<std::string> ids;
        for (const auto& plot : Resolve<LandPlotRepository>().GetAll()) {
            if (plot->Name.Value() == name) {
                ids.push_back(plot->Id());
            }
        }
        return ids;
    }
};

TEST_F(LandPlots, APlotUnlockedElsewhereReplacesItsPlaceholder) {
    Launch();
    auto& client = Resolve<LandPlotClient>();
    // Taken before any update, as the reference for an answer that must change nothing.
    const auto placeholder = IdsOf("Riverside");
    // Names are matched by exact case, so "riverside" does not replace the placeholder of
    // "Riverside".
    client.UpdateLandPlotsForAccount(Json::Parse(R"({"landPlots": [{"id": "x", "name": "riverside"}]})"));
    EXPECT_EQ(IdsOf("Riverside"), placeholder);

    client.UpdateLandPlotsForAccount(Json::Parse(R"({"landPlots": [{"id": "theirs", "name": "Riverside"}]})"));
    EXPECT_THAT(IdsOf("Riverside"), testing::ElementsAre("theirs"));
}

TEST_F(LandPlots, AnUnlockNeedsTheLevelAndReachesTheServerUnderThePlotsOwnId) {
    Launch("mid");
    auto& controller = Resolve<LandPlotController>();
    const auto& plots = Resolve<LandPlotRepository>();
    EXPECT_THROW(controller.UnlockLandPlot(*plots.TryGetLandPlot("Highlands")), std::runtime_error);
    // The refused unlock must leave no trace, so the plot still reads as locked after the
    // exception.
    EXPECT_TRUE(plots.TryGetLandPlot("Highlands")->IsLocked.Value());

    Advance(std::chrono::seconds(1));
    const auto garden = plots.TryGetLandPlot("BlossomGarden");
    ASSERT_TRUE(garden);
    controller.UnlockLandPlot(*garden);
    Restart();
    // The restarted game loads its plots afresh, so finding the same id shows that the server
    // stored the unlock under it. The pointer taken before the restart is used only for that id.
    EXPECT_THAT(IdsOf("BlossomGarden"), testing::ElementsAre(garden->Id()));

    // The result is dropped: the call makes sure that the controller of the restarted game exists
    // before the running event is cleared.
    Resolve<LandPlotController>();
    Advance(std::chrono::seconds(1));
    // Without a running event the plot must leave the repository, even though it was unlocked.
    Resolve<EventCollectionModel>().CurrentRunningEvent.Set(nullptr);
    EXPECT_THAT(IdsOf("BlossomGarden"), testing::IsEmpty());
}

using PlayerBase = Game;

TEST_F(PlayerBase, AnUpgradedWorkshopCostsItsPriceAndBringsSkillPoints) {
    Launch("mid");
    const auto workshop = Resolve<PlayerBaseModel>().GetBuilding(BuildingType::WORKSHOP);
    const auto& account = Resolve<AccountModel>();
    const int level = workshop->Level();
    const int points = account.SkillPoints.Value();
    // Raises the player on the server, so that the levels required for the upgrades do not stand
    // in the way.
    Backend().As(Uid(), [](const Sandbox::Context& player) { Sandbox::GainExperience(player, 100'000'000); });
    for (const auto& cost : Resolve<PlayerBaseModel>()
                                .GetBuilding(BuildingType::RESEARCH_CENTER)
                                ->UpgradeDefinition()
                                ->RequiredResources) {
        Backend().Give(cost->Id(), cost->Amount.Value());
    }
    // The research centre is upgraded before the workshop, and its cost is given just above.
    Await(Resolve<PlayerBaseController>().UpgradeBuilding(BuildingType::RESEARCH_CENTER));
    // Kept before the upgrade, because afterwards the workshop's upgrade definition is that of a
    // later level.
    const auto cost = workshop->UpgradeDefinition()->RequiredResources[0];
    // Read before the gift. Exactly the price is added and then spent, so the balance must end
    // where it began.
    const double held = Backend().Balance(cost->Id());
    Backend().Give(cost->Id(), cost->Amount.Value());
    // The gift was made on the server, and the client's models learn of it here.
    Sync();

    Await(Resolve<PlayerBaseController>().UpgradeBuilding(BuildingType::WORKSHOP));

    EXPECT_EQ(workshop->Level(), level + 1);
    EXPECT_EQ(GetValueBySymbol(account.Resources, cost->Id()), held);
    EXPECT_GT(account.SkillPoints.Value(), points);
}

TEST_F(PlayerBase, AnUpgradeThatThisClientCannotShowStillTakesItsCostAndFails) {
    Launch("mid");
    ScriptedGraphQL backend;
    // Only the GraphQL client is replaced, and the new client changes the models of the running
    // game. The cast passes the scripted backend under the interface type.
    const auto client = Services().Create<PlayerBaseClient>(static_cast<IGraphQLClient&>(backend));
    const auto workshop = Resolve<PlayerBaseModel>().GetBuilding(BuildingType::WORKSHOP);
    const int level = workshop->Level();
    // Level 99 has no definition on the client, but the answer also carries the resources left
    // after paying.
    backend.Answer(R"({"upgradeBuilding": {"building": {"type": "WORKSHOP", "level": 99},
                       "resources": [{"symbol": "EARTH", "amount": 7}]}})");
    ExpectLoggedError("not found");

    EXPECT_THROW(Await(client->UpgradeBuilding(BuildingType::WORKSHOP)), std::runtime_error);
    EXPECT_EQ(workshop->Level(), level);
    // The resources are applied although the upgrade fails, so the account matches what the server
    // has already taken. MUD is missing from the answer and reads as 0.
    EXPECT_EQ(GetValueBySymbol(Resolve<AccountModel>().Resources, "EARTH"), 7);
    EXPECT_EQ(GetValueBySymbol(Resolve<AccountModel>().Resources, "MUD"), 0);
}

TEST_F(PlayerBase, AChangedConfigurationReachesTheLevelsInUseAndTheNextRuin) {
    Launch();
    // Sets the account level that each building needs for its first level. The doubled braces
    // become single ones, which leaves two places for the numbers.
    const auto configure = [&](int vaultFrom, int labFrom) {
        Resolve<PlayerBaseDefinitionClient>().UpdatePlayerBaseDefinitionFromResponse(Json::Parse(fmt::format(
            R"({{"playerBaseConfiguration": {{"buildingLevels": [
                {{"type": "VAULT", "level": 0}}, {{"type": "VAULT", "level": 1, "requiredAccountLevel": {}}},
                {{"type": "LAB", "level": 0}}, {{"type": "LAB", "level": 1, "requiredAccountLevel": {}}}]}}}})",
            vaultFrom, labFrom)));
    };
    // A new account meets the vault's requirement of 0 but not the lab's 5, so one ruin can be
    // restored and the badge counts 1.
    configure(0, 5);
    Resolve<PlayerBaseClient>().UpdateHalvoraFromAccount(
        Json::Parse(R"({"playerBase": [{"type": "VAULT"}, {"type": "LAB"}]})"));
    // A reference to the property, so the checks after the second configuration read its new
    // value.
    const auto& next = Resolve<PlayerBaseViewModel>().NextBuildingToRestore;
    EXPECT_EQ(next.Value()->Type(), BuildingType::VAULT);
    EXPECT_TRUE(next.Value()->CanBeUpgraded.Value());
    const auto restorable = Resolve<IBadgeClient>().GetBadge(BadgeType::RESTORABLE_BUILDINGS, {});
    EXPECT_EQ(restorable->Count.Value(), 1);

    configure(9, 5);
    // The new definitions alone do not choose the next building again; this update does. The vault
    // now needs level 9 and the lab 5, so the lab comes first, still out of reach.
    Resolve<PlayerBaseController>().UpdatePlayerBase();
    EXPECT_EQ(next.Value()->Type(), BuildingType::LAB);
    EXPECT_FALSE(next.Value()->CanBeUpgraded.Value());
    EXPECT_EQ(restorable->Count.Value(), 0) << "the next ruin waits for a level that the player lacks";
    // Compares with the definition that the model holds now, so a building still tied to the
    // earlier configuration would fail here.
    EXPECT_EQ(next.Value()->UpgradeDefinition(),
              Resolve<PlayerBaseDefinitionModel>().GetBuildingDefinition(BuildingType::LAB, 1));
}

} // namespace
} // namespace Trelk::Testing
