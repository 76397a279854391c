/*
 * Moves the camera of a scene of its own by drag, wheel and screen size, and reads the outcome
 * from the lens and the view's velocity. SetUp waits until the view exists, because the accessors
 * dereference it without asking.
 */
#include "bots/views/CameraTestView.h"
#include "platform/world/Camera.h"
#include "support/Game.h"
#include "town/utils/CameraExtensions.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class CameraTestScene : public Game {
protected:
    void SetUp() override {
        Boot("CameraTestScene");
        ASSERT_TRUE(AdvanceUntil([this] { return FindView<CameraTestView>().Exists(); }));
        Advance(0.5s);
    }

    CameraTestView& View() { return *FindView<CameraTestView>(); }
    Camera& Lens() { return View().GetCamera(); }
};

TEST_F(CameraTestScene, ADragPansAndGlidesOnWithinTheBounds) {
    SavePicture("camera-test");
    const Vector3 start = Lens().Position();
    const Vector2 middle = Screen::Size() / 2;

    // Less than a tenth of a unit is no drag.
    Drag(middle, middle + Vector2{5, 0}, 0.1s);
    EXPECT_EQ(Lens().Position().X, start.X);

    Drag(middle, middle + Vector2{-200, 0}, 0.1s);
    const float moved = Lens().Position().X - start.X;
    EXPECT_GT(moved, 1);
    const Vector3 velocity = View().Velocity();
    ASSERT_GT(velocity.SqrMagnitude(), 0);
    Step();
    // Each frame keeps (1 - drag) of the speed, divided by the frames that the smoothed frame time stands for.
    const float kept = 0.9f / std::max(Frame::SmoothDeltaTime() * 60, 1.0f);
    EXPECT_NEAR(View().Velocity().X, velocity.X * kept, std::abs(velocity.X) * 0.02);
    Advance(2s);
    EXPECT_GT(Lens().Position().X - start.X, moved);

    // However far it is flung, the view stays on the ground of the bounds.
    for (int fling = 0; fling < 6; ++fling) {
        // Each fling drags leftwards, which moves the view right, towards the edge checked below.
        Drag(middle + Vector2{250, 0}, middle - Vector2{250, 0}, 0.05s);
    }
    Advance(3s);
    SavePicture("camera-test-edge");
    const auto corners = CameraExtensions::GetProjectionCorners(Lens(), Lens().Position());
    // The extra 0.01 leaves room for rounding.
    EXPECT_LE(corners.TopRight.X, 7.01f);
    EXPECT_LE(corners.BottomRight.X, 7.01f);
}

TEST_F(CameraTestScene, TheWheelZoomsBetweenTheLimitsAndTheUiScaleFollows) {
    const Vector2 middle = Screen::Size() / 2;
    // Far more notches than needed, so the exact 3 shows a limit and not a chance stop.
    for (int notch = 0; notch < 40; ++notch) {
        App().SendWheel(middle, 3);
        Step();
    }
    Advance(1s);
    EXPECT_EQ(Lens().OrthographicSize(), 3);
    EXPECT_FLOAT_EQ(View().GetCraftMapUISize(), 1.2f);
    for (int notch = 0; notch < 80; ++notch) {
        App().SendWheel(middle, -3);
        Step();
    }
    Advance(1s);
    EXPECT_EQ(Lens().OrthographicSize(), 9);
    EXPECT_FLOAT_EQ(View().GetCraftMapUISize(), 0.6f);
}

TEST_F(CameraTestScene, AWideScreenSeesLessSoThatTheBoundsStillFit) {
    Lens().SetOrthographicSize(6);
    View().SetCameraBounds({{}, {14, 0, 16}});
    for (const auto& [screen, size] :
         {std::pair{Vector2{2000, 1000}, 6.0f}, {Vector2{3000, 1000}, 4.0f}, {Vector2{540, 960}, 6.0f}}) {
        View().HandleScreenSizeChanged(screen);
        EXPECT_FLOAT_EQ(Lens().OrthographicSize(), size) << screen.X;
    }
}

} // namespace
} // namespace Trelk::Testing
