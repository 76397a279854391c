/*
 * Plays through the player's profile in a running game with a sandbox backend: the name and
 * picture, failed loads, linked services and trophies. The tests launch the game, act through
 * taps, typed text or changes to the backend's data, let game time pass, and then read the
 * interface, the client's models and the backend's counters. Changes to the backend's data are
 * made before a restart or before the profile opens, so that the client loads them afterwards.
 */
#include "app/signals/Signals.h"
#include "auth/clients/ProfileClient.h"
#include "auth/factories/AuthModals.h"
#include "auth/models/LiteProfileModel.h"
#include "engagement/views/badges/AchievementBadgeRenderer.h"
#include "platform/engine/Widgets.h"
#include "sandbox/core/Context.h"
#include "sandbox/players/Players.h"
#include "sandbox/wallets/AccountWallets.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"
#include "ui/views/dialogs/TooltipView.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using testing::HasSubstr;

class Profile : public Game {
protected:
    // Expects the HUD to be in reach, and returns once the picture choices are there, so that a
    // test may pick one straight away.
    void OpenEditor() {
        Tap("ProfileButton");
        Tap("ProfileModal/Edit");
        WaitFor("AvatarChoice");
    }

    Sprite HudPicture() { return Find("ProfileButton").GetComponentInChildren<Image>().GetSprite(); }
    bool CanApply() { return IsShown("EditProfileModal/Apply"); }
};

TEST_F(Profile, ANewNameAndPictureReachTheHudAndSurviveARestart) {
    Launch();
    Advance(Seconds(0.2));
    const Sprite defaultPicture = HudPicture();
    OpenEditor();

    Type("EditProfileModal/Name", "<b>Ada</b>");
    EXPECT_THAT(TextOf("Reason"), HasSubstr("letters"));
    EXPECT_FALSE(CanApply());
    // The choices count from 0, so this is the one whose stored address must contain "avatar_3."
    // after the restart.
    Tap(Find("Choices").ChildAt(3));
    SavePicture("profile-edit");
    Type("EditProfileModal/Name", "Ada of the Meadow");
    Tap("EditProfileModal/Apply");

    WaitFor("Promotion");
    Advance(Seconds(0.5));
    SavePicture("profile-guest");
    // Of the 17 characters typed, 15 arrive: "Ada of the Meadow" loses its last two. The formatted
    // name after the restart is these 15 with three dots added.
    EXPECT_EQ(TextOf("ProfileModal/Name"), "Ada of the Mead");
    EXPECT_NE(HudPicture(), defaultPicture);

    Restart();
    const auto& profile = Resolve<LiteProfileModel>();
    EXPECT_EQ(profile.FormattedDisplayName(), "Ada of the Mead...");
    EXPECT_THAT(profile.AvatarUrl.Value().value_or(""), HasSubstr("avatar_3."));

    OpenEditor();
    Tap(Find("Choices").ChildAt(0));
    Tap("EditProfileModal/Apply");
    WaitFor("Promotion");
    // The first choice means no picture at all, so the address has no value rather than an empty
    // one. The name was left alone in this second edit and must not be sent again.
    EXPECT_EQ(profile.AvatarUrl.Value(), std::nullopt);
    EXPECT_EQ(Backend().CountRequests("changeDisplayName"), 1);
}

TEST_F(Profile, OnlyTheVerdictOnTheTextInTheFieldIsShown) {
    Launch();
    // Renames the player at the backend, and the restart lets the client learn of it. From here on
    // "Ada" is the player's own name.
    Backend().Query(R"(mutation { changeDisplayName(displayName: "Ada") { uid } })");
    Restart();
    OpenEditor();
    const auto name = Find("EditProfileModal/Name").Require<InputField>();

    name.SetText("AmberBadger");
    Step();
    EXPECT_THAT(TextOf("Reason"), HasSubstr("taken"));
    // No step follows this change, so the player's own name must be accepted at once and the
    // "taken" verdict on the previous text must stop counting.
    name.SetText("Ada");
    EXPECT_TRUE(CanApply());

    // While the replies are held, a verdict on "!!!" can arrive only after the field says "Ada"
    // again. A view that showed whichever reply came last would put the reason for "!!!" under a
    // valid name.
    Backend().HoldReplies("isValidDisplayName");
    name.SetText("!!!");
    name.SetText("Ada");
    Step();
    Backend().ReleaseReplies();
    Advance(Seconds(0.2));
    EXPECT_TRUE(CanApply());
    EXPECT_FALSE(IsShown("Reason"));

    auto& profiles = Resolve<ProfileClient>();
    EXPECT_EQ(Await(profiles.ValidateUserName("Zebulon")).Reason, std::nullopt) << "no reason is not an empty one";
    EXPECT_THAT(Await(profiles.ValidateUserName("!!!")).Reason, testing::Optional(HasSubstr("letters")));
}

TEST_F(Profile, AProfileThatCannotBeLoadedClosesWithItsError) {
    AllowLoggedError("Unknown player");
    Launch("mid");
    // The id belongs to no player, so the load fails. Confirming the error must close the profile
    // along with it.
    Await(CreateProfileModal(Resolve<ModalFactory>(), "nobody"));

    WaitFor("ErrorModal");
    EXPECT_EQ(TextOf("ErrorModal/Body"), "Failed to load user profile");
    Tap("ErrorModal/Confirm");
    EXPECT_TRUE(AdvanceUntil([&] { return !IsShown("ProfileModal"); }));
}

