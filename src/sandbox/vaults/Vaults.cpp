#include "sandbox/account/Resources.h"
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
        return CapacityPerLevel * std::max(1, vaultLevel - BuildingUnlockLevel + 1);
    }
};
BOOST_DESCRIBE_STRUCT(Slot, (), (Symbol, BuildingUnlockLevel, CapacityPerLevel))

struct VaultContent {
    static constexpr auto File = "vaults.json";

    double HoursToFill = 0;
    std::vector<Slot> Slots;

    void Check(const ContentCheck& check) const {
        check.That(HoursToFill > 0, "needs hoursToFill");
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
    const double share =
        (player.Now() - filling.at(slot.Symbol)).TotalHours() / player.Config<VaultContent>().HoursToFill;
    return std::floor(std::clamp(share, 0.0, 1.0) * slot.CapacityAt(BuildingLevel(player, VaultBuilding)));
}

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

void Install(Registry& registry) {
    registry.Load<VaultContent>();
    registry.OnAccountCreated(SetUp);
    registry.Field("Account", "vaults", Slots);
}

const Feature Vaults(Install);

} // namespace
} // namespace Trelk::Sandbox
