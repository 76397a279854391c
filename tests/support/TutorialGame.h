#pragma once

#include "engagement/models/TutorialModel.h"
#include "platform/engine/Drawn.h"
#include "platform/text/Enum.h"
#include "support/TownMapGame.h"

#include <QImage>
#include <QTemporaryDir>

namespace Trelk::Core::inline Models {

/// Failures name the tutorial's states.
inline void PrintTo(TutorialState state, std::ostream* out) {
    *out << EnumName(state);
}

} // namespace Trelk::Core::inline Models

namespace Trelk::Testing {

/// The whole game, with a player who does what the tutorial's hands point at.
class TutorialGame : public TownMapGame {
protected:
    Core::TutorialState State() { return Resolve<Core::TutorialModel>().State.Value(); }

    /// The hands that show now.
    std::vector<Node> Hands() { return ActiveNamed("Target"); }

    /// Every active node of that name; "(Clone)" may be left out.
    std::vector<Node> ActiveNamed(std::string_view name) {
        std::vector<Node> shown;
        Collect(App().Root(), name, shown);
        return shown;
    }

    /// Taps what the first hand points at, after dragging it into view.
    void FollowHand() {
        using namespace std::chrono_literals;
        // The town settles first: a building that has just been bought or finished its run shows its next step.
        Advance(1s);
        const auto hands = Hands();
        // One thing to do at a time.
        EXPECT_EQ(hands.size(), 1U) << EnumName(State()) << ": "
                                    << fmt::format("{}", fmt::join(hands | std::views::transform(&Node::Path), " | "));
        Node hand = hands.at(0);
        // What the player sees is the hand brought into view. What comes into view with it may take its place: a
        // claim that shows goes before a start.
        for (int look = 0; look < 3; ++look) {
            BringIntoView(hand);
            // A hand brought on the screen is drawn there from the next frame on.
            Step();
            const auto shown = Hands();
            ASSERT_EQ(shown.size(), 1U) << EnumName(State()) << " once in view";
            if (shown.front() == hand) {
                break;
            }
            hand = shown.front();
        }
        ExpectInPlainSight(hand);
        ExpectDrawnOverAll(hand);
        Tap(hand.Parent().Parent());
        // Long enough for a repair to end before the new building's button is pressed.
        Advance(3s);
    }

    /// Taps what the first hand points at, or waits when none shows, until the tutorial reaches `goal`.
    /// Returns the states passed through, each once.
    std::vector<Core::TutorialState> FollowHandsUntil(Core::TutorialState goal, int moves = 60) {
        using namespace std::chrono_literals;
        std::vector<Core::TutorialState> passed{State()};
        for (int move = 0; move < moves && State() != goal; ++move) {
            if (const Node celebration = TryFind("ResourceUnlockedModal/Close"); celebration) {
                Advance(3s);
                Tap(celebration);
            } else if (Hands().empty()) {
                Advance(5s);
            } else {
                FollowHand();
            }
            Sync();
            NoteState(passed);
        }
        return passed;
    }

    /// Adds the state to the list when it has changed, with a picture of the screen.
    void NoteState(std::vector<Core::TutorialState>& passed) {
        if (State() != passed.back()) {
            passed.push_back(State());
            SavePicture("tutorial-" + ToLower(EnumName(State())));
        }
    }

    /// A hand in the town that the top bars cover points at nothing that a player can see. Modals lie above them.
    /// Nor does a hand lie over words, except those of the control that it points at.
    void ExpectInPlainSight(const Node& hand) {
        const Rect drawn = DrawnHand(hand);
        const Node target = hand.Parent().Parent();
        const Node modal = ModalAround(hand);
        for (const Text& label : (modal ? modal : App().Root()).GetComponentsInChildren<Text>()) {
            if (!label.GetText().empty() && IsDrawn(label) && !HoldsOtherLabels(label) &&
                !label.IsDescendantOf(target) && !IsInModal(label, modal)) {
                EXPECT_FALSE(drawn.Overlaps(label.ScreenRect()))
                    << EnumName(State()) << ": the hand covers \"" << label.GetText() << "\" at " << label.Path();
            }
        }
        if (modal) {
            return;
        }
        for (const char* bar : {"Hud/ResourcesBar", "Hud/ProfileButton"}) {
            if (const Node covering = TryFind(bar); covering && covering.IsActiveInHierarchy()) {
                EXPECT_FALSE(drawn.Overlaps(covering.ScreenRect()))
                    << EnumName(State()) << ": the hand lies under " << bar;
            }
        }
    }

