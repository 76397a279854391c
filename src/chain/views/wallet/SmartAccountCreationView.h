#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Stands on screen while the player's smart account is made; once it is, the next tap anywhere closes it.
class SmartAccountCreationView : public Component {
public:
    /// The account is made: says so, and closes on the next tap.
    void Finish();
    void Close() const { Destroy(); }

private:
    void Awake() override;

    Child<> _inProgressState{this, "inProgressState"};
    Child<> _finishedState{this, "finishedState"};
    bool _finished = false;
};

} // namespace Trelk::Core::inline Views
