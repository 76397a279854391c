/*
 * Plays the on-screen controls of a launched game as a user would and checks what appears.
 * GoogleTest runs SetUp before each test, so a test starts from its own launch of "mid" and
 * inherits no balances or open dialogs from another. A test resolves live models, views or
 * factories, changes a value or taps a node, lets game time pass with Advance or Step, and then
 * reads the nodes. The waits are part of the checks: several assertions hold only during an
 * animation or only after it has ended.
 */
#include "platform/localisation/Texts.h"
#include "state/models/AccountModel.h"
#include "state/models/AvailableResourceModel.h"
#include "support/Game.h"
#include "town/views/CameraView.h"
#include "ui/factories/CommonModals.h"
#include "ui/factories/OffscreenIndicatorsFactory.h"
#include "ui/factories/ResourceFactory.h"
#include "ui/views/dialogs/TooltipView.h"
#include "ui/views/effects/CelebrationModalView.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/layout/OffScreenIndicatorView.h"
#include "ui/views/navigation/GameView.h"
#include "ui/views/resources/PlayerResourceBarView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class Hud : public Game {
protected:
    void SetUp() override { Launch("mid"); }

    AccountModel& Account() { return Resolve<AccountModel>(); }
    ModalFactory& Modals() { return Resolve<ModalFactory>(); }
    // An unknown symbol gives back the bar itself instead of failing, so a misspelt one makes
    // later lookups search the whole bar.
    Node RowOf(const std::string& symbol) { return Resolve<PlayerResourceBarView>().GetResourceTransform(symbol); }
    auto ShownRows() { return Find("ResourcesBar").GetComponentsInChildren<AccountResourceView>().size(); }
};

TEST_F(Hud, TheBarFollowsBalancesAndUnfolds) {
    Account().RequireResource("EARTH").Amount.Set(1234.5);
    Advance(0.5s);
    SavePicture("hud");
    EXPECT_EQ(Text(RowOf("EARTH").Find("Amount")).GetText(), "1.23k");
    EXPECT_EQ(Image(RowOf("EARTH").Find("Icon")).GetSprite().Name(), "earth");
    EXPECT_EQ(RowOf("COIN").Name(), "ZibCoinDisplay");
    EXPECT_EQ(RowOf("NO_SUCH_THING").Name(), "ResourcesBar");
    EXPECT_EQ(ShownRows(), 5);

    Tap("ToggleResources");
    Advance(0.3s);
    EXPECT_EQ(ShownRows(), Resolve<AvailableResourceModel>().Resources.Count());
    App().ResizeWindow(1280, 720);
    Advance(0.3s);
    SavePicture("hud-wide");
}

TEST_F(Hud, ANewLevelShowsWhenTheBarHasRunFull) {
    const int index = Account().LevelIndex.Value();
    const auto& levels = Resolve<GameBalancingModel>().Levels;
    const Slider bar(Find("ExperienceBar"));
    Advance(2s);

    // Halfway between two thresholds, two levels up. With thresholds of 300 and 500 this sets 400,
    // and the bar must end at (400 - 300) / (500 - 300) = 0.5. The level table needs an entry at
    // index + 3.
    Account().ExperiencePoints.Set((levels[index + 2]->Points + levels[index + 3]->Points) / 2);
    Step();
    // LevelIndex counts from zero and the label from one. One step after the change the label
    // still shows the old level; it moves on only once the bar is full.
    EXPECT_EQ(TextOf("CurrentLevel/StarBackground/Level"), std::to_string(index + 1));
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("LevelUpEffect"); }));
    EXPECT_EQ(bar.GetValue(), 1);
    EXPECT_EQ(TextOf("CurrentLevel/StarBackground/Level"), std::to_string(index + 3));
    Advance(0.6s);
    SavePicture("level-up");

    Advance(3s);
    EXPECT_NEAR(bar.GetValue(), 0.5, 0.01);
    EXPECT_FALSE(IsShown("LevelUpEffect"));
}

