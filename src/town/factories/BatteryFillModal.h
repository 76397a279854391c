#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"
#include "state/controllers/IBatteryFillModal.h"

#include <optional>

namespace Trelk::Core::inline Views {
class BatteryFillModalView;
}

namespace Trelk::Core::inline Factories {

class ModalFactory;

/// Opens the battery-fill modal of the town, and follows it until it is gone.
class BatteryFillModal final : public IBatteryFillModal {
public:
    explicit BatteryFillModal(ModalFactory& modals) : _modals(modals) {}

    void Open(const std::string& placement) override;
    bool IsOpen() const override;

private:
    ModalFactory& _modals;
    std::optional<Task<Ref<BatteryFillModalView>>> _modal;
};

} // namespace Trelk::Core::inline Factories
