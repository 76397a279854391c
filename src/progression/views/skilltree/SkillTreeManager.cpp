/*
 * Repaints all nodes of the skill tree from the current selection, first at rest and then the
 * selected path on top.
 */
#include "progression/views/skilltree/SkillTreeManager.h"

namespace Trelk::Core::inline Views {

namespace {

// Nodes without a material property get only the opacity.
void Paint(const SkillPath& path, const std::string& material, float alpha) {
    for (const Node& node : path.skillNodes) {
        if (node.Has("material")) {
            node.Set("material", material);
        }
        node.SetOpacity(alpha);
    }
}

} // namespace

HALVORA_COMPONENT(SkillTreeManager);

void SkillTreeManager::ChangeSkillPathMaterialAndAlpha() const {
    for (const SkillPath& path : *_skillPaths) {
        Paint(path, "", RestingAlpha(path.pathEnum));
    }
    // A second pass, so that the selected path wins on the nodes that it shares.
    for (const SkillPath& path : *_skillPaths) {
        if (path.pathEnum == *SelectedSkillPath) {
            Paint(path, *_selectedMaterial, *_selectedAlpha);
        }
    }
}

// By default, with Mud selected, Clay rests at 0.5 and the None path at 0.2. With nothing
// selected, nothing is dimmed.
float SkillTreeManager::RestingAlpha(SkillPathEnum path) const {
    if (*SelectedSkillPath == SkillPathEnum::None) {
        return 1;
    }
    return path == SkillPathEnum::None ? *_noneAlpha : *_nonSelectedAlpha;
}

} // namespace Trelk::Core::inline Views
