#pragma once

#include "platform/engine/Value.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Models {

/// How one resource's slot fills: its colour, the pattern in the fill, what sparkles in it, and whether its surface
/// shows an edge.
struct VaultStylingConfig {
    std::string Symbol;
    Color FillColor;
    /// Empty for the container's default.
    Sprite FillSprite;
    Sprite ParticleMaterial;
    bool EdgeEnabled = false;
};

/// The look of every slot of the vault.
struct VaultConfigContainer {
    Sprite DefaultFillSprite;
    /// For a symbol that has no look of its own.
    VaultStylingConfig DefaultConfig;
    std::vector<VaultStylingConfig> Configs;

    /// Null when the symbol has no look of its own.
    const VaultStylingConfig* GetConfig(std::string_view symbol) const {
        const auto found = std::ranges::find_if(
            Configs, [symbol](const auto& config) { return EqualsIgnoreCase(config.Symbol, symbol); });
        return found == Configs.end() ? nullptr : &*found;
    }
};

} // namespace Trelk::Core::inline Models
