#pragma once

#include "platform/di/Container.h"

#include <utility>

namespace Trelk::Core::inline Installers {

/// Starts the project's services once the first scene is in place, since signing in asks for the next one.
class ProjectContext {
public:
    explicit ProjectContext(Container& project) : _project(project) {}

    bool HasRun() const { return _hasRun; }

    void Run() {
        if (!std::exchange(_hasRun, true)) {
            _project.Start();
        }
    }

private:
    Container& _project;
    bool _hasRun = false;
};

} // namespace Trelk::Core::inline Installers
