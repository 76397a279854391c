/*
 * Plays through research, workshop skills, proficiency levels and the skill tree in a game whose
 * clock the tests move. Most tests launch the game, open a page through the page model, tap its
 * buttons, and compare the interface with the client's models and the backend's request counts. A
 * state that would take long to reach by play is written into the backend, or straight into the
 * client's models, which the open page is then expected to follow. The skill tree tests boot a
 * scene of their own instead.
 */
#include "app/signals/Signals.h"
#include "progression/controllers/ResearchController.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/views/proficiency/InputResourceDiscountRenderer.h"
#include "progression/views/proficiency/ProficiencyLeaderboardListElementView.h"
#include "progression/views/skilltree/SkillTreeManager.h"
#include "sandbox/account/Account.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/Game.h"
#include "ui/models/PageModel.h"
#include "ui/views/progress/StarsRenderer.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::Contains;

class Progression : public Game {
protected:
    // Switches the page through the model instead of a tap, so it works from whichever page is
    // open, and gives the new page two seconds before anything on it is read.
    void Open(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(2s);
    }

    // Takes the first area with the symbol. The player must own one, as at(0) throws on an empty
    // list.
    std::shared_ptr<AreaModel> AreaOf(const std::string& symbol) {
        return Resolve<LandPlotRepository>().GetAllAreasBySymbol(symbol).at(0);
    }
    std::shared_ptr<FactoryModel> FactoryOf(const std::string& symbol) { return AreaOf(symbol)->Factories[0]; }

    /// Each star of the row under the node as the player sees it: "star", "half" or "star_empty".
    std::vector<std::string> StarsUnder(const std::string& path) {
        std::vector<std::string> stars;
        // A half star is built from two images, a full or an empty one from a single image whose
        // sprite name tells which it is. The result keeps the order of the stars in the row.
        for (const auto& star : Find(path).GetComponentsInChildren<StarStateRenderer>()) {
            const auto images = star.GetNode().GetComponentsInChildren<Image>();
            stars.push_back(images.size() == 2 ? "half" : images.at(0).GetSprite().Name());
        }
        return stars;
    }

    // Raises the collecting event on the backend as the player, so that an amount counts without a
    // factory having to produce it.
    void Collect(const std::string& symbol, double amount) {
        Backend().As(Uid(),
                     [&](const Sandbox::Context& player) { player.Raise({"RESOURCE_COLLECTED", symbol, amount}); });
    }
};