// The own profile stays loading until its linked services have answered, and only then says that it has opened.
TEST_F(Profile, TheOwnProfileOpensWithItsLinkedServices) {
    Launch("mid");
    int opened = 0;
    // Declared after the counter and therefore destroyed before it, because the callback writes to
    // the counter by reference.
    const Lifetime watch;
    Resolve<SignalBus>().Subscribe<ProfileModalOpenedSignal>(watch, [&](const ProfileModalOpenedSignal&) { ++opened; });
    Backend().HoldReplies("GetWallets");
    Tap("ProfileButton");
    // Waits until a reply is really held. Otherwise the checks below could pass merely because
    // nothing had been asked yet.
    ASSERT_TRUE(AdvanceUntil([&] { return Backend().HeldReplies() > 0; }));
    Advance(Seconds(1));
    EXPECT_FALSE(IsShown("ProfileModal/Edit"));
    EXPECT_EQ(opened, 0);

    Backend().ReleaseReplies();
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("ProfileModal/Edit"); }));
    EXPECT_EQ(opened, 1);
}

TEST_F(Profile, TheOwnProfileShowsWhileItsLinkedServicesCannotBeRead) {
    AllowLoggedError("GraphQLException");
    Launch("mid");
    Backend().Fail(Sandbox::Fault::Refused, "GetWallets");
    Tap("ProfileButton");
    EXPECT_TRUE(AdvanceUntil([&] { return IsShown("ProfileModal/Edit"); }));
    // Shows that the refusal did reach the request, so the profile has opened in spite of it.
    EXPECT_EQ(Backend().FaultsDealt(), 1);
    // The trophies take the place of an offer to link, which needs the answer that failed.
    EXPECT_THAT(ShownTexts(), testing::Contains("No trophies yet."));
}

// A trophy on the own profile tells on a tap what it is, with its link where it has one; one without a description
// tells nothing. While no wallet is linked every trophy is greyed and offers to link one.
TEST_F(Profile, ATrophyTellsWhatItIsAndIsGreyedWhileNoWalletIsLinked) {
    Launch("mid");
    // A linked service lets the own profile show its trophies; the game then forgets the wallet's address.
    Backend().As(Uid(), [](const Sandbox::Context& player) {
        player.Own<Sandbox::AccountWallets>().Wallets.push_back(
            {.Address = "0x00000000000000000000000000000000000f5100", .Provider = "FSL"});
        player.Own<Sandbox::Profile>().Badges = {
            {.BadgeName = "first-light",
             .Url = "builtin://icons/points",
             .Description = "Lit the first lantern",
             .DisplayName = "First light",
             .InfoUrl = "https://badges.example/first-light"},
            {.BadgeName = "night-owl", .Url = "builtin://icons/points", .Description = "Up late", .DisplayName = "Owl"},
            {.BadgeName = "plain",
             .Url = "builtin://icons/points",
             .DisplayName = "Plain",
             .InfoUrl = "https://x.example"},
        };
    });
    auto& account = Resolve<AccountModel>();
    // Clears the address in the client's model only, and before the profile opens, while the
    // backend's account keeps its wallet.
    account.WalletAddress.Set("");
    Tap("ProfileButton");
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("ProfileModal/Badges"); }));
    Advance(Seconds(1));
    SavePicture("profile-trophies");
    const auto trophies = Find("ProfileModal/Badges").GetComponentsInChildren<AchievementBadgeRenderer>();
    ASSERT_EQ(trophies.size(), 3U);

    // Returns the text of the tooltip that a tap opens, or an empty string if none opens. It
    // closes the tooltip before returning, since one left open could be read as the answer to the
    // next tap.
    const auto tooltipAfterTap = [&](int index) -> std::string {
        Tap(trophies[index].GetNode());
        Advance(Seconds(0.5));
        const auto tip = FindView<TooltipView>();
        std::string text = tip ? tip->GetNode().GetComponentInChildren<Text>().GetText() : "";
        // Any tap closes the tooltip; this one lands on the modal's heading over the trophies.
        const Rect trophy = trophies[index].GetNode().ScreenRect();
        TapAt({trophy.Center().X, trophy.YMax() + 30});
        Advance(Seconds(0.5));
        return text;
    };
    // Name, break, description, break: that is the whole text for the second trophy, which has no
    // link. The first has one, which adds another break and the link itself. The third has a link
    // but no description, so its link alone opens nothing.
    EXPECT_EQ(tooltipAfterTap(0),
              "<b>First light</b><br>Lit the first lantern<br><br><link=https://badges.example/first-light>More about "
              "it</link>");
    EXPECT_EQ(tooltipAfterTap(1), "<b>Owl</b><br>Up late<br>");
    EXPECT_EQ(tooltipAfterTap(2), "") << "a trophy without a description opens no tooltip";

    const auto tint = [](const Ref<AchievementBadgeRenderer>& trophy) {
        return Image(trophy.GetNode().Find("Image")).GetColor().ToString();
    };
    for (const auto& trophy : trophies) {
        EXPECT_TRUE(trophy.GetNode().Find("Connect").IsActive());
        EXPECT_NE(tint(trophy), Color::White.ToString());
    }
    // The profile stays open and the same renderers are checked again, so they must follow the
    // address while on screen.
    account.WalletAddress.Set("0x00000000000000000000000000000000000f5100");
    Advance(Seconds(0.5));
    for (const auto& trophy : trophies) {
        EXPECT_FALSE(trophy.GetNode().Find("Connect").IsActive());
        EXPECT_EQ(tint(trophy), Color::White.ToString());
    }
}

} // namespace
} // namespace Trelk::Testing
