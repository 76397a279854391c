#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Trelk::Core::inline DTOs {

/// One slot: what it holds of its resource, how much it can, and from which vault level it can be opened.
struct VaultItemDTO {
    std::string Symbol;
    double Amount = 0;
    int Capacity = 0;
    bool IsUnlocked = false;
    int BuildingUnlockLevel = 0;
};
BOOST_DESCRIBE_STRUCT(VaultItemDTO, (), (Symbol, Amount, Capacity, IsUnlocked, BuildingUnlockLevel))

struct VaultItemDefinitionDTO {
    std::string Symbol;
};
BOOST_DESCRIBE_STRUCT(VaultItemDefinitionDTO, (), (Symbol))

struct VaultUpgradePerkDTO {
    std::string Symbol;
    /// After the upgrade.
    double Capacity = 0;
    double AddedCapacity = 0;
};
BOOST_DESCRIBE_STRUCT(VaultUpgradePerkDTO, (), (Symbol, Capacity, AddedCapacity))

struct VaultUpgradeQueryResultDTO {
    std::vector<VaultUpgradePerkDTO> UpgradePerks;
};
BOOST_DESCRIBE_STRUCT(VaultUpgradeQueryResultDTO, (), (UpgradePerks))

} // namespace Trelk::Core::inline DTOs
