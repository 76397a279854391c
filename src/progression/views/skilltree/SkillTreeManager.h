#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// `None` is both the empty selection and the path of the nodes that belong to no resource.
BOOST_DEFINE_ENUM_CLASS(SkillPathEnum, None, Mud, Seawater, Clay, Ceramics, Algae, Heat, Sand, Stone, Oxygen, Lava,
                        Copper, Cement, Gas, Glass, Steam, Steel, Acid, Fuel, Sulfur, Energy, Screws, Plastics, Oil,
                        Fiberglass, Hydrogen, Dynamite)

/// The nodes that lead to one resource. A node may lie on several paths.
struct SkillPath {
    SkillPathEnum pathEnum = SkillPathEnum::None;
    std::vector<Node> skillNodes;
};
BOOST_DESCRIBE_STRUCT(SkillPath, (), (pathEnum, skillNodes))

/// Highlights one path of the skill tree and dims the others. It knows nothing of the player's progress.
class SkillTreeManager : public Component {
public:
    void ChangeSkillPathMaterialAndAlpha() const;

    Setting<SkillPathEnum> SelectedSkillPath{this, "selectedSkillPath", SkillPathEnum::None};

private:
    void Start() override { ChangeSkillPathMaterialAndAlpha(); }
    float RestingAlpha(SkillPathEnum path) const;

    /// What a highlighted node's `material` property is set to.
    Setting<std::string> _selectedMaterial{this, "selectedMaterial", ""};
    Setting<float> _selectedAlpha{this, "selectedAlpha", 1};
    Setting<float> _nonSelectedAlpha{this, "nonSelectedAlpha", 0.5f};
    Setting<float> _noneAlpha{this, "noneAlpha", 0.2f};
    Setting<std::vector<SkillPath>> _skillPaths{this, "skillPaths", {}};
};

} // namespace Trelk::Core::inline Views
