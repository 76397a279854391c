#include "platform/audio/Mixer.h"
#include "support/Game.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::ElementsAre;

using StartUp = Game;

TEST_F(StartUp, ANewPlayerIsSignedInAndReachesTheTown) {
    Boot();
    EXPECT_EQ(TextOf(WaitFor("LoadingCanvas/Version").Name()), "v1.0.0");
    Step();
    Step();
    SavePicture("loading");
    WaitForTown();
    SavePicture("town");

    EXPECT_THAT(App().GetScenes().LoadedNames(), ElementsAre("MainScene"));
    EXPECT_FALSE(IsShown("LoadingCanvas"));
    EXPECT_THAT(Resolve<Mixer>().Playing(), ElementsAre("music"));
    EXPECT_EQ(Tracked("game_ready").size(), 1);
}

} // namespace
} // namespace Trelk::Testing
