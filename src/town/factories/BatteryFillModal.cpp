#include "town/factories/BatteryFillModal.h"

#include "town/factories/TownModals.h"
#include "town/views/modals/BatteryFillModalView.h"

namespace Trelk::Core::inline Factories {

void BatteryFillModal::Open(const std::string& placement) {
    _modal = CreateBatteryFillModal(_modals, placement);
}

bool BatteryFillModal::IsOpen() const {
    if (!_modal) {
        return false;
    }
    // The modal takes a few frames to appear, and a second request in between would stack another.
    return !_modal->IsCompleted() || (_modal->IsSucceeded() && _modal->Result().Exists());
}

} // namespace Trelk::Core::inline Factories
