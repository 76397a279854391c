#include "app/controllers/SceneController.h"
#include "auth/controllers/AuthController.h"
#include "auth/factories/AuthModals.h"
#include "platform/text/Enum.h"
#include "support/Game.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/GameView.h"

#include <random>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : fallback;
}

constexpr auto Email = "tapper@example.com";

/// What a player taps to leave a screen, from the most to the least certain.
constexpr std::array WaysOut{"Close", "ErrorModal/Confirm", "Confirm",   "OkButton", "CancelButton", "Cancel",
                             "Back",  "BackToOptions",      "BackToMap", "Later",    "NotYet",       "NotReally"};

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
            if (IsShown("StartNewGame")) {
                SignInAgain();
            } else if (const Node wayOut = TopWayOut()) {
                TapAt(wayOut.ScreenRect().Center());
            } else if (!IsInTown()) {
                // A loading screen has no way out but time.
                std::ignore = AdvanceUntil([this] { return IsInTown() || TopWayOut() || IsShown("StartNewGame"); });
            } else if (Resolve<PageModel>().CurrentPage.Value() != PageModel::HomePage && IsShown("HalvoraButton")) {
                Tap("HalvoraButton");
            } else if (IsSettled()) {
                return;
            } else if (const auto control = AControl()) {
                // A screen with neither a way out nor the navigation still lets the player choose something.
                Count("left by a guess");
                Guesses.insert(fmt::format("{}", fmt::join(ShownTexts(), " | ")).substr(0, 300));
                TapAt(control.ScreenRect().Center());
            }
            Advance(1s);
        }
        const auto game = FindView<GameView>();
        throw std::runtime_error(
            fmt::format("No way back to the town (scenes: {}, page: {}, modals: {}). The screen reads: {}",
                        fmt::join(App().GetScenes().LoadedNames(), ", "),
                        IsInTown() ? EnumName(Resolve<PageModel>().CurrentPage.Value()) : "none",
                        game ? game->OpenModalCount() : -1, fmt::join(ShownTexts(), " | ")));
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

    void SignInAgain() {
        Count("sign-in");
        Tap("SignIn");
        SubmitEmail();
        std::ignore = AdvanceUntil([this] { return IsInTown() || !IsShown("ConnectModal"); });
    }

    /// The way out that lies on top: the last in the order in which they are drawn.
    Node TopWayOut() {
        Node top;
        for (const char* path : WaysOut) {
            for (const Node& candidate : Tappable(App().Root().GetComponentsInChildren<Button>())) {
                if (IsNamed(candidate, path) && (!top || IsDrawnAfter(candidate, top))) {
                    top = candidate;
                }
            }
            if (top) {
                return top;
            }
        }
        return top;
    }

    static bool IsNamed(const Node& node, std::string_view path) {
        const auto slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (node.Name() != name && node.Name() != std::string(name) + "(Clone)") {
            return false;
        }
        return slash == std::string_view::npos || node.Path().find(path.substr(0, slash)) != std::string::npos;
    }

    /// Whether one node comes after the other in a walk of the tree, which is the order in which they are drawn.
    static bool IsDrawnAfter(const Node& node, const Node& other) {
        std::vector<int> mine;
        std::vector<int> theirs;
        for (Node at = node; at.Parent(); at = at.Parent()) {
            mine.insert(mine.begin(), at.SiblingIndex());
        }
        for (Node at = other; at.Parent(); at = at.Parent()) {
            theirs.insert(theirs.begin(), at.SiblingIndex());
        }
        return theirs < mine;
    }

    /// The controls whose middle is on the screen.
    template <class Widgets>
    std::vector<Node> Tappable(const Widgets& widgets) {
        const Rect screen = App().Root().ScreenRect();
        std::vector<Node> tappable;
        for (const auto& widget : widgets) {
            const Node node = widget;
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
    AllowLoggedError("");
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
