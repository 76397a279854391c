/*
 * Gives each account a vault whose slots fill by the clock alone. Nothing ticks: the stored state
 * is the moment at which each open slot began to fill, and `StoredIn` works the amount out from it
 * whenever it is needed. Unlocking writes that moment, and claiming credits the amount and moves
 * the moment to now. The content lists the slots and the hours they take, while the level of the
 * player's vault building decides which may be opened and how much they hold.
 */
#include "sandbox/account/Account.h"
#include "sandbox/buildings/Buildings.h"
#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

constexpr auto VaultBuilding = "VAULT";

struct Slot {
    std::string Symbol;
    int BuildingUnlockLevel = 1;
    int CapacityPerLevel = 0;

    /// A slot that is still out of reach shows what it will start with.
    int CapacityAt(int vaultLevel) const {
        // With 50 per level and an unlock level of 3, vault level 3 gives 50 and level 5 gives
        // 150. Level 1 would give a factor of -1, which the lower bound turns into 1, so 50 again.
        return CapacityPerLevel * std::max(1, vaultLevel - BuildingUnlockLevel + 1);
    }
};
BOOST_DESCRIBE_STRUCT(Slot, (), (Symbol, BuildingUnlockLevel, CapacityPerLevel))

struct VaultContent {
    static constexpr auto File = "vaults.json";

    // One time for all slots, whatever their size: a larger capacity fills faster, not longer.
    // `StoredIn` divides by it, so it must be above zero.
    double HoursToFill = 0;
    std::vector<Slot> Slots;

    void Check(const ContentCheck& check) const {
        check.That(HoursToFill > 0, "needs hoursToFill");
        // The symbol is the key in `FillingSince`, so two slots with the same one would share a
        // single starting moment.
        check.Unique(Slots, &Slot::Symbol);
        for (const auto& slot : Slots) {
            const auto entry = check.At(slot.Symbol);
            CheckAmounts(entry, {{slot.Symbol, static_cast<double>(slot.CapacityPerLevel)}});
            CheckBuildingLevel(entry, {VaultBuilding, slot.BuildingUnlockLevel});
        }
    }
};
BOOST_DESCRIBE_STRUCT(VaultContent, (), (HoursToFill, Slots))

struct VaultRoom {
    static constexpr auto Collection = "vaults";

    /// The unlocked slots, by symbol.
    std::map<std::string, DateTime> FillingSince;
};
BOOST_DESCRIBE_STRUCT(VaultRoom, (), (FillingSince))

double StoredIn(const Context& player, const Slot& slot) {
    const auto& filling = player.Own<VaultRoom>().FillingSince;
    if (!filling.contains(slot.Symbol)) {
        return 0;
    }
    // With 8 hours to fill, 2 hours give a share of 0.25; a capacity of 150 then holds 37.5, cut
    // down to 37. After 8 hours the share stays at 1.
    const double share =
        (player.Now() - filling.at(slot.Symbol)).TotalHours() / player.Config<VaultContent>().HoursToFill;
    // The capacity is that of the present level, so raising the vault also raises what a partly
    // filled slot holds.
    return std::floor(std::clamp(share, 0.0, 1.0) * slot.CapacityAt(BuildingLevel(player, VaultBuilding)));
}

// Locked slots are listed too, with an amount of 0.
Json Slots(const Context& player) {
    auto slots = Json::Array();
    for (const auto& slot : player.Config<VaultContent>().Slots) {
        auto value = ToJson(slot);
        value["amount"] = StoredIn(player, slot);
        value["capacity"] = slot.CapacityAt(BuildingLevel(player, VaultBuilding));
        value["isUnlocked"] = player.Own<VaultRoom>().FillingSince.contains(slot.Symbol);
        slots.Add(std::move(value));
    }
    return slots;
}

/// Slots of earlier levels are half full; those of the vault's own level are left to unlock.
void SetUp(const Context& player, const Preset& preset) {
    const auto& content = player.Config<VaultContent>();
    const int level = MakePlayerBase(player, preset).LevelOf(VaultBuilding);
    for (const auto& slot : content.Slots) {
        if (slot.BuildingUnlockLevel < level) {
            player.Own<VaultRoom>().FillingSince[slot.Symbol] = player.Now().AddHours(-content.HoursToFill / 2);
        }
    }
}

Json UnlockVault(const Call& call) {
    const auto& slot =
        RequireBy(call.Config<VaultContent>().Slots, &Slot::Symbol, call.Argument("symbol"), "vault slot");
    Require(BuildingLevel(call, VaultBuilding) >= slot.BuildingUnlockLevel, "The vault needs level {} for {}",
            slot.BuildingUnlockLevel, slot.Symbol);
    auto& filling = call.Own<VaultRoom>().FillingSince;
    // Opening a slot twice would restart its clock and lose what it has gathered.
    Require(!filling.contains(slot.Symbol), "The vault slot of {} is open already", slot.Symbol);
    filling[slot.Symbol] = call.Now();
    return Json::Object({{"account", AccountValue(call)}});
}

/// Empties every slot into the account; each starts filling again from now.
Json ClaimVault(const Call& call) {
    for (const auto& slot : call.Config<VaultContent>().Slots) {
        // A slot with less than one whole unit keeps its starting moment, so claiming too early
        // loses no progress. Locked slots count as 0 as well, which keeps the assignment below
        // from opening them.
        if (const double stored = StoredIn(call, slot); stored > 0) {
            Credit(call, {slot.Symbol, stored});
            call.Own<VaultRoom>().FillingSince[slot.Symbol] = call.Now();
        }
    }
    return Json::Object({{"account", AccountValue(call)}});
}

Json Configuration(const Call& call) {
    auto symbols = Json::Array();
    for (const auto& slot : call.Config<VaultContent>().Slots) {
        symbols.Add(Json::Object({{"symbol", slot.Symbol}}));
    }
    return symbols;
}

/// What the vault gains by reaching a level: more room in each slot, and the slots that open at it.
Json Upgrade(const Call& call) {
    const int level = call.Argument<int>("vaultLevel");
    // Only the vault's own levels: any other would be a guess, and a far one would overflow the capacity.
    Require(level > 0 && HasBuildingLevel(call, {VaultBuilding, level}), "The vault has no level {}", level);
    auto perks = Json::Array();
    for (const auto& slot : call.Config<VaultContent>().Slots) {
        if (slot.BuildingUnlockLevel > level) {
            continue;
        }
        const int capacity = slot.CapacityAt(level);
        // A slot that opens at this very level counts from 0, because `CapacityAt` would already
        // report its starting capacity for the level before and the gain would vanish. With 50 per
        // level and unlock level 3, level 3 adds 50 - 0 and level 4 adds 100 - 50.
        const int before = slot.BuildingUnlockLevel < level ? slot.CapacityAt(level - 1) : 0;
        if (capacity > before) {
            perks.Add(
                Json::Object({{"symbol", slot.Symbol}, {"capacity", capacity}, {"addedCapacity", capacity - before}}));
        }
    }
    return Json::Object({{"upgradePerks", perks}});
}

void Install(Registry& registry) {
    registry.Load<VaultContent>();
    registry.OnAccountCreated(SetUp);
    registry.Field("Account", "vaults", Slots);
    registry.Query("vaultConfiguration", Configuration);
    registry.Query("vaultUpgrade", Upgrade);
    registry.Mutation("unlockVault", UnlockVault);
    registry.Mutation("claimVault", ClaimVault);
}

const Feature Vaults(Install);

} // namespace
} // namespace Trelk::Sandbox
