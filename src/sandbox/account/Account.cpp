/*
 * Keeps a player's balances, experience and power, and refuses requests that the player cannot
 * afford. Power is stored as of its last change, and CurrentBattery works out the refills since
 * then whenever it is read. SpendPower and AddPower therefore start from CurrentBattery and store
 * the result. Credit and Debit both reach a balance through BalanceEntry, which checks the symbol
 * and the amount first.
 */
#include "sandbox/account/Account.h"

#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

/// Discounted costs are fractions, which the two sides may have summed in different orders.
constexpr double AmountTolerance = 1e-6;
/// The client counts its refill down on the device's clock, but stamps actions with its estimate of ours.
constexpr auto RefillTolerance = 2s;

const GameRules& Rules(const Context& context) {
    return context.Config<GameContent>().GameConfiguration;
}

// Returns a reference into the map, adding an entry of 0 for a known symbol that the player has
// not held yet. Negative amounts are refused, or a Debit could raise a balance; 0 is allowed.
double& BalanceEntry(const Context& player, const Resource& change) {
    RequireBy(player.Config<ResourceContent>().Resources, &ResourceKind::Symbol, change.Symbol, "resource");
    Require(std::isfinite(change.Amount) && change.Amount >= 0, "{} is no amount of {}", change.Amount, change.Symbol);
    return player.Own<Account>().Balances[change.Symbol];
}

// The experience is set to the very start of the preset's level. An index out of range would make
// at() throw, which GameContent::Check rules out for presets. Replay takes no action time earlier
// than LastUserActionAt, so actions cannot count from before the account was made.
void SetUp(const Context& player, const Preset& preset) {
    auto& account = player.Own<Account>();
    account.ExperiencePoints = player.Config<GameContent>().LevelPoints.at(preset.LevelIndex);
    account.Charge.Power = Rules(player).MaxPower;
    account.LastUserActionAt = player.Now();
    Credit(player, {"COIN", preset.Coins});
}

void Install(Registry& registry) {
    registry.OnAccountCreated(SetUp);
    registry.Query("account", AccountValue);
    registry.Field("Account", "resources", Balances);
}

const Feature Accounts(Install);

} // namespace

Json AccountValue(const Context& player) {
    auto& account = player.Own<Account>();
    // The client drops a snapshot that is older than the one it holds.
    account.UpdatedAt = std::max(account.UpdatedAt, player.Now());
    const auto battery = CurrentBattery(player);
    auto value = ToJson(account);
    value["id"] = player.Uid();
    value["power"] = battery.Power;
    // CurrentBattery leaves RefillAt later than Now, so the wait is above 0. A full battery can
    // still carry a RefillAt, after spending 0 from full, and then no wait is reported.
    if (battery.RefillAt && battery.Power < Rules(player).MaxPower) {
        value["powerMillisecondsUntilRefill"] = (*battery.RefillAt - player.Now()).TotalMilliseconds();
    }
    return value;
}

// Looks up without adding an entry, so an unknown symbol also gives 0.
double BalanceOf(const Context& player, const std::string& symbol) {
    const auto& balances = player.Own<Account>().Balances;
    const auto found = balances.find(symbol);
    return found == balances.end() ? 0 : found->second;
}

std::vector<Resource> Balances(const Context& player) {
    std::vector<Resource> balances;
    for (const auto& kind : player.Config<ResourceContent>().Resources) {
        balances.push_back({kind.Symbol, BalanceOf(player, kind.Symbol)});
    }
    return balances;
}

void Credit(const Context& player, const Resource& gain) {
    BalanceEntry(player, gain) += gain.Amount;
}

void Debit(const Context& player, const Resource& cost) {
    auto& balance = BalanceEntry(player, cost);
    // With 4.9999995 held and a cost of 5, the tolerance lets the payment pass, and the max below
    // turns the remaining -0.0000005 into 0.
    Require(balance + AmountTolerance >= cost.Amount, "Resource {} is short: {} needed, {} held", cost.Symbol,
            cost.Amount, balance);
    balance = std::max(0.0, balance - cost.Amount);
}

// Costs are taken one after another, so a symbol listed twice must be covered by what the first
// left.
void Debit(const Context& player, const std::vector<Resource>& costs) {
    for (const auto& cost : costs) {
        Debit(player, cost);
    }
}

void PushBalances(const Context& player) {
    player.Push("RESOURCE_BALANCE_UPDATE",
                Json::Object({{"lastUserActionAt", player.Own<Account>().LastUserActionAt.ToUnixMilliseconds()},
                              {"balances", ToJson(Balances(player))}}));
}

int LevelIndex(const Context& player) {
    return player.Config<GameContent>().LevelIndexOf(player.Own<Account>().ExperiencePoints);
}

void RequireLevel(const Context& player, int levelIndex, std::string_view what) {
    // Indices count from 0 and the message from 1: index 4 reads as "level 5".
    Require(LevelIndex(player) >= levelIndex, "{} needs level {}", what, levelIndex + 1);
}

// Several levels at once raise one event. With levels at 0, 100 and 250, going from 90 to 290
// moves the index from 0 to 2 and raises LEVEL_GAINED with 2.
void GainExperience(const Context& player, int64_t points) {
    const int before = LevelIndex(player);
    player.Own<Account>().ExperiencePoints += points;
    if (const int gained = LevelIndex(player) - before; gained > 0) {
        player.Raise({.Kind = "LEVEL_GAINED", .Amount = static_cast<double>(gained)});
    }
}

// Works on a copy and stores nothing. Each refill is timed from the end of the last, so no time is
// lost between reads: at 3 power a minute and a maximum of 10, a battery of 2 whose refill ended
// 70 seconds ago has 8, with 50 seconds to go. The loop ends because the content check demands a
// positive step and period.
Battery CurrentBattery(const Context& player) {
    const auto& rules = Rules(player);
    auto battery = player.Own<Account>().Charge;
    while (battery.RefillAt && *battery.RefillAt <= player.Now()) {
        battery.Power = std::min(rules.MaxPower, battery.Power + rules.PowerPerRefill);
        battery.RefillAt = battery.Power < rules.MaxPower
                               ? std::optional(battery.RefillAt->AddMilliseconds(rules.MillisecondsToRefill))
                               : std::nullopt;
    }
    return battery;
}

void SpendPower(const Context& player, float amount) {
    auto battery = CurrentBattery(player);
    if (battery.Power < amount) {
        // Counts a refill that is due within the tolerance. Its RefillAt has moved on as well, so
        // the same refill is not granted again later.
        battery = CurrentBattery(player.At(player.Now() + RefillTolerance));
    }
    Require(battery.Power >= amount, "Not enough power: {} needed, {} held", amount, battery.Power);
    battery.Power -= amount;
    // A running refill keeps its time; spending starts one only when none runs.
    if (!battery.RefillAt) {
        battery.RefillAt = player.Now().AddMilliseconds(Rules(player).MillisecondsToRefill);
    }
    player.Own<Account>().Charge = battery;
}

void AddPower(const Context& player, float amount) {
    auto battery = CurrentBattery(player);
    battery.Power = std::min(Rules(player).MaxPower, battery.Power + amount);
    // The exact comparison holds because min returns MaxPower itself once the sum reaches it.
    if (battery.Power == Rules(player).MaxPower) {
        battery.RefillAt.reset();
    }
    player.Own<Account>().Charge = battery;
}

} // namespace Trelk::Sandbox
