/*
 * Checks a loading bar, a wheel-scrolled list and get-or-create for components on a test stage.
 * The fixture binds Device before a test body runs, and a test binds what else it needs before it
 * shows its prefab. The two tests with motion step time with Advance before they read a settled
 * value.
 */
#include "app/models/SettingsModel.h"
#include "app/utils/SceneObjectExtensions.h"
#include "app/views/LoadingSceneCanvasView.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/Device.h"
#include "support/Stage.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class SceneObjects : public Stage {
protected:
    SceneObjects() { App().Project().Bind<Device>(); }
};

TEST_F(SceneObjects, TheLoadingBarFollowsTheLoadAndThenCreepsOn) {
    const auto canvas = Show("app/LoadingCanvas").Require<LoadingSceneCanvasView>();
    canvas->Show();
    const Slider bar(Find("LoadingBar"));
    // The shown values fit progress / 0.9 - 0.25, held between 0 and 0.75: 0.45 gives 0.5 - 0.25 =
    // 0.25, and 0.1 falls below zero and shows 0.
    for (const auto& [progress, shown] : {std::pair(0.1f, 0.f), {0.45f, 0.25f}, {0.9f, 0.75f}, {1.f, 0.75f}}) {
        canvas->OnLoadingProgress(progress);
        EXPECT_FLOAT_EQ(bar.GetValue(), shown);
    }
    // Half of the remaining 0.25 is covered in 7.5 s, so the bar is full at 15 s, just before the
    // next check at 15.5 s.
    Advance(7500ms);
    EXPECT_NEAR(bar.GetValue(), 0.875, 0.002);
    Advance(8s);
    EXPECT_FLOAT_EQ(bar.GetValue(), 1);
}

TEST_F(SceneObjects, TheWheelScrollsAListByTheSystemsSpeedTimesThePlayersFactor) {
    App().Project().Bind<SettingsModel>();
    App().Project().Resolve<Device>().OperatingSystem = "Mac OS X";
    const Node list = Show("Halvora/Kit/ScrollList");
    list.SetSize({540, 960});
    list.Set("contentHeight", 1100);
    App().Project().Resolve<SettingsModel>().ScrollSpeedFactor.Set(3);
    // One notch moves 90. A second would reach 180, but content of 1100 in a view of 960 can
    // scroll by 140 at most.
    for (const float reached : {90.f, 140.f}) {
        App().SendWheel({270, 480}, -1);
        Advance(500ms);
        EXPECT_FLOAT_EQ(list.Get("contentY").As<float>(), reached);
    }
}

TEST_F(SceneObjects, AComponentIsCreatedOnlyWhenThereIsNone) {
    App().Project().Bind<Mixer>();
    const Node canvas = Show("app/LoadingCanvas");
    const auto created = GetOrCreateComponent<AudioSource>(App().Project(), canvas, Inactive::Include);
    ASSERT_TRUE(created);
    EXPECT_EQ(GetOrCreateComponent<AudioSource>(App().Project(), canvas, Inactive::Include), created);
    EXPECT_EQ(GetFullPath(canvas.Find("Version")), "/LoadingCanvas(Clone)/Version");
}

} // namespace
} // namespace Trelk::Testing