TEST_F(Progression, ResearchCardsFollowTheCentreAndTheRunningResearch) {
    Launch("mid");
    Open(Page::RESEARCH);
    SavePicture("research");
    EXPECT_TRUE(IsShown("Research_CLAY/Done"));
    // Both are locked, but only ALGAE, which needs just the next level of the centre, shows its
    // name. STEEL lies further up and stays hidden; the test on blocked researches sees its name
    // appear once the centre has risen by one level.
    EXPECT_EQ(TextOf("Research_ALGAE/Locked"), "ALGAE");
    EXPECT_EQ(TextOf("Research_STEEL/Locked"), "???");

    Tap("Research_GLASS/Start");
    // Eight minutes pass here, and eleven minutes and some seconds are left after the restart, out
    // of about twenty. The countdown must go on from where it stood instead of starting over.
    Advance(8min);
    SavePicture("research-running");
    EXPECT_TRUE(IsShown("Research_GLASS/Running"));

    Restart();
    Open(Page::RESEARCH);
    EXPECT_THAT(TextOf("ResearchPage/Progress"), testing::StartsWith("11m"));
    // Between the countdown's updates the bar goes on by the frames, forward only.
    float shown = Slider(Find("ResearchPage/Progress")).GetValue();
    for (int quarter = 0; quarter < 8; ++quarter) {
        Advance(250ms);
        const float now = Slider(Find("ResearchPage/Progress")).GetValue();
        EXPECT_GT(now, shown) << "the running research's bar fills, quarter " << quarter;
        shown = now;
    }

    // The button for a finished research is looked for away from the research page, first while
    // the research still runs and then after twelve more minutes, which is longer than it had
    // left.
    Open(Page::HALVORA);
    EXPECT_FALSE(IsShown("FinishedResearch"));
    Advance(12min);
    SavePicture("research-finished-hud");
    Tap("FinishedResearch");
    Advance(2s);
    SavePicture("research-finished");
    EXPECT_TRUE(IsShown("ResearchPage"));
    EXPECT_FALSE(IsShown("ResearchPage/Progress")) << "a research that has run its time shows no bar";

    const auto area = AreaOf("GLASS");
    // The area refers to its land plot weakly, so lock() yields the plot only as long as something
    // else keeps it alive. The plot must still exist at this point.
    Await(Resolve<ResearchController>().ClaimResearch("GLASS", area->Id, area->LandPlot.lock()->Id(),
                                                      area->LandPlotPosition));
    EXPECT_TRUE(IsShown("ResourceUnlockedModal"));
    EXPECT_TRUE(IsShown("Research_GLASS/Done"));
    EXPECT_FALSE(IsShown("FinishedResearch"));

    // Between two ticks the bar moves by exactly the time that passed, as a share of the research's duration.
    auto& running = *Resolve<ResearchTreeModel>().TownResearch;
    // Writing the times into the model gives the town a two-second research without starting one.
    // The 500 ms between the two readings are a quarter of 2000 ms, hence 0.25. The label still
    // reads "2s" although 600 ms have passed by then.
    running.Duration.Set(2000);
    running.Countdown.Set(2000);
    Advance(100ms);
    const float early = Slider(Find("ResearchPage/Progress")).GetValue();
    Advance(500ms);
    EXPECT_NEAR(Slider(Find("ResearchPage/Progress")).GetValue() - early, 0.25, 1e-4);
    EXPECT_EQ(TextOf("ResearchPage/Progress"), "2s");
    // In its last millisecond the research still shows its bar, full, and its label follows.
    running.Countdown.Set(0.5F);
    Advance(100ms);
    EXPECT_TRUE(IsShown("ResearchPage/Progress"));
    EXPECT_FLOAT_EQ(Slider(Find("ResearchPage/Progress")).GetValue(), 1);
    EXPECT_EQ(TextOf("ResearchPage/Progress"), "0s");
}

