/*
 * Gives the skill tree one argument-free method per path, so that a button can be tied to a path
 * by method name alone. These methods pass through SelectSkillPath, which toggles, while a reset
 * goes straight to Select. The selection itself is kept in the manager and not here, so this class
 * has no state that could differ from what is painted.
 */
#pragma once

#include "progression/views/skilltree/SkillTreeManager.h"

namespace Trelk::Core::inline Views {

/// What the skill tree's buttons do.
class SkillTreeButtonHandler : public Component {
public:
    /// Selecting the selected path clears the selection.
    void SelectSkillPath(SkillPathEnum path);
    // Clears the selection whatever it was, without the toggle.
    void ResetSkillPath();

    // Ends in None in either case: the toggle turns a repeated None into None again. The methods
    // below differ from it only in their path, and a new value of SkillPathEnum needs one of its
    // own.
    void SelectSkillPathNone() { SelectSkillPath(SkillPathEnum::None); }
    void SelectSkillPathMud() { SelectSkillPath(SkillPathEnum::Mud); }
    void SelectSkillPathSeawater() { SelectSkillPath(SkillPathEnum::Seawater); }
    void SelectSkillPathClay() { SelectSkillPath(SkillPathEnum::Clay); }
    void SelectSkillPathCeramics() { SelectSkillPath(SkillPathEnum::Ceramics); }
    void SelectSkillPathAlgae() { SelectSkillPath(SkillPathEnum::Algae); }
    void SelectSkillPathHeat() { SelectSkillPath(SkillPathEnum::Heat); }
    void SelectSkillPathSand() { SelectSkillPath(SkillPathEnum::Sand); }
    void SelectSkillPathStone() { SelectSkillPath(SkillPathEnum::Stone); }
    void SelectSkillPathOxygen() { SelectSkillPath(SkillPathEnum::Oxygen); }
    void SelectSkillPathLava() { SelectSkillPath(SkillPathEnum::Lava); }
    void SelectSkillPathCopper() { SelectSkillPath(SkillPathEnum::Copper); }
    void SelectSkillPathCement() { SelectSkillPath(SkillPathEnum::Cement); }
    void SelectSkillPathGas() { SelectSkillPath(SkillPathEnum::Gas); }
    void SelectSkillPathGlass() { SelectSkillPath(SkillPathEnum::Glass); }
    void SelectSkillPathSteam() { SelectSkillPath(SkillPathEnum::Steam); }
    void SelectSkillPathSteel() { SelectSkillPath(SkillPathEnum::Steel); }
    void SelectSkillPathAcid() { SelectSkillPath(SkillPathEnum::Acid); }
    void SelectSkillPathFuel() { SelectSkillPath(SkillPathEnum::Fuel); }
    void SelectSkillPathSulfur() { SelectSkillPath(SkillPathEnum::Sulfur); }
    void SelectSkillPathEnergy() { SelectSkillPath(SkillPathEnum::Energy); }
    void SelectSkillPathScrews() { SelectSkillPath(SkillPathEnum::Screws); }
    void SelectSkillPathPlastics() { SelectSkillPath(SkillPathEnum::Plastics); }
    void SelectSkillPathOil() { SelectSkillPath(SkillPathEnum::Oil); }
    void SelectSkillPathFiberglass() { SelectSkillPath(SkillPathEnum::Fiberglass); }
    void SelectSkillPathHydrogen() { SelectSkillPath(SkillPathEnum::Hydrogen); }
    void SelectSkillPathDynamite() { SelectSkillPath(SkillPathEnum::Dynamite); }

private:
    // The one place in this class that writes the selection, so that no change is left without a
    // repaint.
    void Select(SkillPathEnum path);

    Child<SkillTreeManager> _manager{this, "skillTreeManager"};
};

} // namespace Trelk::Core::inline Views
