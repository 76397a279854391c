#pragma once

#include <boost/describe.hpp>

namespace Trelk::Core::inline Models {

/// When F12 opens the debug panel.
BOOST_DEFINE_ENUM_CLASS(DebugPanelMode, WithSandbox, Always, Never)

struct DebugPanelConfiguration {
    DebugPanelMode Allowed = DebugPanelMode::WithSandbox;
    /// Set by the start, not by the file: the game plays against the sandbox that it started itself.
    bool AgainstSandbox = false;

    bool IsAllowed() const {
        return Allowed == DebugPanelMode::Always || (Allowed == DebugPanelMode::WithSandbox && AgainstSandbox);
    }
};
BOOST_DESCRIBE_STRUCT(DebugPanelConfiguration, (), (Allowed))

} // namespace Trelk::Core::inline Models
