#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/numerics/Math.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

/// How the badge of one proficiency level looks.
struct ProficiencyResourceBadgeConfig {
    Sprite Image;
    ResourceRenderer::Material SymbolMaterial = ResourceRenderer::Material::Plain;
    bool ShineAnimation = true;
};

/// The badges by level index.
struct ProficiencyResourceBadgeContainer {
    /// Levels beyond the table share its last badge; an empty table raises.
    const ProficiencyResourceBadgeConfig& GetConfigByLevel(int level) const {
        return Configs.at(Math::Clamp(level, 0, static_cast<int>(Configs.size()) - 1));
    }

    std::vector<ProficiencyResourceBadgeConfig> Configs;
};

} // namespace Trelk::Core::inline Views
