#pragma once

#include "auth/views/settings/SettingsView.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Factories {

inline Task<Ref<SettingsView>> CreateSettingsView(ModalFactory& modals) {
    return modals.CreateModalOnStack<SettingsView>(Template("app/SettingsModal"));
}

} // namespace Trelk::Core::inline Factories
