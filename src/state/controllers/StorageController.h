#pragma once

namespace Trelk::Core::inline Models {
class AreaModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class FactoryController;
class MineController;
class ZibHutController;

/// Claims an area's storage in the way that fits its producers.
class StorageController {
public:
    StorageController(FactoryController& factories, MineController& mines, ZibHutController& huts)
        : _factories(factories), _mines(mines), _huts(huts) {}

    /// Raises when no producer has anything. A storage whose type is not set yet claims nothing.
    void ClaimOutput(const AreaModel& area, int claimableUnits);

private:
    FactoryController& _factories;
    MineController& _mines;
    ZibHutController& _huts;
};

} // namespace Trelk::Core::inline Controllers
