/*
 * Drives the launched game from page to page and through stacked modals, then checks which pages
 * are drawn, how far the clouds cover the view and whether the camera may pan. Go only sets the
 * current page; the change itself plays out over the following frames, so the tests let time pass
 * before they read its result. ShownPages, CloudCover and CanPan read that result from the live
 * scene. Every test starts from the "mid" account that SetUp launches.
 */
#include "app/signals/Signals.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "support/Game.h"
#include "town/views/CameraView.h"
#include "ui/factories/CommonModals.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/GameView.h"
#include "ui/views/navigation/PageView.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::ElementsAre;

class Navigation : public Game {
protected:
    void SetUp() override { Launch("mid"); }

    /// The masterpiece map shows the masterpiece of the building last tapped.
    void Go(Page page) {
        // No building is tapped here, so the signal stands in for the tap and picks the first
        // masterpiece. It goes out before the page is set, so the choice is already made when the
        // change begins.
        if (page == Page::MASTERPIECE_MAP) {
            Resolve<SignalBus>().Fire(
                MasterpieceBuildingClickSignal{Resolve<MasterpieceCollectionModel>().Masterpieces().at(0)});
        }
        Resolve<PageModel>().CurrentPage.Set(page);
    }
    bool CanPan() { return Resolve<CameraView>().PanEnabled; }
    float CloudCover() { return Find("Clouds").Get("cover").As<float>(); }

    // Leaves out a page that is kept but not drawn. A single expected element therefore also
    // proves that no second page shows beside it.
    std::vector<Page> ShownPages() {
        std::vector<Page> pages;
        for (const auto& view : App().Root().GetComponentsInChildren<PageView>()) {
            if (view->GetNode().IsDrawn()) {
                pages.push_back(view->GetPage());
            }
        }
        return pages;
    }

    Task<Ref<ConfirmationModalView>> Ask(std::string header, std::function<void()> onOk = [] {}) {
        return CreateConfirmation(Resolve<ModalFactory>(), std::move(header),
                                  {.bodyText = "Your town stays on this device.", .okCallback = std::move(onOk)});
    }
};

TEST_F(Navigation, AMapIsReachedThroughTheCloudsAndAFeaturePageAtOnce) {
    Go(Page::MASTERPIECE_MAP);
    // Lands in the middle of the change: the clouds are coming in, panning is already off, and the
    // old page is still the one drawn.
    Advance(0.3s);
    SavePicture("clouds");
    EXPECT_GT(CloudCover(), 0);
    EXPECT_FALSE(CanPan());
    EXPECT_THAT(ShownPages(), ElementsAre(Page::HALVORA));
    Advance(3s);
    EXPECT_THAT(ShownPages(), ElementsAre(Page::MASTERPIECE_MAP));
    EXPECT_EQ(CloudCover(), 0);

    Resolve<PageModel>().Return();
    Advance(3s);
    EXPECT_THAT(ShownPages(), ElementsAre(Page::HALVORA));

    Go(Page::RESEARCH);
    // A feature page has no clouds to wait for, so half a second is enough where the map was given
    // three.
    Advance(0.5s);
    SavePicture("page");
    EXPECT_THAT(ShownPages(), ElementsAre(Page::RESEARCH));
    EXPECT_FALSE(CanPan());
    Tap("FeatureBottomNav/BackButton");
    Advance(0.5s);
    EXPECT_THAT(ShownPages(), ElementsAre(Page::HALVORA));
    EXPECT_TRUE(IsShown("WorldBottomNav"));
    EXPECT_TRUE(CanPan());
}

TEST_F(Navigation, OneLongFrameAfterTheNewMapIsShownStillOpensTheClouds) {
    Go(Page::MASTERPIECE_MAP);
    // Stops as soon as the new map is drawn, while the clouds still cover it, so the stall below
    // falls into their opening.
    ASSERT_TRUE(AdvanceUntil([this] { return ShownPages() == std::vector{Page::MASTERPIECE_MAP}; }));
    EXPECT_GT(CloudCover(), 0);
    // A stall longer than the whole zoom, as when the device wakes up.
    Step(2s);
    Step(2s);
    Advance(1s);
    EXPECT_EQ(CloudCover(), 0);
    EXPECT_TRUE(CanPan());
}

TEST_F(Navigation, AFeaturePageIsMadeAtItsFirstVisitAndKeptForTheNext) {
    // Includes inactive views, unlike ShownPages, and so tells a page that was never made from one
    // that is merely hidden.
    const auto made = [this](Page page) {
        std::vector<Node> views;
        for (const auto& view : App().Root().GetComponentsInChildren<PageView>(Inactive::Include)) {
            if (view->GetPage() == page) {
                views.push_back(view.GetNode());
            }
        }
        return views;
    };
    EXPECT_THAT(made(Page::SHOP), testing::IsEmpty());
    Go(Page::SHOP);
    Advance(0.5s);
    const auto first = made(Page::SHOP);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.at(0).Name(), "ShopPage");
    EXPECT_THAT(ShownPages(), ElementsAre(Page::SHOP));

    Resolve<PageModel>().GoHome();
    Advance(0.5s);
    EXPECT_THAT(ShownPages(), ElementsAre(Page::HALVORA));
    Go(Page::SHOP);
    Advance(0.5s);
    // Compares with the node of the first visit: a page made anew, or a second copy beside the old
    // one, would fail here.
    EXPECT_THAT(made(Page::SHOP), ElementsAre(first.at(0)));
    EXPECT_THAT(ShownPages(), ElementsAre(Page::SHOP));
}

