#pragma once

#include "engagement/models/TutorialModel.h"
#include "platform/text/Enum.h"
#include "support/TownMapGame.h"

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
        const Node hand = Hands().at(0);
        ExpectInPlainSight(hand);
        BringIntoView(hand);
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
    void ExpectInPlainSight(const Node& hand) {
        for (Node above = hand; above; above = above.Parent()) {
            if (above.Name() == "ModalCanvas") {
                return;
            }
        }
        const Rect drawn = hand.Children().back().ScreenRect();
        for (const char* bar : {"Hud/ResourcesBar", "Hud/ProfileButton"}) {
            if (const Node covering = TryFind(bar); covering && covering.IsActiveInHierarchy()) {
                EXPECT_FALSE(drawn.Overlaps(covering.ScreenRect()))
                    << EnumName(State()) << ": the hand lies under " << bar;
            }
        }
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
