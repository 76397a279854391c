#pragma once

#include "platform/engine/Component.h"
#include "platform/world/Tilemap.h"

namespace Trelk::Core::inline Views {

/// What a terrain tile tells of its cell.
class IEnvironmentRuleTile {
public:
    virtual ~IEnvironmentRuleTile() = default;
    virtual std::string EnvironmentName() const = 0;
};

/// A terrain tile whose name is one of the game's texts.
class IEnvironmentRuleTileWithLocalization {
public:
    virtual ~IEnvironmentRuleTileWithLocalization() = default;
    /// The key of the name among the texts; empty when the tile has none.
    virtual const std::string& LocalizedString() const = 0;
};

/// A look for cells whose neighbours, at these offsets, are and are not of the same tile.
struct NeighbourRule {
    Sprite Look;
    std::vector<Vector2> This;
    std::vector<Vector2> NotThis;
};
BOOST_DESCRIBE_STRUCT(NeighbourRule, (), (Look, This, NotThis))

/// A tile that picks its look from its neighbours: the first rule that holds, else its own look.
class RuleTile : public Tile {
public:
    RuleTile(std::string name, Sprite look, std::vector<NeighbourRule> rules);

private:
    Sprite LookAt(const Tilemap& map, Vector2Int cell) const;

    std::vector<NeighbourRule> _rules;
};

/// A rule tile that names its terrain.
class EnvironmentRuleTile : public RuleTile, public IEnvironmentRuleTile {
public:
    EnvironmentRuleTile(std::string environmentName, Sprite look, std::vector<NeighbourRule> rules)
        : RuleTile(environmentName, std::move(look), std::move(rules)), _environmentName(std::move(environmentName)) {}

    std::string EnvironmentName() const override { return _environmentName; }

private:
    std::string _environmentName;
};

/// A rule tile of an isometric map that names its terrain in the player's language.
class EnvironmentIsometricRuleTile : public RuleTile,
                                     public IEnvironmentRuleTile,
                                     public IEnvironmentRuleTileWithLocalization {
public:
    EnvironmentIsometricRuleTile(std::string environmentName, std::string localizedName, Sprite look,
                                 std::vector<NeighbourRule> rules)
        : RuleTile(environmentName, std::move(look), std::move(rules)),
          _environmentName(std::move(environmentName)),
          _environmentNameLocalized(std::move(localizedName)) {}

    /// In the selected language when the tile has a text, else as it was named.
    std::string EnvironmentName() const override;
    const std::string& LocalizedString() const override { return _environmentNameLocalized; }

private:
    std::string _environmentName;
    std::string _environmentNameLocalized;
};

/// One kind of cell of a painted layer.
struct TerrainTileSetting {
    /// The letter that stands for it in the rows.
    std::string Letter;
    std::string EnvironmentName;
    /// The key of its name among the texts.
    std::string LocalizedName;
    Sprite Look;
    std::vector<NeighbourRule> Rules;
};
BOOST_DESCRIBE_STRUCT(TerrainTileSetting, (), (Letter, EnvironmentName, LocalizedName, Look, Rules))

/// Fills the tile map on its node from rows of letters, as a painter laid it out: row 0 is y = 0, and each letter
/// one cell from x = 0 on. A letter without a tile leaves its cell empty. An isometric layer gets isometric tiles,
/// with their names in the player's language.
class TerrainPainting : public Component {
private:
    void Awake() override;

    Setting<std::vector<TerrainTileSetting>> _tiles{this, "tiles"};
    Setting<std::vector<std::string>> _rows{this, "rows"};
};

} // namespace Trelk::Core::inline Views
