/*
 * Pins down how the contributions of the subsystems are merged into one start-up plan. The game's
 * installer fills a container, the contributions are resolved from it, and PlanStartupSlices sorts
 * their query fragments into three lists and their readers into two. The tests compare these lists
 * with the complete expected order, then move or duplicate entries to see that a broken
 * composition is refused with a CompositionError. Planning is all that happens here: no query is
 * sent and no reader is run.
 */
#include "backend/installers/StartupSlices.h"

#include "app/clients/GameFeatureClient.h"
#include "app/root/GameInstaller.h"
#include "auth/clients/ProfileClient.h"
#include "backend/clients/Fragments.h"
#include "economy/clients/ShopClient.h"
#include "economy/clients/VaultClient.h"
#include "engagement/clients/AnnouncementClient.h"
#include "masterpieces/clients/EventClient.h"
#include "masterpieces/clients/MasterpieceClient.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/clients/WorkshopClient.h"
#include "services/clients/AdsConfigurationClient.h"
#include "state/clients/AccountClient.h"
#include "state/clients/GameConfigurationClient.h"
#include "state/clients/HalvoraClient.h"
#include "state/clients/ResourceMetadataClient.h"
#include "world/clients/PlayerBaseClient.h"
#include "world/clients/PlayerBaseDefinitionClient.h"
#include "world/clients/WorldMapClient.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

using namespace testing;

/// What every subsystem adds to the start-up queries, as the main scene binds it.
std::vector<StartupContribution*> ContributionsOfTheGame(Container& container) {
    // The result holds plain pointers, and one test edits the contributions through them, so the
    // container is declared first in each test and stays alive while they are used.
    GameInstaller::InstallStartupSlices(container);
    return container.ResolveAll<StartupContribution>();
}

// Takes the planned order as it stands. The pointers are dereferenced unchecked, so none may be
// null, and the contributions they lead to must still exist.
std::vector<std::string> Names(const std::vector<const StartupContribution::Reader*>& readers) {
    std::vector<std::string> names;
    for (const auto* reader : readers) {
        names.push_back(reader->Name);
    }
    return names;
}

// The reader function is null because planning looks at answer, position, name and dependencies.
// Such a reader can be put in order but must not be called.
StartupContribution::Reader StateReader(int position, std::string name, std::vector<std::string> after = {}) {
    return {StartupAnswer::State, position, std::move(name), std::move(after), nullptr};
}

// ElementsAre checks order as well as completeness, so a slice or reader that is added, dropped or
// moved has to be entered here too.
TEST(StartupSlices, TheGameAsksForEverySliceAndReadsTheAnswersInItsOrder) {
    Container container;
    const StartupPlan plan = PlanStartupSlices(ContributionsOfTheGame(container));

    EXPECT_THAT(plan.Configuration,
                ElementsAre(HalvoraClient::HalvoraConfigurationQueryFragments(),
                            GameConfigurationClient::GameConfigurationQueryFragments(),
                            PlayerBaseDefinitionClient::PlayerBaseDefinitionQueryFragments(),
                            WorkshopClient::WorkshopConfigurationQueryFragments(),
                            ProficiencyClient::ProficiencyConfigurationQueryFragments(),
                            Fragments::ResearchConfigurationFragment,
                            WorldMapConfigurationClient::WorldMapConfigurationFragment(), ShopClient::ShopFragment()));
    EXPECT_THAT(plan.State,
                ElementsAre(GameFeatureClient::GameFeaturesQueryFragments(), HalvoraClient::ZibHutQueryFragment(),
                            MasterpieceClient::MasterpiecesQueryFragment(), EventClient::EventQueryFragment(),
                            AdsConfigurationClient::AdsConfigurationQueryFragment(),
                            ResourceMetadataClient::GameResourcesQueryFragments()));
    EXPECT_THAT(plan.Account,
                ElementsAre(AccountClient::AccountQueryFragmentsWithWallets(), HalvoraClient::HalvoraAccountFragments(),
                            PlayerBaseClient::PlayerBaseAccountFragments(), VaultClient::VaultAccountFragments(),
                            WorkshopClient::WorkshopAccountFragments(),
                            ProficiencyClient::ProficiencyAccountFragments(), ProfileClient::PlayerProfileFragment(),
                            AnnouncementClient::AnnouncementQueryFragments()));
    // Readers have an order of their own, independent of the queries: the shop's fragment is the
    // last of the configuration query, yet its reader runs second.
    EXPECT_THAT(Names(plan.ConfigurationReaders),
                ElementsAre("town definitions", "shop", "balancing", "player base definitions",
                            "research configuration", "workshop configuration", "proficiency configuration",
                            "world map configuration"));
    // Account data has its own query list but no reader list of its own: "account", "profile" and
    // "vaults" are read here, among the readers of the state.
    EXPECT_THAT(Names(plan.StateReaders),
                ElementsAre("resource metadata", "ads configuration", "events", "account", "town", "land plots",
                            "player base", "masterpieces", "research", "vaults", "workshop", "proficiency",
                            "feature flags", "profile", "announcements"));
}

TEST(StartupSlices, ResearchIsReadAfterTheEventsAndLandPlotsAfterTheTownsDefinitions) {
    // A row moves one reader behind another that depends on it. Events are already read from the
    // state, so a later position is enough. Town definitions normally come with the configuration,
    // ahead of any state reader, so that row has to change the answer as well before position 21
    // can put them behind the land plots.
    const struct {
        std::string Moved;
        int Position;
        StartupAnswer Answer;
        std::string Refusal;
    } cases[] = {
        {"events", 20, StartupAnswer::State, "research must run after that of events"},
        {"town definitions", 21, StartupAnswer::State, "land plots must run after that of town definitions"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Moved);
        // Readers are changed in place below, so a row works on a container of its own and does
        // not inherit the move made by the row before.
        Container container;
        const auto contributions = ContributionsOfTheGame(container);
        for (auto* contribution : contributions) {
            for (auto& reader : contribution->Readers) {
                if (reader.Name == row.Moved) {
                    reader.Position = row.Position;
                    reader.Answer = row.Answer;
                }
            }
        }
        EXPECT_THAT([&] { PlanStartupSlices(contributions); }, ThrowsMessage<CompositionError>(HasSubstr(row.Refusal)));
    }
}

TEST(StartupSlices, TwoSlicesOrReadersInOnePlaceAreRefused) {
    StartupContribution slices{.Slices = {{StartupQuery::Account, 3, "a"}, {StartupQuery::Account, 3, "b"}}};
    StartupContribution readers{.Readers = {StateReader(1, "a"), StateReader(1, "b")}};
    // Position 3 is taken twice here, but in different queries, which is allowed. The readers are
    // declared in reverse: "b" at 2 names "a" as its predecessor, and "a" at 1 is sorted ahead of
    // it, so the dependency is checked against positions and not against the order of declaration.
    StartupContribution apart{.Slices = {{StartupQuery::State, 3, "a"}, {StartupQuery::Account, 3, "b"}},
                              .Readers = {StateReader(2, "b", {"a"}), StateReader(1, "a")}};

    EXPECT_THROW(PlanStartupSlices({&slices}), CompositionError);
    EXPECT_THROW(PlanStartupSlices({&readers}), CompositionError);
    const StartupPlan plan = PlanStartupSlices({&apart});
    EXPECT_THAT(plan.State, ElementsAre("a"));
    EXPECT_THAT(Names(plan.StateReaders), ElementsAre("a", "b"));
}

} // namespace
} // namespace Trelk::Core
