/*
 * Turns the vault's records into models: slots with their amounts, the definition's list of
 * symbols, and the perks of an upgrade. Each converter builds new objects and keeps no state of
 * its own.
 */
#pragma once

#include "backend/converters/IConverter.h"
#include "economy/dtos/VaultDTO.h"
#include "economy/models/VaultModels.h"

namespace Trelk::Core::inline Converter {

class VaultItemConverter : public IConverter<VaultItemDTO, std::shared_ptr<VaultItemModel>> {
public:
    std::shared_ptr<VaultItemModel> Convert(const VaultItemDTO& record) const override {
        // Symbol and amount go into one resource that the slot is built around; the other fields
        // are set on the slot itself.
        auto item = std::make_shared<VaultItemModel>(MakeResource(record.Symbol, record.Amount));
        item->Capacity.Set(record.Capacity);
        item->IsUnlocked.Set(record.IsUnlocked);
        item->BuildingUnlockLevel.Set(record.BuildingUnlockLevel);
        return item;
    }
};

class VaultDefinitionConverter
    : public IConverter<std::vector<VaultItemDefinitionDTO>, std::shared_ptr<VaultDefinitionModel>> {
public:
    std::shared_ptr<VaultDefinitionModel> Convert(const std::vector<VaultItemDefinitionDTO>& records) const override {
        auto definition = std::make_shared<VaultDefinitionModel>();
        for (const auto& record : records) {
            // Record order is kept, and a repeated symbol gives a repeated item.
            definition->Items.Add(std::make_shared<VaultItemDefinitionModel>(record.Symbol));
        }
        return definition;
    }
};

// Two conversions under one name, told apart by the argument's type: the query result's overload
// calls the single perk's for each entry. An empty result gives an empty list.
class VaultUpgradePerkConverter : public IConverter<VaultUpgradeQueryResultDTO, std::vector<VaultUpgradePerkModel>>,
                                  public IConverter<VaultUpgradePerkDTO, VaultUpgradePerkModel> {
public:
    std::vector<VaultUpgradePerkModel> Convert(const VaultUpgradeQueryResultDTO& record) const override {
        std::vector<VaultUpgradePerkModel> perks;
        perks.reserve(record.UpgradePerks.size());
        for (const auto& perk : record.UpgradePerks) {
            perks.push_back(Convert(perk));
        }
        return perks;
    }

    VaultUpgradePerkModel Convert(const VaultUpgradePerkDTO& record) const override {
        // Filled by position, so the order here must match the model's: symbol, capacity, added
        // capacity.
        return {record.Symbol, record.Capacity, record.AddedCapacity};
    }
};

} // namespace Trelk::Core::inline Converter
