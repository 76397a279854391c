#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Hides some nodes, shows others, and plays their "PlayAnimation".
class GameObjectSwitcher : public Component {
public:
    void SwitchGameObjects() const;
    void AddObjectToSwitchOff(const Node& node) { _objectsToSwitchOff.push_back(node); }

private:
    Children<> _objectsToSwitchOff{this, "objectsToSwitchOff"};
    Children<> _objectsToSwitchOn{this, "objectsToSwitchOn"};
    Children<Animator> _animators{this, "animators"};
};

} // namespace Trelk::Core::inline Views
