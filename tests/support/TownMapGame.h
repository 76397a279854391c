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

    /// The area whose terrace has that name, such as "Mud".
    Core::AreaModel& AreaNamed(std::string_view name) {
        return *Find("Halvora/" + std::string(name)).Require<Core::AreaView>()->Area();
    }
};

} // namespace Trelk::Testing
