#include "platform/localisation/Texts.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/MineModel.h"
#include "support/TownMapGame.h"
#include "ui/factories/CommonModals.h"
#include "ui/models/PageModel.h"
#include "world/models/LandPlotRepository.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class TownScreen : public TownMapGame {
protected:
    AccountModel& Player() { return Resolve<AccountModel>(); }
    double Held(std::string_view symbol) { return GetValueBySymbol(Player().Resources, symbol); }
};

TEST_F(TownScreen, AMineIsRebuiltStartedAndItsOutputClaimedFromTheStorage) {
    Launch("new");
    Texts::Select("de");
    App().ResizeWindow(360, 640);
    Step();
    SavePicture("town-new");
    Tap("MineRuinUIView_EARTH/Rebuild");
    Advance(4s);
    SavePicture("town-mine-rebuilt");
    Tap("MineUIView_EARTH/MainButtonBasePlay");
    Advance(1s);
    SavePicture("town-mine-running");
    const auto mine = Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0);
    Advance(Seconds(mine->CurrentDurationInMilliseconds() / 1000.0) + 10s);
    SavePicture("town-mine-done");
    Tap("StorageUIView_EARTH/ResourceWorldIconClaim");
    Advance(2s);
    SavePicture("town-mine-claimed");
    Sync();
    const double earth = Held("EARTH");
    const BigInteger experience = Player().ExperiencePoints.Value();
    EXPECT_GT(earth, 0);
    EXPECT_EQ(Backend().Balance("EARTH"), earth);
    Restart();
    EXPECT_EQ(Held("EARTH"), earth);
    EXPECT_EQ(Player().ExperiencePoints.Value(), experience);
    EXPECT_TRUE(IsShown("MineUIView_EARTH/MainButtonBasePlay"));
}

TEST_F(TownScreen, AFactoryRunReachesTheStorageWholeAlsoWhenThePageIsLeftMidRun) {
    Launch("mid");
    const auto area = Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD").at(0);
    const auto factory = area->Factories[0];
    const double before = Held("MUD");
    const BigInteger experience = Player().ExperiencePoints.Value();
    LookAt("Mud");
    SavePicture("town-factory-idle");
    Tap("FactoryUIView_MUD/MainButtonBasePlay");
    const Seconds run(factory->CurrentDurationInMilliseconds() / 1000.0);
    Advance(run / 2);
    SavePicture("town-factory-running");
    Resolve<PageModel>().CurrentPage.Set(Page::RESEARCH);
    Advance(run);
    Resolve<PageModel>().CurrentPage.Set(Page::HALVORA);
    Advance(20s);
    SavePicture("town-factory-done");
    Tap("StorageUIView_MUD/ResourceWorldIconClaim");
    Advance(2s);
    Sync();
    EXPECT_EQ(Held("MUD") - before, factory->GetProductionData().OutputAmount);
    EXPECT_GT(Player().ExperiencePoints.Value(), experience);
    EXPECT_EQ(Backend().Balance("MUD"), Held("MUD"));
}

TEST_F(TownScreen, AResearchRunsOverItsTerraceAndARefusedClaimCanBeMadeAgain) {
    Launch("new");
    LookAt("Mud");
    Backend().Give("EARTH", 2);
    Sync();
    EXPECT_TRUE(IsShown("AreaUIView_MUD/Unlock/Disabled"));
    Backend().Give("EARTH", 1);
    Sync();
    Tap("AreaUIView_MUD/Unlock");
    Advance(1s);
    SavePicture("town-research-running");
    EXPECT_TRUE(IsShown("AreaUIView_MUD/ProgressBarWithDuration"));
    EXPECT_FALSE(IsShown("AreaUIView_MUD/CancelResearch"));

    const auto research = Resolve<ResearchTreeModel>().GetById("MUD");
    Advance(std::chrono::milliseconds(research->Duration) + 1s);
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "claimResearchByAreaId");
    Tap("AreaUIView_MUD/Claim");
    Advance(5s);
    SavePicture("town-research-refused");
    Tap("ErrorModal/Confirm");
    Advance(1s);
    ASSERT_TRUE(IsShown("AreaUIView_MUD/Claim"));
    EXPECT_TRUE(AreaNamed("Mud").IsLocked.Value());

    Tap("AreaUIView_MUD/Claim");
    Advance(5s);
    SavePicture("town-research-claimed");
    EXPECT_FALSE(AreaNamed("Mud").IsLocked.Value());
    EXPECT_EQ(research->State.Value(), ResearchState::ACTIVE);
}

TEST_F(TownScreen, AnAdBoostedMineWaitsForTheServerAndAFailedCheckLeavesItsButtons) {
    Launch("mid");
    const auto mine = Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0);
    const float fullRun = mine->CurrentLevelDefinition().MillisecondsPerCompletion;
    LookAt("Earth");
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "boostedNextRun");
    Tap("MineUIView_EARTH/AdEnabled");
    Advance(3s);
    EXPECT_TRUE(IsShown("MineUIView_EARTH/MainButtonBasePlay"));
    EXPECT_FALSE(IsShown("MineUIView_EARTH/WaitingForBoost"));
    EXPECT_FALSE(IsShown("MineUIView_EARTH/MainButtonBaseCrafting"));

    Tap("MineUIView_EARTH/AdEnabled");
    Advance(1s);
    SavePicture("town-mine-boosted");
    EXPECT_TRUE(IsShown("MineUIView_EARTH/MainButtonBaseCrafting"));
    EXPECT_TRUE(mine->IsCurrentlyBoostedByAd.Value());
    EXPECT_EQ(mine->CurrentDurationInMilliseconds(), fullRun / 2);
}

TEST_F(TownScreen, ADragMovesTheCameraOnlyWhileNoModalIsOpen) {
    Launch("late");
    const float top = CameraPosition().Z;
    Drag({270, 300}, {270, 700}, 0.5s);
    Advance(1s);
    const float lower = CameraPosition().Z;
    EXPECT_LT(lower, top - 1);

    const auto modal = Await(CreateConfirmation(Resolve<ModalFactory>(), "Log out?",
                                                {.bodyText = "Your town stays on this device.", .okCallback = [] {}}));
    Drag({270, 300}, {270, 700}, 0.5s);
    Advance(1s);
    EXPECT_EQ(CameraPosition().Z, lower);

    Tap("CancelButton");
    Advance(1s);
    Drag({270, 700}, {270, 300}, 0.5s);
    Advance(1s);
    EXPECT_GT(CameraPosition().Z, lower + 1);
}

} // namespace
} // namespace Trelk::Testing
