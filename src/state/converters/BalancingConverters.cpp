/*
 * Turns balancing records into models: the settings are copied field by field, and the levels go
 * through the level converter.
 */
#include "state/converters/BalancingConverters.h"

#include "state/dtos/Required.h"

namespace Trelk::Core::inline Converter {

std::shared_ptr<AccountLevelModel> AccountLevelConverter::Convert(const AccountLevelDTO& record) const {
    return std::make_shared<AccountLevelModel>(AccountLevelModel{record.Index, record.Points});
}

std::shared_ptr<GameBalancingModel> GameBalancingConverter::Convert(const GameBalancingDTO& record) const {
    // Both this block and the levels are read through Required under their field names, unlike
    // fields that are copied directly.
    const auto& configuration = Required(record.GameConfiguration, "gameConfiguration");
    auto balancing = std::make_shared<GameBalancingModel>();
    balancing->Configuration = {
        .MaxPower = configuration.MaxPower,
        .MillisecondsToRefill = configuration.MillisecondsToRefill,
        .PowerPerRefill = configuration.PowerPerRefill,
        .FactoryCompleteNotifLimitSeconds = configuration.FactoryCompleteNotifLimitSeconds,
        .ShowMaintenance = configuration.ShowMaintenance,
    };
    // Levels are added in the record's order, without sorting or a check for gaps, and each keeps
    // the Index it came with.
    for (const auto& level : Required(record.Levels, "levels")) {
        balancing->Levels.Add(_levels.Convert(level));
    }
    return balancing;
}

} // namespace Trelk::Core::inline Converter
