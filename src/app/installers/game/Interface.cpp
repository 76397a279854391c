#include "app/installers/GameInstaller.h"

#include "app/controllers/SoundManager.h"
#include "app/installers/BindFocusListener.h"
#include "app/utils/FocusChangeProvider.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallInterface(Container& container) {
    container.Bind<SoundManager>();
    BindFocusListener<FocusChangeProvider>(container).Eager();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
