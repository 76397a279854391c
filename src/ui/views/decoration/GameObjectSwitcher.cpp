/*
 * Turns one list of nodes off, then another on, and finally starts the animators; a node in both
 * lists therefore ends up shown.
 */
#include "ui/views/decoration/GameObjectSwitcher.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(GameObjectSwitcher, SwitchGameObjects);

void GameObjectSwitcher::SwitchGameObjects() const {
    for (const Node& node : _objectsToSwitchOff) {
        node.SetActive(false);
    }
    for (const Node& node : _objectsToSwitchOn) {
        node.SetActive(true);
    }
    for (const Animator& animator : _animators) {
        animator.Play("PlayAnimation");
    }
}

} // namespace Trelk::Core::inline Views
