#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// The experience at which a level is reached.
struct AccountLevelDTO {
    std::string Index;
    int Points = 0;
};
BOOST_DESCRIBE_STRUCT(AccountLevelDTO, (), (Index, Points))

/// What workers do and how many the player has.
struct AreaBoosterConfigurationDTO {
    int UnlockLevelIndex = 0;
    std::vector<float> TimeReductions;
    int UnlockedAmount = 0;
};
BOOST_DESCRIBE_STRUCT(AreaBoosterConfigurationDTO, (), (UnlockLevelIndex, TimeReductions, UnlockedAmount))

/// The power and worker settings.
struct GameConfigurationDTO {
    float MaxPower = 0;
    int MillisecondsToRefill = 0;
    float PowerPerRefill = 0;
    std::optional<AreaBoosterConfigurationDTO> AreaBoostConfiguration;
    int FactoryCompleteNotifLimitSeconds = 0;
    bool ShowMaintenance = false;
};
BOOST_DESCRIBE_STRUCT(GameConfigurationDTO, (),
                      (MaxPower, MillisecondsToRefill, PowerPerRefill, AreaBoostConfiguration,
                       FactoryCompleteNotifLimitSeconds, ShowMaintenance))

/// The balancing part of the configuration answer.
struct GameBalancingDTO {
    std::optional<std::vector<AccountLevelDTO>> Levels;
    std::optional<GameConfigurationDTO> GameConfiguration;
};
BOOST_DESCRIBE_STRUCT(GameBalancingDTO, (), (Levels, GameConfiguration))

} // namespace Trelk::Core::inline DTOs