TEST_F(Hud, ABurstIsCappedAndCompletesOnceUnlessItIsRemoved) {
    auto& spawner = Resolve<UIElementSpawner>();
    int completions = 0;
    // Both bursts below share this config and so the same counter, which is why the expected count
    // stays at 1 after the second.
    const UIElementSpawnerConfig burst{
        Sprite("icons/earth"), {270, 400}, RowOf("EARTH"), [&] { ++completions; }, SpawnerSettings()};
    const Node canvas = Services().Resolve<Node>("modalCanvas");

    spawner.StartSpawn(120, burst);
    Advance(1s);
    SavePicture("burst");
    // 120 were requested but 50 exist. This counts all children of the canvas, so anything else
    // placed there would break it.
    EXPECT_EQ(canvas.ChildCount(), 50);
    Advance(4s);
    EXPECT_EQ(canvas.ChildCount(), 0);
    EXPECT_EQ(completions, 1);

    spawner.StartSpawn(5, burst);
    Advance(0.3s);
    spawner.RemoveSpawnedElements();
    // As long as the first burst was given in total, so a completion that was merely late would
    // still be caught.
    Advance(5s);
    EXPECT_EQ(canvas.ChildCount(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Hud, ACostChangesColourWhenItBecomesAffordable) {
    auto& mud = Account().RequireResource("MUD").Amount;
    // The cost starts ten above the balance: with 40 in stock it asks for 50. Raising the balance
    // to exactly 50 must already count as affordable.
    const auto cost =
        Resolve<ResourceFactory>().CreateReactiveResource(MakeResource("MUD", mud.Value() + 10), App().Root());
    const Text amount(cost.GetNode().Find("Amount"));
    const auto& styles = Resolve<StyleContainer>();

    EXPECT_EQ(amount.GetColor().ToString(), styles.ResourceDisabledStyle.TextColor.ToString());
    mud.Set(mud.Value() + 10);
    // No time passes after Set, so the colour has to change within that call.
    EXPECT_EQ(amount.GetColor().ToString(), styles.ResourceStyle.TextColor.ToString());
    EXPECT_THROW(cost->Initialize(MakeResource("MUD", 1)), std::logic_error);
}

TEST_F(Hud, ATooltipPointsAtItsControlFromInsideTheScreenUntilTheNextTap) {
    for (const auto& [path, above] : {std::pair("ToggleResources", false), std::pair("HalvoraButton", true)}) {
        const Rect target = Find(path).ScreenRect();
        const Node balloon =
            Await(CreateTooltip(Modals(), Find(path), "Everything that your town makes is counted here.")).GetNode();
        Advance(0.3s);
        SavePicture(std::string("tooltip-") + path);

        const Rect shown = balloon.ScreenRect();
        // Y grows upwards in these rectangles, so "above" means the balloon's lower edge is higher
        // than the control's upper edge.
        EXPECT_TRUE(above ? shown.Y > target.YMax() : shown.YMax() < target.Y) << path;
        EXPECT_TRUE(shown.X >= 0 && shown.XMax() <= Screen::Size().X) << path;
        // A balloon kept inside the screen may not be centred on its control, and the arrow offset
        // makes up the difference: centres at 200 and 60 need an offset of -140.
        EXPECT_NEAR(shown.Center().X + balloon.Get("arrowOffset").As<float>(), target.Center().X, 1);

        TapAt({270, 20});
        Advance(0.1s);
        EXPECT_FALSE(balloon);
    }
}

TEST_F(Hud, ACelebrationCannotBeClosedBeforeItHasBeenSeenAndThenClosesOnce) {
    const auto overlay =
        Template("ui/BoostSuccessfulOverlay").Instantiate<CelebrationModalView>(Services(), App().Persistent());
    const Button close(overlay.GetNode().Find("Close"));
    int earlier = 0;
    int closed = 0;
    // Must be registered before Initialize, because the test is about that call displacing an
    // existing handler.
    close.OnClick(Forever(), [&] { ++earlier; });
    overlay->Initialize([&] { ++closed; });

    Advance(0.5s);
    close.Click();
    EXPECT_EQ(earlier, 0) << "what the button did before the overlay took it is gone";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(overlay);

    Advance(1s);
    close.Click();
    // Clicked again with no time in between, so a second click before the overlay has gone must
    // not run the callback twice.
    close.Click();
    Advance(0.1s);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earlier, 0);
    EXPECT_FALSE(overlay);
}

TEST_F(Hud, AnEdgeArrowLeadsToItsTargetAndGoesWithIt) {
    auto& camera = Resolve<CameraView>().GetCamera();
    const WorldNode target(Template("ui/FlyingIcon").Instantiate(Services(), camera.WorldRoot()));
    // Far enough to the side to be out of view, which puts the indicator at the right edge of its
    // area.
    target.SetPosition(camera.Position() + Vector3{6, 0, 3});
    const Node arrow = Resolve<OffscreenIndicatorsFactory>()
                           .CreateOffscreenIndicator(target, Resolve<GameView>().OffscreenIndicatorParent())
                           .GetNode();
    Advance(0.1s);
    SavePicture("edge-arrow");
    const Node indicator = arrow.Find("Indicator");
    EXPECT_NEAR(indicator.ScreenPosition().X, arrow.ScreenRect().XMax(), 1);

    Tap(indicator);
    Advance(1.5s);
    // With the target reached only the indicator is switched off; the arrow node lives on until
    // the target is destroyed.
    EXPECT_FALSE(indicator.IsActive());
    target.Destroy();
    Advance(0.1s);
    EXPECT_FALSE(arrow);
}

TEST_F(Hud, PickingAResourceWritesItsSymbolAndCloses) {
    // Starts on a different symbol, so that CLAY can only come from the tap.
    const auto selected = std::make_shared<Property<std::string>>("EARTH");
    Await(CreateResourceSelection(Modals(), Resolve<AvailableResourceModel>().Resources.Items(), selected, false));
    Advance(0.4s);
    SavePicture("resource-selection");
    Tap("Choice_CLAY");
    Step();

    EXPECT_EQ(selected->Value(), "CLAY");
    EXPECT_FALSE(IsShown("ResourceSelectionModal"));
}

TEST_F(Hud, EveryCommonOverlayOpensAndCloses) {
    Texts::Select("de");
    // Each key serves as node name, path prefix for the Close button and picture name, so it must
    // match the overlay's root node. The map runs in alphabetical order, beginning with BankInfo.
    std::map<std::string, std::function<void()>> overlays{
        {"InstallTheAppModal", [&] { CreateInstallTheApp(Modals()); }},
        {"BoostSuccessfulOverlay", [&] { CreateBoostSuccessfulOverlay(Modals()); }},
        {"ResourceUnlockedModal", [&] { CreateResourceUnlockedModal(Modals(), "GLASS"); }},
        {"BankInfo", [&] { Modals().CreatePageInfoOverlay(Page::BANK); }},
    };
    for (const auto& [name, open] : overlays) {
        open();
        // Has to outlast the time during which a celebration ignores its Close button; a click
        // after half a second is still too early.
        Advance(1.6s);
        SavePicture(name);
        Tap(name + "/Close");
        Advance(3s);
        EXPECT_FALSE(IsShown(name));
    }

    CreateTextHint(Modals(), "Not enough power", 5);
    CreateKonfettiFlash(Modals());
    Advance(1s);
    SavePicture("hint");
    EXPECT_TRUE(IsShown("TextHint") && IsShown("KonfettiFlash"));
    // Nothing is tapped here: the hint and the confetti have to disappear by themselves.
    Advance(10s);
    EXPECT_FALSE(IsShown("TextHint") || IsShown("KonfettiFlash"));
}

} // namespace
} // namespace Trelk::Testing
