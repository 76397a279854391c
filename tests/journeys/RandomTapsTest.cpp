#include "app/controllers/SceneController.h"
#include "auth/controllers/AuthController.h"
#include "auth/factories/AuthModals.h"
#include "platform/text/Enum.h"
#include "support/Environment.h"
#include "support/Game.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/GameView.h"

#include <random>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

constexpr auto Email = "tapper@example.com";

/// What a player taps to leave a screen, from the most to the least certain; an outside wallet's request is
/// left by refusing it.
constexpr std::array WaysOut{"Close",  "Confirm",       "OkButton",  "CancelButton", "Cancel", "Back",
                             "Reject", "BackToOptions", "BackToMap", "Later",        "NotYet", "NotReally"};

/// A modal, or anything else that covers the screen until it leaves.
class Overlay : public Widget<Overlay> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node) { return node.Has("leaveTime"); }
};

/// A player who taps anything: the controls on the screen, and now and then anywhere, drags, types, signs out, or
/// has the game reloaded under them. After each stretch they find their way back to the town by the screens' own
/// ways out.
class RandomTaps : public Game {
protected:
    void SetUp() override {
        Launch("mid");
        ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Smart wallet linked to server") == 2; }));
        // Saved under an address, the town can be signed into again after a sign-out.
        Await(CreateLinkWalletModal(Resolve<ModalFactory>(), [](const std::string&) {}));
        SubmitEmail();
        ASSERT_TRUE(AdvanceUntil([this] { return !IsShown("ConnectModal"); }));
    }

    /// One thing that a player may do, and the pause after it.
    void Act() {
        const int roll = Roll(0, 999);
        if (roll < 1) {
            Count("sign-out");
            Resolve<AuthController>().Logout();
        } else if (roll < 2) {
            Count("restart");
            Boot();
        } else if (roll < 3) {
            Count("reload");
            Resolve<SceneController>().ReloadScene();
        } else if (roll < 80) {
            Count("tap anywhere");
            TapAt(Anywhere());
        } else if (roll < 110) {
            Count("drag");
            Drag(Anywhere(), Anywhere(), Seconds(Roll(1, 8) * 0.05));
        } else if (const auto field = FocusedField(); field && roll < 160) {
            Count("typing");
            App().SendText(Typed());
        } else if (const auto control = AControl()) {
            Count("tap a control");
            TapAt(control.ScreenRect().Center());
        }
        Pause();
        Note();
    }

    /// Taps the screens' ways out, as a player who wants the town would; raises with what the screen reads when
    /// nothing leads there.
    void LeaveToTown() {
        for (int attempt = 0; attempt < 60; ++attempt) {
            const Node overlay = TopOverlay();
            if (const Node wayOut = overlay ? WayOut(overlay) : Node()) {
                TapAt(wayOut.ScreenRect().Center());
            } else if (overlay) {
                Guess(overlay);
            } else if (IsSignInShown()) {
                SignInAgain();
            } else if (!IsInTown()) {
                // A loading screen has no way out but time.
                std::ignore = AdvanceUntil([this] { return IsInTown() || TopOverlay() || IsSignInShown(); });
            } else if (IsSettled()) {
                return;
            } else if (Resolve<PageModel>().CurrentPage.Value() != PageModel::HomePage && IsShown("HalvoraButton")) {
                Tap("HalvoraButton");
            } else if (const Node pageWayOut = WayOut(App().Root())) {
                TapAt(pageWayOut.ScreenRect().Center());
            } else {
                Guess(App().Root());
            }
            Advance(1s);
        }
        const auto game = FindView<GameView>();
        const Node overlay = TopOverlay();
        throw std::runtime_error(fmt::format(
            "No way back to the town (scenes: {}, page: {}, modals: {}, on top: {}). The screen reads: {}",
            fmt::join(App().GetScenes().LoadedNames(), ", "),
            IsInTown() ? EnumName(Resolve<PageModel>().CurrentPage.Value()) : "none",
            game ? game->OpenModalCount() : -1, overlay ? overlay.Name() : "nothing", fmt::join(ShownTexts(), " | ")));
    }

    int Roll(int from, int to) { return std::uniform_int_distribution(from, to)(_random); }
    void Count(const std::string& what) { ++Counts[what]; }

    std::map<std::string, int> Counts;
    std::set<std::string> Guesses;
    /// The pages and the modals that the taps have led to.
    std::set<std::string> Seen;

private:
    void Note() {
        if (IsInTown()) {
            Seen.insert(EnumName(Resolve<PageModel>().CurrentPage.Value()));
        }
        if (const Node canvas = TryFind("ModalCanvas")) {
            for (const Node& modal : canvas.Children()) {
                if (modal.IsActive()) {
                    Seen.insert(modal.Name());
                }
            }
        }
    }

    /// The town, with nothing over it.
    bool IsSettled() {
        const auto game = FindView<GameView>();
        return IsInTown() && game && game->OpenModalCount() == 0 &&
               Resolve<PageModel>().CurrentPage.Value() == PageModel::HomePage;
    }

    void SubmitEmail() {
        if (IsShown("Email/Open")) {
            Tap("Email/Open");
        }
        Type("Email/Input", Email);
        Tap("Email/Submit");
        WaitFor("InboxCode");
        Type("Code", TextOf("InboxCode"));
    }

