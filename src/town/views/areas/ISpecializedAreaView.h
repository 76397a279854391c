#pragma once

#include "town/factories/FactoryFactory.h"

namespace Trelk::Core::inline Models {
class ResearchModel;
}

namespace Trelk::Core::inline Factories {
class PlotFactory;
}

namespace Trelk::Core::inline Views {

/// What sets one kind of area apart: it decides what stands on each of the area's plots.
class ISpecializedAreaView : public Owner {
public:
    void Initialize(std::shared_ptr<AreaModel> areaModel, const std::vector<Ref<PlotWorldView>>& plots,
                    const Node& areaUiParent);

    /// In the player's own town; null while the area has no resource.
    virtual void UpdateState([[maybe_unused]] const ResearchModel* researchModel) {}
    /// In a friend's town.
    virtual void UpdateState([[maybe_unused]] const AreaModel& areaModel) {}

protected:
    /// A plot, and the slot that floats over it.
    struct Place {
        Ref<PlotWorldView> Plot;
        Ref<PlotUISlotView> Slot;

        void Show(const PlotContent& content, bool showConveyorBelt = true) const;
    };

    std::shared_ptr<AreaModel> _areaModel;
    std::vector<Place> _places;
    Injected<FactoryFactory> _factoryFactory;

private:
    /// Runs once the places have been made.
    virtual void Populate() = 0;

    Injected<PlotFactory> _plotFactory;
};

} // namespace Trelk::Core::inline Views
