#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// A building at a level; 0 is its ruin.
struct Building {
    std::string Type;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(Building, (), (Type, Level))

/// A player's buildings.
struct PlayerBase {
    static constexpr auto Collection = "bases";

    std::vector<Building> Buildings;

    int LevelOf(const std::string& type) const;
};
BOOST_DESCRIBE_STRUCT(PlayerBase, (), (Buildings))

/// The base of a ready-made account, or of a rival.
PlayerBase MakePlayerBase(const Context& context, const Preset& preset);

int BuildingLevel(const Context& player, const std::string& type);

/// Whether the building's content has that level.
bool HasBuildingLevel(const Context& context, const Building& building);

/// For other content files: the building can reach that level.
void CheckBuildingLevel(const ContentCheck& check, const Building& building);

} // namespace Trelk::Sandbox
