/*
 * Checks when an announcement modal opens, where its buttons lead and that it stays away once
 * read. The tests raise the player's experience directly on the sandbox server and then restart,
 * because the client takes up the new level when it loads. From there they advance game time past
 * the modal's delay, tap a button and look at the screen. A further restart shows whether the read
 * mark was kept.
 */
#include "sandbox/account/Account.h"
#include "sandbox/core/Context.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"
#include "town/views/CameraView.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class Announcements : public Game {
protected:
    // Writes the experience into the server's account only; the client learns of it at the next
    // Restart. Thirty points give level index 2, which is level 3.
    void ReachLevelThree() {
        Backend().As(Uid(),
                     [](const Sandbox::Context& player) { player.Own<Sandbox::Account>().ExperiencePoints = 30; });
    }
};

TEST_F(Announcements, AnAnnouncementOpensOnceAMomentAfterItsLevelAndNeverAgainOnceRead) {
    Launch();
    Resolve<AccountModel>().LevelIndex.SetAndForceNotify(1);
    Advance(4s);
    EXPECT_FALSE(IsShown("AnnouncementModal")) << "level 2 is below the announcement's level 3";
    ReachLevelThree();
    Restart();
    EXPECT_EQ(Resolve<AccountModel>().LevelIndex.Value(), 2);
    // The wait is bracketed: nothing after 2.5 seconds, the modal after 3.5.
    Advance(2500ms);
    EXPECT_FALSE(IsShown("AnnouncementModal")) << "it waits three seconds";
    Advance(1s);
    ASSERT_TRUE(IsShown("AnnouncementModal"));
    SavePicture("announcement");
    EXPECT_EQ(TextOf("AnnouncementModal/Title"), "The market square opens");
    EXPECT_FALSE(IsShown("AnnouncementModal/GoToEvent"));

    // The index is already 2, so a plain Set might not count as a change; forcing the notification
    // triggers the check again while the modal is open.
    Resolve<AccountModel>().LevelIndex.SetAndForceNotify(2);
    Advance(4s);
    EXPECT_EQ(App().Root().Find("ModalCanvas").ChildCount(), 1) << "a second trigger stacks no second modal";

    Tap("AnnouncementModal/OkButton");
    Advance(1s);
    EXPECT_FALSE(IsShown("AnnouncementModal"));
    Restart();
    Advance(5s);
    EXPECT_FALSE(IsShown("AnnouncementModal"));
}

TEST_F(Announcements, AnEventsNewsLeadsTheCameraToTheEventsPlot) {
    Launch();
    // Marks two other announcements as read beforehand, so that the one that opens after the
    // restart is the event's.
    for (const char* read : {"3", "2"}) {
        Backend().Query(fmt::format(R"(mutation {{ markAnnouncementRead(announcementId: "{}") }})", read));
    }
    Backend().As(Uid(), [](const Sandbox::Context& player) { player.Own<Sandbox::Account>().ExperiencePoints = 900; });
    Restart();
    Advance(4s);
    ASSERT_TRUE(IsShown("AnnouncementModal/GoToEvent"));
    SavePicture("announcement-event");
    // Remembered before the tap, to prove afterwards that the camera has moved.
    const Vector3 town = Resolve<CameraView>().GetCamera().Position();

    Tap("AnnouncementModal/GoToEvent");
    Advance(2s);
    SavePicture("announcement-event-plot");
    EXPECT_FALSE(IsShown("AnnouncementModal"));
    EXPECT_NE(Resolve<CameraView>().GetCamera().Position(), town);
    const Node eventBuilding = Find("MasterpieceEventBuilding");
    EXPECT_TRUE(Rect::FromCorners({0, 0}, Screen::Size()).Contains(eventBuilding.ScreenRect().Center()))
        << "the event's own buildings are on the screen";
    Restart();
    Advance(5s);
    EXPECT_FALSE(IsShown("AnnouncementModal"));
}

TEST_F(Announcements, AFailedReadStillClosesTheModal) {
    Launch();
    ReachLevelThree();
    Restart();
    Advance(4s);
    ASSERT_TRUE(IsShown("AnnouncementModal"));
    ExpectLoggedError("A scripted fault");
    // The fault is armed after the modal is open and hits the request that the OK button sends.
    Backend().Fail(Sandbox::Fault::Refused, "markAnnouncementRead");
    Tap("AnnouncementModal/OkButton");
    Advance(2s);
    EXPECT_FALSE(IsShown("AnnouncementModal"));
}

} // namespace
} // namespace Trelk::Testing
