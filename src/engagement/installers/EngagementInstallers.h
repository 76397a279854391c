#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers {

namespace QuestFactoryInstaller {
/// The row of the quests page, the badges of the ranks and the pictures of the avatar's equipment.
void InstallBindings(Container& container);
} // namespace QuestFactoryInstaller

} // namespace Trelk::Core::inline Installers
