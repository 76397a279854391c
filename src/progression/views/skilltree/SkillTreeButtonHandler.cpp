/*
 * Turns button presses into a selected skill path. Each press ends in Select, which stores the
 * path in the manager and has it repaint the tree.
 */
#include "progression/views/skilltree/SkillTreeButtonHandler.h"

namespace Trelk::Core::inline Views {

// A button method added to the header belongs in this list too.
HALVORA_COMPONENT(SkillTreeButtonHandler, ResetSkillPath, SelectSkillPathNone, SelectSkillPathMud,
                  SelectSkillPathSeawater, SelectSkillPathClay, SelectSkillPathCeramics, SelectSkillPathAlgae,
                  SelectSkillPathHeat, SelectSkillPathSand, SelectSkillPathStone, SelectSkillPathOxygen,
                  SelectSkillPathLava, SelectSkillPathCopper, SelectSkillPathCement, SelectSkillPathGas,
                  SelectSkillPathGlass, SelectSkillPathSteam, SelectSkillPathSteel, SelectSkillPathAcid,
                  SelectSkillPathFuel, SelectSkillPathSulfur, SelectSkillPathEnergy, SelectSkillPathScrews,
                  SelectSkillPathPlastics, SelectSkillPathOil, SelectSkillPathFiberglass, SelectSkillPathHydrogen,
                  SelectSkillPathDynamite);

void SkillTreeButtonHandler::SelectSkillPath(SkillPathEnum path) {
    // With Mud selected, pressing Mud gives None, and pressing Clay gives Clay.
    Select(path == *_manager->SelectedSkillPath ? SkillPathEnum::None : path);
}

void SkillTreeButtonHandler::ResetSkillPath() {
    Select(SkillPathEnum::None);
}

// The path must be stored first, because the repaint reads it back from the manager.
void SkillTreeButtonHandler::Select(SkillPathEnum path) {
    *_manager->SelectedSkillPath = path;
    _manager->ChangeSkillPathMaterialAndAlpha();
}

} // namespace Trelk::Core::inline Views