// A watched ad takes its ten minutes off the town's countdown at once.
TEST_F(Progression, AWatchedAdTakesItsTimeOffTheRunningResearch) {
    Launch("mid");
    Open(Page::RESEARCH);
    Tap("Research_GLASS/Start");
    Advance(1s);
    auto& running = *Resolve<ResearchTreeModel>().TownResearch;
    const float before = running.Countdown.Value();
    // More than ten minutes must be left, or the expected value below would be negative. No time
    // is advanced around the skip: with 1,199,000 ms on the countdown, it must stand at 599,000
    // right after the call.
    ASSERT_GT(before, 600'000);
    Resolve<ResearchController>().SkipResearchTimeByAd(running);
    EXPECT_NEAR(running.Countdown.Value(), before - 600'000, 1);
}

TEST_F(Progression, AResearchIsBlockedByARunningOneAndByItsPrerequisites) {
    Launch("mid");
    const auto centre = Resolve<PlayerBaseModel>().GetBuilding(BuildingType::RESEARCH_CENTER);
    Open(Page::RESEARCH);
    // Each research wears exactly one face: done, locked above the centre's level, or ready or blocked at it.
    const auto faces = [&](const std::string& research) {
        // Collects each face that is shown instead of stopping at the first, so that a card
        // wearing two faces, or none, fails the comparison too.
        std::vector<std::string> shown;
        for (const std::string face : {"Done", "Locked", "Ready", "Blocked"}) {
            std::string path = "Research_" + research;
            path.append("/").append(face);
            if (IsShown(path)) {
                shown.push_back(face);
            }
        }
        return shown;
    };
    using Faces = std::vector<std::string>;
    EXPECT_EQ(faces("CLAY"), Faces{"Done"});
    EXPECT_EQ(faces("GLASS"), Faces{"Ready"});
    EXPECT_EQ(faces("ALGAE"), Faces{"Locked"});
    EXPECT_EQ(faces("STEEL"), Faces{"Locked"});
    // Raises the centre by one level in the client's model alone. No time is advanced before the
    // faces are read, so the cards must react to the change itself.
    centre->Definition.Set(centre->UpgradeDefinition());
    EXPECT_EQ(faces("CLAY"), Faces{"Done"});
    EXPECT_EQ(faces("ALGAE"), Faces{"Ready"}) << "a research at exactly the centre's level is no longer locked";
    // No research is running yet, so what blocks OXYGEN here is a prerequisite that is not done,
    // and not its level.
    EXPECT_EQ(faces("OXYGEN"), Faces{"Blocked"});
    EXPECT_EQ(faces("STEEL"), Faces{"Locked"});
    EXPECT_EQ(TextOf("Research_STEEL/Locked"), "STEEL");

    Tap("Research_GLASS/Start");
    Advance(1s);
    SavePicture("research-blocked");
    // ALGAE was ready before GLASS started, so the running research is what blocks it. Cancelling
    // GLASS must make it ready again.
    EXPECT_TRUE(IsShown("Research_ALGAE/Blocked"));

    Await(Resolve<ResearchController>().CancelResearch("GLASS"));
    EXPECT_TRUE(IsShown("Research_ALGAE/Ready"));
}

TEST_F(Progression, ARefusedResearchIsReportedAndCanBeStartedAgain) {
    Launch("mid");
    Open(Page::RESEARCH);
    // The expected error and the fault are both set up before the tap, because the tap is what
    // sends the request.
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "startResearch");
    Tap("Research_GLASS/Start");
    Advance(1s);
    EXPECT_THAT(ShownTexts(), Contains("Failed to start research"));
    EXPECT_TRUE(IsShown("Research_GLASS/Ready"));
}

TEST_F(Progression, AWorkshopSkillIsBoughtUpToItsTopAndShortensTheRun) {
    Launch("mid");
    // Sixteen points are exactly the price of the six levels bought below. That is why the modal
    // ends at "0" points and MUD can no longer be afforded. The restart lets the client load them.
    Backend().As(Uid(), [](const Sandbox::Context& player) { player.Own<Sandbox::Account>().SkillPoints = 16; });
    Restart();
    // Measured before a level is bought, as the base for the check at the top: 30% less time
    // leaves 0.7 of this duration.
    const auto fullRun = FactoryOf("CLAY")->CurrentDurationInMilliseconds();
    Open(Page::WORKSHOP);
    SavePicture("workshop");
    EXPECT_FALSE(IsShown("Skill_GLASS"));
    EXPECT_THAT(StarsUnder("Skill_CLAY"), testing::ElementsAre("star_empty", "star_empty", "star_empty"))
        << "a skill not yet learned has no star";
    EXPECT_TRUE(IsShown("Skill_MUD/Upgrade/Badge"));

    Tap("Skill_CLAY/Upgrade");
    EXPECT_THAT(StarsUnder("WorkshopSkillUpgradeModal"),
                testing::ElementsAre("star_empty", "star_empty", "star_empty"));
    // Each level is worth half a star, so the first shows one half and the sixth fills all three.
    for (int level = 1; level <= 6; ++level) {
        Tap("WorkshopSkillUpgradeModal/Buy");
        Advance(1s);
        if (level == 1) {
            EXPECT_THAT(StarsUnder("Skill_CLAY"), testing::ElementsAre("half", "star_empty", "star_empty"));
            EXPECT_THAT(StarsUnder("WorkshopSkillUpgradeModal"),
                        testing::ElementsAre("half", "star_empty", "star_empty"));
            EXPECT_FALSE(IsShown("WorkshopSkillUpgradeModal/TooDear"));
            EXPECT_FALSE(IsShown("WorkshopSkillUpgradeModal/Crown"));
        }
        if (level == 5) {
            EXPECT_TRUE(IsShown("Skill_CLAY/Upgrade/Badge")) << "the points left are exactly the last level's price";
        }
        if (level == 3) {
            SavePicture("workshop-modal");
            // The speed bonus follows from the time saved and is cut to whole percents. At level
            // three the run is 15% shorter: 1 / 0.85 = 1.176, shown as +17%. The next level makes
            // it 20%: 1 / 0.8 = 1.25, a gain of 7.35 points, shown as +7%.
            EXPECT_THAT(ShownTexts(Find("WorkshopSkillUpgradeModal/Speed")), testing::IsSupersetOf({"+17%", "+7%"}));
            EXPECT_THAT(ShownTexts(Find("WorkshopSkillUpgradeModal/Time")), testing::IsSupersetOf({"15%", "20%"}));
            EXPECT_TRUE(IsShown("WorkshopSkillUpgradeModal/Time/Arrow"));
        }
    }
    SavePicture("workshop-modal-max");
    EXPECT_TRUE(IsShown("WorkshopSkillUpgradeModal/Mastered"));
    EXPECT_TRUE(IsShown("WorkshopSkillUpgradeModal/Crown"));
    EXPECT_THAT(ShownTexts(Find("WorkshopSkillUpgradeModal/Speed")), Contains(testing::StartsWith("+")).Times(1))
        << "the top level's bonus alone, no further gain";
    EXPECT_FALSE(IsShown("WorkshopSkillUpgradeModal/Buy"));
    EXPECT_FALSE(IsShown("WorkshopSkillUpgradeModal/TooDear"));
    EXPECT_THAT(StarsUnder("WorkshopSkillUpgradeModal"), testing::ElementsAre("star", "star", "star"));
    EXPECT_THAT(ShownTexts(Find("WorkshopSkillUpgradeModal/Time")), Contains("30%").Times(1))
        << "the top level has no next one";
    EXPECT_FALSE(IsShown("WorkshopSkillUpgradeModal/Time/Arrow"));
    EXPECT_EQ(TextOf("WorkshopSkillUpgradeModal/Points"), "0");
    EXPECT_NEAR(FactoryOf("CLAY")->CurrentDurationInMilliseconds(), fullRun * 0.7, 1);

    Tap("WorkshopSkillUpgradeModal/Close");
    Advance(1s);
    SavePicture("workshop-after");
    EXPECT_TRUE(IsShown("Skill_CLAY/Max"));
    // A run 30% shorter is 1 / 0.7 = 1.428 times as fast, cut to +42%.
    EXPECT_EQ(TextOf("Skill_CLAY/Bonus"), "+42%");
    EXPECT_THAT(StarsUnder("Skill_CLAY"), testing::ElementsAre("star", "star", "star"));
    EXPECT_FALSE(IsShown("Skill_MUD/Upgrade/Badge")) << "no points are left for its first level";
    // The upgrade button still opens the modal when the points are gone. Inside, the notice takes
    // the place of the buy button.
    Tap("Skill_MUD/Upgrade");
    Advance(1s);
    EXPECT_TRUE(IsShown("WorkshopSkillUpgradeModal/TooDear"));
    EXPECT_FALSE(IsShown("WorkshopSkillUpgradeModal/Buy"));
}

TEST_F(Progression, TheWorkshopIsUpgradedFromItsPageAndGrantsTheNextLevelsSkillPoints) {
    Launch("mid");
    SetBuildingLevel("WORKSHOP", 2);
    Restart();
    // Read only after the restart, so that the difference below measures what the upgrade grants
    // and nothing else.
    const int points = Resolve<AccountModel>().SkillPoints.Value();
    Open(Page::WORKSHOP);
    SavePicture("workshop-upgrade-offered");
    Tap("WorkshopPage/UpgradeBuilding");
    Advance(1s);
    SavePicture("workshop-upgrade");
    EXPECT_EQ(TextOf("UpgradeBuildingModal/NextLevel"), "3");
    EXPECT_EQ(TextOf("UpgradeBuildingModal/PerksGrid"), "5");

    Tap("UpgradeBuildingModal/Upgrade");
    Advance(2s);
    Sync();
    EXPECT_FALSE(IsShown("UpgradeBuildingModal"));
    EXPECT_EQ(Resolve<PlayerBaseModel>().GetBuilding(BuildingType::WORKSHOP)->Definition.Value()->Level, 3);
    // The five points that the modal announced must arrive both in the account model and on the
    // page.
    EXPECT_EQ(Resolve<AccountModel>().SkillPoints.Value(), points + 5);
    EXPECT_EQ(TextOf("WorkshopPage/SkillPoints"), std::to_string(points + 5));
    EXPECT_FALSE(IsShown("WorkshopPage/UpgradeBuilding")) << "the next level needs a higher account level";
}

TEST_F(Progression, AFailedPurchaseIsNotRepeatedAndLeavesTheButtonAlive) {
    Launch("mid");
    Open(Page::WORKSHOP);
    Tap("Skill_MUD/Upgrade");
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "upgradeWorkshopSkill");
    Tap("Buy");
    // Fifteen seconds leave time for a repeated request to show up in the count. A purchase sent
    // twice could be paid for twice, so a refused one must stay at a single request.
    Advance(15s);
    EXPECT_THAT(ShownTexts(), Contains("Failed to upgrade MUD skill"));
    EXPECT_EQ(Backend().CountRequests("upgradeWorkshopSkill"), 1);
    EXPECT_TRUE(Find("Buy").IsInteractable());
}

