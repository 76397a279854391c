/*
 * Declares the call that binds the title colours of recipes.
 */
#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers::RecipeTitleColorInstaller {

void InstallBindings(Container& container);

}
