#pragma once

#include "town/views/areas/ISpecializedAreaView.h"

namespace Trelk::Core::inline Models {
struct HalvoraConfigurationModel;
}

namespace Trelk::Core::inline Views {

/// Fills a factory area: a factory or a ruin for each open slot, then one ruin that tells when the next slot opens.
class FactoryAreaView : public ISpecializedAreaView {
public:
    explicit FactoryAreaView(const HalvoraConfigurationModel& configuration) : _configuration(configuration) {}

    void UpdateState(const ResearchModel* researchModel) override;
    void UpdateState(const AreaModel& areaModel) override;

private:
    void Populate() override;
    void PlaceAll() const;
    void PlaceSlot(int position) const;
    void ShowAllSlotsAsRuins() const;
    /// Warns when there is none.
    bool HasPlotAt(int position) const;

    const HalvoraConfigurationModel& _configuration;
};

} // namespace Trelk::Core::inline Views