    /// The login scene alone, with nothing over it.
    bool IsSignInShown() {
        return App().GetScenes().LoadedNames() == std::vector<std::string>{GameScene::LoginScene} &&
               !Resolve<SceneController>().IsLoading() && IsShown("StartNewGame");
    }

    /// A screen with no way out that a player would know still lets them choose something.
    void Guess(const Node& within) {
        Count("left by a guess");
        Guesses.insert(fmt::format("{}", fmt::join(ShownTexts(within), " | ")).substr(0, 200));
        const auto controls = Tappable(within.GetComponentsInChildren<Button>());
        TapAt(controls.empty() ? Anywhere()
                               : controls[Roll(0, static_cast<int>(controls.size()) - 1)].ScreenRect().Center());
    }

    void SignInAgain() {
        Count("sign-in");
        Tap("SignIn");
        SubmitEmail();
        std::ignore = AdvanceUntil([this] { return IsInTown() || !IsShown("ConnectModal"); });
    }

    /// The modal or celebration that takes the taps: the last one drawn.
    Node TopOverlay() {
        // Another app's sheet lies over the whole game.
        if (const Node sheet = TryFind("ApprovalSheet")) {
            return sheet;
        }
        const auto overlays = App().Root().GetComponentsInChildren<Overlay>();
        const auto drawn = std::ranges::find_if(overlays.rbegin(), overlays.rend(),
                                                [](const Overlay& overlay) { return overlay.IsDrawn(); });
        return drawn == overlays.rend() ? Node() : Node(*drawn);
    }

    /// The first of the ways out that the screen offers, below that node.
    Node WayOut(const Node& within) {
        const auto buttons = Tappable(within.GetComponentsInChildren<Button>());
        for (const std::string name : WaysOut) {
            for (const Node& button : buttons) {
                if (button.Name() == name || button.Name() == name + "(Clone)") {
                    return button;
                }
            }
        }
        return {};
    }

    /// The controls whose middle is on the screen.
    template <class Widgets>
    std::vector<Node> Tappable(const Widgets& widgets) {
        const Rect screen = App().Root().ScreenRect();
        std::vector<Node> tappable;
        for (const auto& widget : widgets) {
            const Node& node = widget;
            if (node.IsDrawn() && screen.Contains(node.ScreenRect().Center()) && node.Size().X > 0) {
                tappable.push_back(node);
            }
        }
        return tappable;
    }

    /// A button, toggle or field on the screen, at random.
    Node AControl() {
        auto controls = Tappable(App().Root().GetComponentsInChildren<Button>());
        const auto fields = Tappable(App().Root().GetComponentsInChildren<InputField>());
        controls.insert(controls.end(), fields.begin(), fields.end());
        if (controls.empty()) {
            return {};
        }
        return controls[Roll(0, static_cast<int>(controls.size()) - 1)];
    }

    Vector2 Anywhere() {
        const Rect screen = App().Root().ScreenRect();
        return {screen.X + static_cast<float>(Roll(0, static_cast<int>(screen.Width) - 1)),
                screen.Y + static_cast<float>(Roll(0, static_cast<int>(screen.Height) - 1))};
    }

    Node FocusedField() {
        for (const auto& field : App().Root().GetComponentsInChildren<InputField>()) {
            if (field.IsFocused()) {
                return field;
            }
        }
        return {};
    }

    /// What a player might type into a field: amounts large and small, and words.
    std::string Typed() {
        static const std::vector<std::string> texts{"1", "25", "0", "0.5", "999999999", "-3", "1e9", "abc", ".", " "};
        return texts[Roll(0, static_cast<int>(texts.size()) - 1)];
    }

    /// Mostly the next tap comes at once; now and then the player waits.
    void Pause() {
        const int roll = Roll(0, 99);
        if (roll < 70) {
            Step();
        } else if (roll < 97) {
            Step(Seconds(Roll(1, 20) * 0.05));
        } else {
            Advance(Seconds(Roll(2, 20)));
        }
    }

    std::mt19937 _random{static_cast<std::uint32_t>(FromEnvironment("HALVORA_SEED", 1))};
};

// From a seed, the player taps on every screen that the taps lead to, signs out and has the game reloaded at random
// moments; after each stretch of taps they get back to the town, whatever the taps left.
TEST_F(RandomTaps, NoTapCrashesTheGameAndEveryScreenCanBeLeft) {
    // A sign-out at a random moment ends the tasks that were under way for the player.
    AllowLoggedError("Nobody is signed in");
    // So does a tap on "Reject" in a wallet's request, which the sign-in writes down as a failed connection.
    AllowLoggedError("User rejected the request");
    // And a wallet that another town already uses, which the connect modal then says in its own words.
    AllowLoggedError("already linked to another");
    const int events = FromEnvironment("HALVORA_TAP_EVENTS", 400);
    constexpr int Stretch = 100;
    for (int event = 0; event < events; ++event) {
        Act();
        if ((event + 1) % Stretch == 0 || event + 1 == events) {
            LeaveToTown();
        }
    }
    for (const auto& [what, count] : Counts) {
        RecordProperty(what, count);
    }
    RecordProperty("seen", fmt::format("{}", fmt::join(Seen, " ")));
    RecordProperty("screens left by a guess", fmt::format("{}", fmt::join(Guesses, "\n")));
    EXPECT_GE(Counts["tap a control"], events / 2);
}

} // namespace
} // namespace Trelk::Testing
