/*
 * Tests the helpers that gameplay bots use to read amounts and durations, find nodes, judge a
 * facility by its buttons, click and wait. The parsers are tested on plain text; the rest works on
 * probe scenes placed on a stage whose frames and time the test advances. Helpers that wait return
 * tasks, which make progress when a frame is stepped or time is advanced, so tests look at them
 * before and after such a step.
 */
#include "bots/utils/GameplayTestUtils.h"
#include "bots/utils/ProductionTestUtils.h"
#include "platform/time/Clock.h"
#include "support/Stage.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

// A suffix scales the number and what remains below one is cut off: "12.3k" is 12300 and "0.99" is
// 0. Commas and blanks between groups are skipped. Text that does not fit completely throws, such
// as the trailing plus in "999T+".
TEST(AmountText, ReadsGroupsPointsAndSuffixesRoundingDown) {
    const std::vector<std::pair<std::string_view, int64_t>> cases{
        {"999", 999},
        {"1,234", 1234},
        {"15k", 15000},
        {"3k", 3000},
        {"12.3k", 12300},
        {"0.99", 0},
        {"1.2M", 1'200'000},
        {"1.23k", 1230},
        {"4.5G", 4'500'000'000},
        {"2T", 2'000'000'000'000},
        {"1 000", 1000},
    };
    for (const auto& [text, amount] : cases) {
        EXPECT_EQ(GameplayTestUtils::ReadAmountText(text), amount) << text;
    }
    for (const std::string_view faulty : {"", "k", "1.2.3", "abc", "12x", "999T+", "-5"}) {
        EXPECT_THROW(GameplayTestUtils::ReadAmountText(faulty), std::invalid_argument) << faulty;
    }
}

// A piece is one whole number and one unit. Unlike the amounts above, malformed pieces count as 0
// and do not throw, so "1.5h" adds nothing.
TEST(DurationPieces, CountDaysHoursMinutesAndSeconds) {
    const std::vector<std::pair<std::string_view, int>> cases{
        {"1h", 3600}, {"20m", 1200}, {"45s", 45}, {"2d", 172800}, {"3x", 0}, {"", 0}, {"h", 0}, {"1.5h", 0}, {"ah", 0},
    };
    for (const auto& [piece, seconds] : cases) {
        EXPECT_EQ(ProductionTestUtils::Convert(piece), seconds) << piece;
    }
}

class TestUtilities : public Stage {
protected:
    TestUtilities() : Facility(Show("probes/Facility")) { Step(); }

    Node Child(std::string_view name) const { return TestsSceneObjectUtils::FindObjectInHierarchy(Facility, name); }
    void ShowRun(std::string_view left) {
        Child("MainButtonBaseCrafting").SetActive(true);
        Text(Child("Text (TMP)")).SetText(left);
    }

    Node Facility;
};

// "Level" exists twice: the direct child with "3" wins over the one with "7" below Deep, which is
// found by starting there or by giving a path. A failed lookup yields an empty node, and searching
// from an empty node is allowed.
TEST_F(TestUtilities, LookUpsPreferADirectChildAndFindInactiveOnes) {
    EXPECT_EQ(Text(Child("Level")).GetText(), "3");
    EXPECT_EQ(TestsSceneObjectUtils::FindObjectInHierarchy(Facility, Facility.Name()), Facility);
    EXPECT_EQ(Text(TestsSceneObjectUtils::FindObjectInHierarchy(Child("Deep"), "Level")).GetText(), "7");
    EXPECT_TRUE(Child("Text (TMP)"));
    EXPECT_TRUE(TestsSceneObjectUtils::FindObjectInHierarchy(Facility, "Holder/Deep/Level"));
    EXPECT_FALSE(Child("Nothing"));
    EXPECT_FALSE(TestsSceneObjectUtils::FindObjectInHierarchy(Node(), "Level"));
    EXPECT_EQ(TestsSceneObjectUtils::FindActiveObject("UpgradeArrows"), Node());
    EXPECT_EQ(TestsSceneObjectUtils::FindActiveObject("Holder"), Child("Holder"));
}

// With the probe as shown, the run button is hidden, which reads as complete with no time left.
// Showing it changes both answers.
TEST_F(TestUtilities, AFacilityIsReadByWhichOfItsButtonsShow) {
    EXPECT_FALSE(ProductionTestUtils::IsFacilityProductionReadyToStart(Facility));
    EXPECT_FALSE(ProductionTestUtils::IsFacilityProductionInProgress(Facility));
    EXPECT_TRUE(ProductionTestUtils::IsFacilityProductionComplete(Facility));
    EXPECT_EQ(ProductionTestUtils::GetFacilityProductionTime(Facility), 0);
    EXPECT_EQ(ProductionTestUtils::GetFacilityLevel(Facility), 3);

    // The pieces are added up: 1h 20m is 3600 + 1200 = 4800 seconds, and 2d 3h below is 172800 +
    // 10800 = 183600.
    ShowRun("1h 20m");
    EXPECT_TRUE(ProductionTestUtils::IsFacilityProductionInProgress(Facility));
    EXPECT_FALSE(ProductionTestUtils::IsFacilityProductionComplete(Facility));
    EXPECT_EQ(ProductionTestUtils::GetFacilityProductionTime(Facility), 4800);
    ShowRun("2d 3h");
    EXPECT_EQ(ProductionTestUtils::GetFacilityProductionTime(Facility), 183600);
    ShowRun("45s");
    EXPECT_EQ(ProductionTestUtils::GetFacilityProductionTime(Facility), 45);

    // A running button inside a hidden overlay does not count.
    Child("Holder").SetActive(false);
    // The button stays active itself and is hidden through its new parent alone, so the helper has
    // to consider the ancestors as well.
    Facility.Find("MainButtonBaseCrafting").SetParent(Child("Holder"));
    EXPECT_FALSE(ProductionTestUtils::IsFacilityProductionInProgress(Facility));
    EXPECT_FALSE(ProductionTestUtils::IsFacilityProductionInProgress(Node()));
    EXPECT_EQ(ProductionTestUtils::GetFacilityProductionTime(Node()), 0);
    Text(Child("Level")).SetText("three");
    EXPECT_THROW(ProductionTestUtils::GetFacilityLevel(Facility), std::invalid_argument);
}

TEST_F(TestUtilities, StoredAndRequiredAmountsAreReadAsTheOverlaysWriteThem) {
    const Node storage = Show("probes/Storage");
    Step();
    for (const auto& [shown, amount] : {std::pair("999", 999), std::pair("1,234", 1234), std::pair("12.3k", 12300)}) {
        Text(TestsSceneObjectUtils::FindObjectInHierarchy(storage, "Amount")).SetText(shown);
        Text(Child("Resources/Amount")).SetText(shown);
        EXPECT_EQ(GameplayTestUtils::GetStorageAmountToClaim(std::string_view("MUD")), amount) << shown;
        EXPECT_EQ(GameplayTestUtils::GetRequiredResourcesForFactory("Facility"), amount) << shown;
    }
}

// ClickButton presses even a hidden button, and does so at once: the count is 1 before any time
// passes. The task ends later, still open after 0.9 s and done after 1.1 s.
// TryStartFacilityProduction, in contrast, leaves a hidden button alone.
TEST_F(TestUtilities, AClickReachesADisabledButtonAndThenWaitsASecond) {
    const Node play = Child("MainButtonBasePlay");
    const auto click = GameplayTestUtils::ClickButton("test", play);
    EXPECT_EQ(Facility.Get("clicks").As<int>(), 1);
    Advance(0.9s);
    EXPECT_FALSE(click.IsCompleted());
    Advance(0.2s);
    EXPECT_TRUE(click.IsCompleted());

    // Hidden, the start button is not offered; shown, the facility driver taps it.
    Await(ProductionTestUtils::TryStartFacilityProduction(Facility));
    EXPECT_EQ(Facility.Get("clicks").As<int>(), 1);
    play.SetActive(true);
    Await(ProductionTestUtils::TryStartFacilityProduction(Facility));
    EXPECT_EQ(Facility.Get("clicks").As<int>(), 2);

    // Without a button there is only the wait.
    EXPECT_FALSE(GameplayTestUtils::ClickButton("nothing", Child("Holder")).IsCompleted());
}

// Even a condition that already holds takes one frame, so callers can rely on a frame having
// passed.
TEST_F(TestUtilities, AWaitEndsAFrameAfterItsConditionOrAfterItsTimeout) {
    const auto ready = GameplayTestUtils::WaitFor([] { return true; }, 10);
    EXPECT_FALSE(ready.IsCompleted());
    Step();
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(ready.Result());

    const double started = Frame::Time();
    const auto never = GameplayTestUtils::WaitFor([] { return false; }, 10);
    EXPECT_TRUE(AdvanceUntil([&] { return never.IsCompleted(); }));
    EXPECT_FALSE(never.Result());
    // The wait ends at the first frame past the limit, hence more than 10 seconds but with room
    // for the length of a frame.
    EXPECT_GT(Frame::Time() - started, 10);
    EXPECT_LT(Frame::Time() - started, 10.5);

    // The timeout is the device's time, not the game's: a long stall ends the wait at the next frame.
    const auto stalled = GameplayTestUtils::WaitFor([] { return false; }, 10);
    Clock::Advance(TimeSpan::FromSeconds(11));
    Step();
    ASSERT_TRUE(stalled.IsCompleted());
    EXPECT_FALSE(stalled.Result());

    // Ending the owner stops a wait where it stands.
    Lifetime owner;
    bool asked = false;
    const auto stopped = GameplayTestUtils::WaitFor([&] { return asked; }, 10, owner);
    owner.End();
    // The condition turns true after the owner has ended and before the next frame. The wait must
    // still be canceled and not succeed late.
    asked = true;
    Step();
    EXPECT_TRUE(stopped.IsCanceled());
}

} // namespace
} // namespace Trelk::Testing
