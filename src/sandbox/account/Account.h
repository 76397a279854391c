#pragma once

#include "sandbox/account/Resources.h"
#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// Power as it was when it last changed by anything but a refill.
struct Battery {
    float Power = 0;
    /// When the running refill ends.
    std::optional<DateTime> RefillAt;
};
BOOST_DESCRIBE_STRUCT(Battery, (), (Power, RefillAt))

/// A spot on the world map.
struct Coordinate {
    int X = 0;
    int Y = 0;

    auto operator<=>(const Coordinate&) const = default;
};
BOOST_DESCRIBE_STRUCT(Coordinate, (), (X, Y))

/// What a player owns.
struct Account {
    static constexpr auto Collection = "accounts";

    std::map<std::string, double> Balances;
    int64_t ExperiencePoints = 0;
    int SkillPoints = 0;
    Battery Charge;
    DateTime UpdatedAt;
    DateTime LastUserActionAt;
    std::optional<DateTime> DeletedAt;
    std::optional<Coordinate> GlobalCoordinate;
};
BOOST_DESCRIBE_STRUCT(Account, (),
                      (Balances, ExperiencePoints, SkillPoints, Charge, UpdatedAt, LastUserActionAt, DeletedAt,
                       GlobalCoordinate))

/// What a resolver returns for a field of the type `Account`.
Json AccountValue(const Context& player);

double BalanceOf(const Context& player, const std::string& symbol);
/// Every symbol of the catalogue, in its order.
std::vector<Resource> Balances(const Context& player);
void Credit(const Context& player, const Resource& gain);
/// Refuses the request when the player cannot pay.
void Debit(const Context& player, const Resource& cost);
void Debit(const Context& player, const std::vector<Resource>& costs);
/// Tells the player's clients of balances that changed without their asking.
void PushBalances(const Context& player);

int LevelIndex(const Context& player);
/// Refuses the request with "<what> needs level <n>" below that level.
void RequireLevel(const Context& player, int levelIndex, std::string_view what);
void GainExperience(const Context& player, int64_t points);

/// The battery with the refills up to now.
Battery CurrentBattery(const Context& player);
/// Refuses the request when the player has less.
void SpendPower(const Context& player, float amount);
/// Fills up to the maximum.
void AddPower(const Context& player, float amount);

} // namespace Trelk::Sandbox