TEST_F(Progression, AClaimedProficiencyLevelIsCelebratedAndLowersTheInputs) {
    Launch("mid");
    // The cost before the claim, as the base for the last check of the inputs, which expects 0.98
    // of it.
    const double fullInput = FactoryOf("MUD")->EffectiveInputCost().at(0)->Amount.Value();
    Open(Page::PROFICIENCY);
    SavePicture("proficiency");
    // The researched resources come first, in the order that the account lists them, and the locked ones after.
    const auto rows = [&] {
        std::vector<std::string> names;
        for (const Node& row : Find("Proficiency_MUD").Parent().Children()) {
            // Cuts the prefix off by its length, so "Proficiency_MUD" gives "MUD". This holds only
            // while each sibling of the MUD row carries the same prefix.
            names.push_back(row.Name().substr(std::string_view("Proficiency_").size()));
        }
        return names;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"MUD", "CLAY", "SAND", "COPPER", "SEAWATER", "CERAMICS", "HEAT",
                                                "STONE", "GLASS", "ALGAE", "OXYGEN", "CEMENT", "LAVA", "STEEL", "STEAM",
                                                "SCREWS", "GAS", "FUEL", "OIL"}));
    auto& resources = Resolve<AccountModel>().Resources;
    const int stone = resources.FindIndex([](const auto& resource) { return resource->Id() == "STONE"; });
    // Brings STONE from its place behind HEAT to the front of the account's list. The opposite
    // move after the comparison restores the order for the rest of the test.
    resources.Move(stone, 0);
    Open(Page::HALVORA);
    Open(Page::PROFICIENCY);
    EXPECT_EQ(rows(), (std::vector<std::string>{"STONE", "MUD", "CLAY", "SAND", "COPPER", "SEAWATER", "CERAMICS",
                                                "HEAT", "GLASS", "ALGAE", "OXYGEN", "CEMENT", "LAVA", "STEEL", "STEAM",
                                                "SCREWS", "GAS", "FUEL", "OIL"}))
        << "the page follows the account's order when it opens again";
    resources.Move(0, stone);
    EXPECT_TRUE(IsShown("Proficiency_GLASS/Locked"));
    EXPECT_FALSE(IsShown("Proficiency_GLASS/Requirement"));
    EXPECT_FALSE(IsShown("Proficiency_MUD/Numeral"));
    // The requirement's bar is green while a level can be claimed (and lilac at the top).
    const auto barColour = [&] {
        return Find("Proficiency_MUD/Requirement").Children().at(0).Get("color").As<Color>().ToHexRgb();
    };
    EXPECT_EQ(barColour(), "5FC845");
    // Without a numeral beside it, the name stands in the middle.
    const Node name = Find("Proficiency_MUD").FindDescendant("Numeral").Parent().Children().at(0);
    EXPECT_TRUE(name.Get("centred").As<bool>());

    // The inputs listed are those of the factory's first level, whatever a later level takes.
    auto& secondLevel = Resolve<HalvoraConfigurationModel>().GetFactoryDefinition("MUD", Casing::Ignore)->Levels.at(1);
    // The extra input goes into the configuration before the modal opens, so a modal that read the
    // second level would list CLAY as well. The copy puts the configured list back once the
    // renderers have been counted.
    const ResourceList secondInputs = secondLevel.Input;
    secondLevel.Input.push_back(MakeResource("CLAY", 1));
    Tap("Proficiency_MUD/Claim");
    Advance(2s);
    SavePicture("proficiency-modal");
    EXPECT_EQ(Find("CurrentInputs").GetComponentsInChildren<InputResourceDiscountRenderer>().size(), 1);
    secondLevel.Input = secondInputs;
    EXPECT_EQ(TextOf("CurrentInputs"), "100%");
    EXPECT_EQ(TextOf("NextInputs"), "98%");
    EXPECT_THAT(ShownTexts(Find("ProficiencyInfoModal/Yield")), testing::IsSupersetOf({"100%", "2.04%"}))
        << "the same inputs give 100% now and 1 / 0.98 of it at the next level";
    EXPECT_FALSE(IsShown("ProficiencyInfoModal/NotYet"));
    EXPECT_FALSE(IsShown("ProficiencyInfoModal/Max"));
    EXPECT_EQ(Find("Leaderboard").GetComponentsInChildren<ProficiencyLeaderboardListElementView>().size(), 100);
    EXPECT_TRUE(IsShown("OwnRow"));

    // A finer discount keeps two decimals, in the next inputs and in the celebration of its claim.
    const auto mud = Resolve<ProficiencyModel>().GetById("MUD");
    const auto next = mud->NextLevel.Value();
    // Swaps in a next level that differs in its factor only. 0.98761 of the inputs reads as
    // 98.76%, and the celebration later shows the saving, 1 - 0.98761 = 0.01239, as 1.24%.
    mud->NextLevel.Set(std::make_shared<ProficiencyResourceModel::Level>(ProficiencyResourceModel::Level{
        .RequiredAmount = next->RequiredAmount, .InputDiscountFactor = 0.98761, .LevelIndex = next->LevelIndex}));
    Advance(100ms);
    EXPECT_EQ(TextOf("NextInputs"), "98.76%");

    const Button claim(Find("ProficiencyInfoModal/Claim"));
    // Two clicks with no time between them act as a double tap. The second must not send another
    // claim, which the request count confirms.
    claim.Click();
    claim.Click();
    Advance(2s);
    SavePicture("proficiency-claimed");
    EXPECT_EQ(Backend().CountRequests("claimProficiencyLevel"), 1);
    EXPECT_EQ(TextOf("ProficiencyLevelClaimedModal/Numeral"), "I");
    EXPECT_THAT(TextOf("ProficiencyLevelClaimedModal/Info"), testing::EndsWith(">1.24%"));
    // The factory's cost follows the 0.98 of the level really claimed, not the 0.98761 that was
    // put into the model for the display.
    EXPECT_DOUBLE_EQ(FactoryOf("MUD")->EffectiveInputCost().at(0)->Amount.Value(), fullInput * 0.98);

    Tap("Continue");
    Resolve<SignalBus>().Fire(VisitFriendSignal{.IsOpening = true});
    Advance(1s);
    EXPECT_FALSE(IsShown("ProficiencyInfoModal"));
    EXPECT_FALSE(IsShown("ProficiencyLevelClaimedModal")) << "Continue closes the celebration once it has opened";
    EXPECT_EQ(TextOf("Proficiency_MUD/Numeral"), "I");
    // This is the node found before the claim. Now that a numeral stands beside it, the name must
    // have given up the middle without the row being looked up again.
    EXPECT_FALSE(name.Get("centred").As<bool>());
}

