#pragma once

#include "town/views/areas/ISpecializedAreaView.h"

namespace Trelk::Core::inline Models {
class HalvoraModel;
struct HalvoraConfigurationModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {

/// Shows a mine area's ruin until the town has the mine.
class MineAreaView : public ISpecializedAreaView {
public:
    MineAreaView(const HalvoraModel& halvoraModel, const HalvoraConfigurationModel& configuration)
        : _halvoraModel(halvoraModel), _configuration(configuration) {}

private:
    void Populate() override;
    /// Shows the mine once the town has it, the ruin before; keeps what the slot already hosts.
    void Visualize() const;
    std::shared_ptr<MineModel> FindMine() const;
    void PlaceMine(const std::shared_ptr<MineModel>& mine) const;
    void PlaceRuin() const;

    const HalvoraModel& _halvoraModel;
    const HalvoraConfigurationModel& _configuration;
};

} // namespace Trelk::Core::inline Views
