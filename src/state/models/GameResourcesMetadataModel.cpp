/*
 * Turns resource records into catalogue entries and answers questions about them by scanning the
 * list. Lookups differ in how they treat case, so a symbol that one method finds may be unknown to
 * another.
 */
#include "state/models/GameResourcesMetadataModel.h"

namespace Trelk::Core::inline Models {

ResourceMetadataModel::ResourceMetadataModel(const ResourceMetadataDTO& record)
    : Symbol(record.Symbol),
      Rank(record.Rank),
      ChainId(record.ChainId),
      Features(record.Features),
      IsFixed(record.IsFixed),
      Sector(record.Sector) {
    for (const auto& conversion : record.Conversions) {
        Conversions.push_back({conversion.Symbol, conversion.Factor});
    }
}

bool ResourceMetadataModel::IsTransferable() const {
    // The feature must match exactly, so "Transfer" does not count.
    return std::ranges::count(Features, TransferableFeature) > 0;
}

std::optional<ConversionTokenModel> ResourceMetadataModel::TryGetConversion(std::string_view symbol) const {
    for (const auto& conversion : Conversions) {
        if (EqualsIgnoreCase(conversion.Symbol, symbol)) {
            return conversion;
        }
    }
    return std::nullopt;
}

void GameResourcesMetadataModel::UpdateFrom(const std::vector<ResourceMetadataDTO>& records) {
    // The catalogue is rebuilt, not merged: entries handed out before keep their old data, and a
    // resource missing from the records is gone.
    ResourcesMetadata.Clear();
    for (const auto& record : records) {
        ResourcesMetadata.Add(std::make_shared<ResourceMetadataModel>(record));
    }
}

std::shared_ptr<ResourceMetadataModel>
GameResourcesMetadataModel::TryGetResourceMetadata(std::string_view symbol) const {
    // Case matters here: "gold" does not find "GOLD", though `GetResourceIndex` would.
    return ResourcesMetadata.Find([&](const auto& entry) { return entry->Symbol == symbol; });
}

int GameResourcesMetadataModel::GetResourceIndex(std::string_view symbol) const {
    const auto found =
        ResourcesMetadata.Find([&](const auto& entry) { return EqualsIgnoreCase(entry->Symbol, symbol); });
    // This is the rank from the record, not the place in the list: an entry that comes first with
    // rank 40 gives 40.
    return found ? found->Rank : -1;
}

std::vector<std::string> GameResourcesMetadataModel::GetFactoryResourceSymbols() const {
    return SymbolsWhere([](const ResourceMetadataModel& entry) { return !entry.IsInitialResource(); });
}

std::vector<std::string> GameResourcesMetadataModel::GetSymbolsFromFixedAreas() const {
    return SymbolsWhere([](const ResourceMetadataModel& entry) { return entry.IsFixed; });
}

std::vector<std::string>
GameResourcesMetadataModel::SymbolsWhere(bool (*isWanted)(const ResourceMetadataModel&)) const {
    // Symbols keep the order of the catalogue, and their own casing.
    std::vector<std::string> symbols;
    for (const auto& entry : ResourcesMetadata) {
        if (isWanted(*entry)) {
            symbols.push_back(entry->Symbol);
        }
    }
    return symbols;
}

} // namespace Trelk::Core::inline Models