TEST_F(Navigation, QuickChangesRunInTheirOrder) {
    // No frame passes between these calls, so the current page is already WORKSHOP when the first
    // change has yet to play. The two earlier changes must still be carried out.
    for (const Page page : {Page::MASTERPIECE_MAP, Page::HALVORA, Page::WORKSHOP}) {
        Go(page);
    }
    std::vector<Page> seen{Page::HALVORA};
    // The condition also records: it adds a page only when it differs from the last one seen, so a
    // page drawn for many frames counts once. It also checks on each call that exactly one page is
    // drawn.
    ASSERT_TRUE(AdvanceUntil([&] {
        const auto shown = ShownPages();
        EXPECT_EQ(shown.size(), 1);
        if (shown.at(0) != seen.back()) {
            seen.push_back(shown.at(0));
        }
        return seen.back() == Page::WORKSHOP;
    }));
    EXPECT_THAT(seen, ElementsAre(Page::HALVORA, Page::MASTERPIECE_MAP, Page::HALVORA, Page::WORKSHOP));
}

TEST_F(Navigation, AFailedChangeLeavesThePlayerAWayOn) {
    ExpectLoggedError("Page not found BLUEPRINT");
    Go(Page::BLUEPRINT);
    Advance(0.2s);
    EXPECT_THAT(ShownPages(), ElementsAre(Page::HALVORA));
    EXPECT_TRUE(IsShown("WorldBottomNav"));

    // A later change must still go through, so the failed one may not block those that follow.
    Go(Page::RESEARCH);
    Advance(0.5s);
    EXPECT_THAT(ShownPages(), ElementsAre(Page::RESEARCH));
}

TEST_F(Navigation, AFaultBehindTheCloudsOpensThemAgain) {
    ExpectLoggedError("does not exist");
    Go(Page::MASTERPIECE_MAP);
    // The page is destroyed after the change is requested but before time advances, so the change
    // meets the fault while it is under way.
    Find("GameView").FindDescendant("MasterpieceMapPage").Destroy();
    Advance(3s);

    EXPECT_THAT(ShownPages(), ElementsAre(Page::HALVORA));
    EXPECT_EQ(CloudCover(), 0);
    EXPECT_TRUE(IsShown("WorldBottomNav"));
    EXPECT_TRUE(CanPan());
}

TEST_F(Navigation, AStackedModalHidesTheOneBelowAndTheMapWaitsForTheLast) {
    const Node lower = Await(Ask("Lower")).GetNode();
    Advance(0.4s);
    SavePicture("confirmation");
    // The callback throws when OK is tapped. The modal must close all the same and give way to the
    // one below.
    const Node upper = Await(Ask("Upper", [] { throw std::runtime_error("The answer failed"); })).GetNode();
    EXPECT_FALSE(lower.IsActive());

    ExpectLoggedError("The answer failed");
    Tap("OkButton");
    Advance(0.4s);
    // A node handle turns false once its node is destroyed, whereas the hidden lower modal was
    // only inactive.
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower.IsActive());
    EXPECT_FALSE(CanPan());

    // A modal that cannot be created must leave the stack as it was, with the lower modal still
    // active.
    EXPECT_THROW(Await(Resolve<ModalFactory>().CreateModalOnStack<GameView>(Template("ui/Missing"))), TemplateError);
    EXPECT_TRUE(lower.IsActive());

    Tap("CancelButton");
    Advance(0.4s);
    EXPECT_TRUE(CanPan());
}

TEST_F(Navigation, ClosingAllModalsSparesThoseThatAreNotStacked) {
    const Node first = Await(Ask("First")).GetNode();
    const Node second = Await(Ask("Second")).GetNode();
    Await(CreateNotification(Resolve<ModalFactory>(), "Welcome back", "Your zibs have kept the kilns warm."));
    Resolve<ModalFactory>().CloseAllModals();
    Advance(0.4s);
    SavePicture("notification");

    EXPECT_FALSE(first || second);
    EXPECT_EQ(TextOf("NotificationModal/OkButton"), "Close");
    // The one modal left is the notification, which the call to close all modals did not touch.
    EXPECT_EQ(Resolve<GameView>().OpenModalCount(), 1);
}

TEST_F(Navigation, AnInfoOverlayIgnoresTapsForASecond) {
    EXPECT_FALSE(IsShown("PageInfoButton"));
    Go(Page::RESEARCH);
    Tap("PageInfoButton");
    const Node overlay = WaitFor("ResearchInfo");
    // Taps as soon as the overlay appears. The same tap 1.5 s later closes it, so only the timing
    // makes the difference.
    TapAt({270, 60});
    Advance(1.5s);
    SavePicture("info");
    EXPECT_TRUE(overlay);

    TapAt({270, 60});
    Step();
    EXPECT_FALSE(overlay);
}

} // namespace
} // namespace Trelk::Testing
