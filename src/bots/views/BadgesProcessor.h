#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Makes the pictures of a set of badges. It draws nothing yet: its routine only waits a frame.
class BadgeGenerator : public Component {
public:
    Task<> GenerateBadges(std::string folder);

private:
    OptionalChild<> _badgesHistoryParent{this, "badgesHistoryParent"};
    OptionalChild<> _badgesToBeProcessedParent{this, "badgesToBeProcessedParent"};
    Setting<int> _desiredFrameRate{this, "desiredFrameRate", 60};
    Setting<float> _duration{this, "duration", 2};
};

/// Runs every badge generator of the loaded scenes in turn, each with its object switched off.
class BadgesProcessor : public Component {
public:
    void Process();

private:
    Task<> ProcessAll();

    Setting<std::string> _badgesFolder{this, "badgesFolder", ""};
};

} // namespace Trelk::Core::inline Views