TEST_F(Progression, TheLastProficiencyLevelShowsItsMaxState) {
    Launch("mid");
    // Collects enough MUD for all five levels, which are then claimed directly at the backend, one
    // mutation each, before the page opens.
    Collect("MUD", 100'000);
    for (int level = 1; level <= 5; ++level) {
        Backend().Query(R"(mutation { claimProficiencyLevel(symbol: "MUD") { __typename } })");
    }
    Open(Page::PROFICIENCY);
    EXPECT_EQ(TextOf("Proficiency_MUD/Required"), "MAX");
    EXPECT_EQ(Find("Proficiency_MUD/Requirement").Children().at(0).Get("color").As<Color>().ToHexRgb(), "B6A1EF")
        << "the top level's bar is lilac";
    EXPECT_EQ(Image(Find("Proficiency_MUD/Face")).GetSprite().Name(), "proficiency_5");
    // A proficiency without a current level, as of a resource configured with none, wears the first badge, with its
    // name in the middle and neither numeral nor requirement.
    const auto mud = Resolve<ProficiencyModel>().GetById("MUD");
    // Kept so that it can be put back, because the modal opened afterwards is checked in its top
    // state.
    const auto top = mud->CurrentLevel.Value();
    mud->CurrentLevel.Set(nullptr);
    Advance(100ms);
    EXPECT_EQ(Image(Find("Proficiency_MUD/Face")).GetSprite().Name(), "proficiency_0");
    EXPECT_FALSE(IsShown("Proficiency_MUD/Numeral"));
    EXPECT_TRUE(Find("Proficiency_MUD").FindDescendant("Numeral").Parent().Children().at(0).Get("centred").As<bool>());
    EXPECT_FALSE(IsShown("Proficiency_MUD/Requirement"));
    mud->CurrentLevel.Set(top);
    Advance(100ms);

    Tap("Proficiency_MUD/Details");
    Advance(2s);
    SavePicture("proficiency-modal-max");
    EXPECT_TRUE(IsShown("ProficiencyInfoModal/Max"));
    EXPECT_FALSE(IsShown("ProficiencyInfoModal/Claim"));
    EXPECT_FALSE(IsShown("ProficiencyInfoModal/NotYet"));
    EXPECT_FALSE(IsShown("NextInputs"));
    EXPECT_EQ(TextOf("OwnRow/Rank"), "1");
    // At the top level the inputs are discounted, so a plain 100% must not appear until the level
    // is taken away below.
    EXPECT_THAT(ShownTexts(Find("ProficiencyInfoModal/Yield")), testing::Not(Contains("100%")));
    // Without a current level the inputs give the whole output.
    mud->CurrentLevel.Set(nullptr);
    Advance(100ms);
    EXPECT_THAT(ShownTexts(Find("ProficiencyInfoModal/Yield")), Contains("100%"));
}

TEST_F(Progression, ARefusedProficiencyClaimTakesItsCelebrationBack) {
    Launch("mid");
    Open(Page::PROFICIENCY);
    Tap("Proficiency_MUD/Claim");
    ExpectLoggedError("A scripted fault");
    Backend().Fail(Sandbox::Fault::Refused, "claimProficiencyLevel", 4);
    Tap("ProficiencyInfoModal/Claim");
    // Gives the claim time to fail and the celebration time to go. What counts is the end state:
    // no celebration, an error message, and a level index that is still 0.
    Advance(15s);
    EXPECT_FALSE(IsShown("ProficiencyLevelClaimedModal"));
    EXPECT_THAT(ShownTexts(), Contains("Failed to claim proficiency level"));
    EXPECT_EQ(Resolve<ProficiencyModel>().GetById("MUD")->CurrentLevel.Value()->LevelIndex, 0);
}

TEST_F(Progression, TheSkillTreeHighlightsTheTappedPath) {
    Boot("SkillTreeScene");
    // The values stand for Earth, Clay, Sand and Fire, in that order. They are compared exactly,
    // so a fade still under way would fail: the final opacities must be in place when they are
    // read.
    const auto opacities = [&] {
        return std::array{Find("Earth").Opacity(), Find("Clay").Opacity(), Find("Sand").Opacity(),
                          Find("Fire").Opacity()};
    };
    WaitFor("Clay");
    Advance(1s);
    SavePicture("skill-tree");

    Tap("Clay");
    EXPECT_EQ(opacities(), (std::array{1.f, 1.f, 0.5f, 0.2f}));
    // Clay was tapped, yet Mud glows: the highlight covers the path and not just the button.
    EXPECT_EQ(Find("Mud").Get("material").As<std::string>(), "glow");

    Tap("Clay");
    EXPECT_EQ(opacities(), (std::array{1.f, 1.f, 1.f, 1.f}));

    Tap("Dynamite");
    SavePicture("skill-tree-path");
    // Clay falls to half opacity under Dynamite's selection, whereas its own selection showed it
    // at full.
    EXPECT_EQ(Find("Clay").Opacity(), 0.5f);
}

// Each resource's button selects its own path, a second tap clears it, and Reset clears any selection: a button whose
// action is misnamed logs an error and selects nothing.
TEST_F(Progression, EveryPathOfTheSkillTreeHasItsButtonAndResetClearsTheSelection) {
    Boot("SkillTreeScene");
    WaitFor("Dynamite");
    const auto selected = [&] {
        // Boost.Describe turns the selected enumerator into its name, or into "?" for a value that
        // has none. The names of the buttons below must therefore match the enumerators letter for
        // letter.
        return std::string(boost::describe::enum_to_string(*FindView<SkillTreeManager>()->SelectedSkillPath, "?"));
    };
    // The list is written out by hand, so a path added to the tree is tested only once its name is
    // added here.
    const char* const paths[] = {"Mud",      "Seawater", "Clay",       "Ceramics", "Algae",   "Heat",   "Sand",
                                 "Stone",    "Oxygen",   "Lava",       "Copper",   "Cement",  "Gas",    "Glass",
                                 "Steam",    "Steel",    "Acid",       "Fuel",     "Sulfur",  "Energy", "Screws",
                                 "Plastics", "Oil",      "Fiberglass", "Hydrogen", "Dynamite"};
    for (const char* path : paths) {
        Tap(path);
        EXPECT_EQ(selected(), path);
        EXPECT_EQ(Find(path).Get("material").As<std::string>(), "glow") << path;
        EXPECT_EQ(Find(path).Opacity(), 1.f) << path;
        // Besides checking the toggle, this tap leaves nothing selected, so that the next path
        // starts from the same state as the first.
        Tap(path);
        EXPECT_EQ(selected(), "None") << path;
    }

    // A raw resource belongs to no path: its button clears the selection, and so does Reset.
    for (const char* clear : {"Earth", "Reset"}) {
        Tap("Clay");
        // Asserted, because clearing proves nothing unless Clay was selected first. Its selection
        // dims Sand to 0.5, so Sand's return to 1 shows that the highlight goes together with the
        // selection.
        ASSERT_EQ(selected(), "Clay");
        Tap(clear);
        EXPECT_EQ(selected(), "None") << clear;
        EXPECT_EQ(Find("Sand").Opacity(), 1.f) << clear;
        EXPECT_EQ(Find("Earth").Get("material").As<std::string>(), "glow") << clear;
    }
    Tap("Reset");
    EXPECT_EQ(selected(), "None") << "Reset does not toggle";
}

} // namespace
} // namespace Trelk::Testing
