#pragma once

#include "town/views/areas/ISpecializedAreaView.h"

namespace Trelk::Core::inline Models {
class HalvoraModel;
class TimeProvider;
class ZibProductionCycleModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Factories {
class ZibHutFactory;
}

namespace Trelk::Core::inline Views {

/// Shows a creature hut, and founds an empty one where the town has none yet.
class ZibHutAreaView : public ISpecializedAreaView {
private:
    void Populate() override;
    std::shared_ptr<ZibHutModel> FindOrCreateHut() const;

    Injected<HalvoraModel> _halvoraModel;
    Injected<ZibHutFactory> _zibHutFactory;
    Injected<ZibProductionCycleModel> _zibProductionCycleModel;
    Injected<TimeProvider> _timeProvider;
};

} // namespace Trelk::Core::inline Views
