#pragma once

#include "platform/reactive/ObservableList.h"
#include "state/dtos/ResourceMetadataDTO.h"

namespace Trelk::Core::inline Models {

/// A token that can be bought with a resource.
class ConversionTokenModel {
public:
    std::string Symbol;
    float Factor = 0;
};

/// What the catalogue says of one resource.
class ResourceMetadataModel {
public:
    static constexpr std::string_view TransferableFeature = "transfer";

    explicit ResourceMetadataModel(const ResourceMetadataDTO& record);

    bool IsInitialResource() const { return Sector == 0; }
    /// Whether it can move between the game and the chain.
    bool IsTransferable() const;
    /// Ignores case.
    std::optional<ConversionTokenModel> TryGetConversion(std::string_view symbol) const;

    std::string Symbol;
    /// The position in the display order.
    int Rank;
    std::vector<ConversionTokenModel> Conversions;
    int ChainId;
    std::vector<std::string> Features;
    /// Whether it belongs to a fixed area.
    bool IsFixed;
    int Sector;
};

/// The catalogue of every resource in the game.
class GameResourcesMetadataModel {
public:
    void UpdateFrom(const std::vector<ResourceMetadataDTO>& records);

    /// By the exact symbol; null when there is none.
    std::shared_ptr<ResourceMetadataModel> TryGetResourceMetadata(std::string_view symbol) const;
    /// The rank, by the symbol in any case; -1 when there is none.
    int GetResourceIndex(std::string_view symbol) const;
    std::vector<std::string> GetFactoryResourceSymbols() const;
    std::vector<std::string> GetSymbolsFromFixedAreas() const;

    ObservableList<std::shared_ptr<ResourceMetadataModel>> ResourcesMetadata;

private:
    std::vector<std::string> SymbolsWhere(bool (*isWanted)(const ResourceMetadataModel&)) const;
};

} // namespace Trelk::Core::inline Models