    /// Nothing is drawn over the hand: taking it away changes both halves of its picture, the fingertip's and the
    /// wrist's. A card or a bar laid over a half hides the change there.
    void ExpectDrawnOverAll(const Node& hand) {
        const QImage with = Picture();
        hand.Set("opacity", 0.0);
        const QImage without = Picture();
        hand.Set("opacity", 1.0);

        const Rect drawn = DrawnHand(hand);
        const double scale = with.height() / Screen::Size().Y;
        const QRect area(static_cast<int>(drawn.X * scale),
                         static_cast<int>((Screen::Size().Y - drawn.Y - drawn.Height) * scale),
                         static_cast<int>(drawn.Width * scale), static_cast<int>(drawn.Height * scale));
        const QRect halves[] = {area.adjusted(0, 0, 0, -area.height() / 2), area.adjusted(0, area.height() / 2, 0, 0)};
        for (const QRect& half : halves) {
            int changed = 0;
            for (int y = half.top(); y <= half.bottom(); ++y) {
                for (int x = half.left(); x <= half.right(); ++x) {
                    const QRgb a = with.pixel(x, y);
                    const QRgb b = without.pixel(x, y);
                    changed += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                         std::abs(qBlue(a) - qBlue(b))}) > 24
                                   ? 1
                                   : 0;
                }
            }
            EXPECT_GT(changed * 5, half.width() * half.height())
                << EnumName(State()) << ": something lies over the hand at " << hand.Path();
        }
    }

    QImage Picture() {
        const QTemporaryDir folder;
        const QString path = folder.filePath("shown.png");
        App().SavePicture(path.toStdString());
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    }

    /// Where the hand itself is drawn: the last of its pictures, as the glow behind it is the first. The hand fills
    /// the middle of its square.
    static Rect DrawnHand(const Node& hand) {
        constexpr float Edge = 6;
        const Rect square = hand.GetComponentsInChildren<Image>().back().ScreenRect();
        return {square.X + Edge, square.Y + Edge, square.Width - 2 * Edge, square.Height - 2 * Edge};
    }

    /// False for a node that is transparent, or lies in something transparent.
    static bool IsDrawn(const Node& node) {
        if (!IsDrawnInHierarchy(node)) {
            return false;
        }
        for (Node above = node; above; above = above.Parent()) {
            if (above.Get("opacity").As<double>() <= 0) {
                return false;
            }
        }
        return true;
    }

    /// True for a piece that passes its text on to a label inside it, and is as large as the whole piece.
    static bool HoldsOtherLabels(const Text& label) {
        return std::ranges::any_of(label.GetComponentsInChildren<Text>(),
                                   [&](const Text& inner) { return inner != label; });
    }

    /// The modal that holds the node, or an empty handle.
    static Node ModalAround(const Node& node) {
        for (Node above = node; above && above.Parent(); above = above.Parent()) {
            if (above.Parent().Name() == "ModalCanvas") {
                return above;
            }
        }
        return {};
    }

    /// True for a label of another modal than `modal`, which would lie under or over it.
    static bool IsInModal(const Node& label, const Node& modal) {
        const Node around = ModalAround(label);
        return around && around != modal;
    }

private:
    void Collect(const Node& node, std::string_view name, std::vector<Node>& shown) {
        for (const Node& child : node.Children()) {
            const std::string own = child.Name();
            if ((own == name || own == std::string(name) + "(Clone)") && child.IsActiveInHierarchy()) {
                shown.push_back(child);
            }
            Collect(child, name, shown);
        }
    }
};

} // namespace Trelk::Testing
