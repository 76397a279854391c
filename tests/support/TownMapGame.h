#pragma once

#include "state/models/AreaModel.h"
#include "support/Game.h"
#include "town/views/CameraView.h"
#include "town/views/areas/AreaView.h"

namespace Trelk::Testing {

/// The whole game, with ways to get about the town's map.
class TownMapGame : public Game {
protected:
    Core::CameraView& MapCamera() { return Resolve<Core::CameraView>(); }
    Vector3 CameraPosition() { return MapCamera().GetCamera().Position(); }

    /// Puts an object of the world in the middle of the screen, on its plot's stop.
    void LookAt(std::string_view path) {
        constexpr float ColumnWidth = 5.6f;
        const Vector3 target = WorldNode(Find("Halvora/" + std::string(path))).Position();
        MapCamera().MoveCamera({std::round(target.X / ColumnWidth) * ColumnWidth, 0, target.Z}, false, false, true);
        Step();
    }

    void LookAtBase() {
        MapCamera().MoveCameraToPlayerBase();
        Advance(Seconds(1));
    }

    /// Moves about the town until the point that `where` gives stands in the middle band of the screen, as a player
    /// would: the arrows go from column to column, and a drag goes up or down.
    void BringIntoView(const std::function<Vector2()>& where) {
        using namespace std::chrono_literals;
        constexpr Vector2 Middle{270, 480};
        constexpr float HalfColumn = 250;
        constexpr float Band = 300;
        for (int move = 0; move < 16; ++move) {
            const Vector2 offset = where() - Middle;
            if (std::abs(offset.X) > HalfColumn) {
                Tap(offset.X > 0 ? "SwipeRight" : "SwipeLeft");
                Advance(2s);
            } else if (std::abs(offset.Y) >= Band) {
                Drag(Middle, {Middle.X, Middle.Y - std::clamp(offset.Y, -Band, Band)}, 0.4s);
                Advance(1s);
            } else {
                return;
            }
        }
    }
    void BringIntoView(const Node& node) {
        BringIntoView([node] { return node.ScreenRect().Center(); });
    }

    /// Brings one of the town's buildings into view and taps it, as a player would.
    void TapTownBuilding(const std::string& name) {
        const WorldNode building(Find("Halvora/" + name));
        const auto onScreen = [&] { return MapCamera().GetCamera().WorldToScreenPoint(building.Position()); };
        BringIntoView(onScreen);
        TapAt(onScreen());
        Advance(Seconds(3));
    }

    /// Gives some of a resource to the masterpiece whose map is open, through its contribution modal.
    void Contribute(std::string_view symbol, int amount) {
        using namespace std::chrono_literals;
        Tap("MasterpieceUI/Contribute");
        Advance(1s);
        Type(fmt::format("Input_{}/AmountInput", symbol), std::to_string(amount));
        Advance(1s);
        Tap("SpendResourcesModal/Spend");
        Advance(4s);
    }

    /// The area whose terrace has that name, such as "Mud".
    Core::AreaModel& AreaNamed(std::string_view name) {
        return *Find("Halvora/" + std::string(name)).Require<Core::AreaView>()->Area();
    }
};

} // namespace Trelk::Testing
