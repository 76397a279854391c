#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "platform/numerics/BigInteger.h"

namespace Trelk::Core::inline Models {

/// The experience at which one level is reached.
class AccountLevelModel {
public:
    const std::string& Id() const { return Index; }
    bool operator==(const AccountLevelModel& other) const { return Index == other.Index; }
    void UpdateFrom(const AccountLevelModel& other) { *this = other; }

    std::string Index;
    BigInteger Points;
};

using AccountLevelList = ObservableList<std::shared_ptr<AccountLevelModel>>;

/// The server's constants for power, notifications and maintenance.
class GameConfigurationModel {
public:
    float MaxPower = 0;
    int MillisecondsToRefill = 0;
    float PowerPerRefill = 0;
    int FactoryCompleteNotifLimitSeconds = 0;
    bool ShowMaintenance = false;
};

/// What the account's level and power rules read.
class GameBalancingModel : public IInitializableModel {
public:
    std::string Id() const { return "GameBalancing"; }
    void UpdateFrom(const GameBalancingModel& other);

    /// In ascending order.
    AccountLevelList Levels;
    /// All zero until the model is initialised.
    GameConfigurationModel Configuration;
};

} // namespace Trelk::Core::inline Models
