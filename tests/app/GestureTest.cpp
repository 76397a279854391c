/*
 * Pins down how touches, mouse, wheel and arrow keys turn into taps, swipes and pinches. The first
 * two tests feed a fake touch input by hand and read its answers directly. The last one sends real
 * input events through the stage and records what the shared input reports at each update, so it
 * also checks the order of the gestures.
 */
#include "app/utils/TrelkTouchInput.h"
#include "platform/async/Frame.h"
#include "platform/time/Clock.h"
#include "support/Stage.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using Swipe = ITrelkInput::SwipeDirection;

using Gestures = Stage;

TEST_F(Gestures, TimeAndTravelTellATapFromASwipe) {
    struct Case {
        std::chrono::milliseconds Held;
        Vector2 Travel;
        bool IsTap;
        Swipe Direction;
    };
    // The cases sit on the edges of the 150 and 100 given to the input. A hold of 150 ms still
    // swipes and 151 ms does not. A travel of exactly 100 counts as both tap and swipe, while the
    // steep diagonal, about 200 long, is neither.
    for (const Case& gesture : {Case{100ms, {40, 0}, true, Swipe::None},
                                {200ms, {40, 0}, false, Swipe::None},
                                {150ms, {-120, 0}, false, Swipe::Left},
                                {151ms, {-120, 0}, false, Swipe::None},
                                {100ms, {100, 0}, true, Swipe::Right},
                                {100ms, {100, 173}, false, Swipe::None}}) {
        TrelkFakeTouchInput input(150, 100);
        bool tapped = false;
        input.OnTap.Subscribe(Forever(), [&] { tapped = true; });
        // The finger starts at the origin, so the travel can be passed as its next position.
        input.AddTouch({}, 0);
        input.Update();
        Clock::Advance(gesture.Held);
        input.UpdateTouchPosition(gesture.Travel, 0);
        input.RemoveTouch(0);
        input.Update();

        SCOPED_TRACE(fmt::format("{} ms, {}", gesture.Held.count(), gesture.Travel));
        EXPECT_EQ(tapped, gesture.IsTap);
        EXPECT_EQ(input.GetSwipe(), gesture.Direction);
        // Reading a swipe uses it up, so the second read finds none.
        EXPECT_EQ(input.GetSwipe(), Swipe::None);
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

TEST_F(Gestures, TwoFingersPinchAndDoNotTap) {
    TrelkFakeTouchInput input(150, 100);
    input.AddTouch({0, 0}, 0);
    input.AddTouch({30, 40}, 1);
    EXPECT_TRUE(input.HasStartedPinchZoom());
    // The magnitude is the distance between the fingers: offsets of 30 and 40 give 50.
    EXPECT_FLOAT_EQ(input.GetPinchMagnitude(), 50);
    EXPECT_FALSE(input.HasStartedTapping());
    // With two fingers down there is no tap position to give, and asking for one is an error.
    EXPECT_THROW(input.TapPosition(), std::logic_error);
}

TEST_F(Gestures, TheMouseTapsAndSwipesTheWheelPinchesAndArrowsSwipe) {
    std::vector<std::string> seen;
    TrelkInput::OnTap().Subscribe(Forever(), [&] { seen.emplace_back("tap"); });
    EveryUpdate(Forever(), [&] {
        TrelkInput::Update();
        // A swipe is looked at first, so an update that has one records nothing about pinching.
        if (const Swipe swipe = TrelkInput::GetSwipe(); swipe != Swipe::None) {
            seen.emplace_back(swipe == Swipe::Left ? "left" : "right");
        } else if (TrelkInput::HasStartedPinchZoom()) {
            seen.emplace_back(TrelkInput::GetPinchMagnitude() > 0 ? "spread" : "pinch");
        } else if (TrelkInput::HasFinishedPinchZooming()) {
            seen.emplace_back("let go");
        }
    });
    TapAt({200, 400});
    // A travel of 120 in 100 ms is a swipe to the right and must not add a second tap.
    Drag({200, 400}, {320, 400}, 100ms);
    // The right arrow acts like a finger moving left, hence "left" in the expected list.
    Press(Key::RightArrow);
    App().SendWheel({200, 400}, 1);
    // The wheel has no release of its own, so time must pass before its pinch ends with "let go".
    Advance(2s);

    EXPECT_THAT(seen, testing::ElementsAre("tap", "right", "left", "spread", "let go"));
}

} // namespace
} // namespace Trelk::Testing
