/*
 * Paints a tile map from rows of letters and lets each tile choose its look from its neighbours.
 * TerrainPainting makes one shared tile per letter and sets it in all the cells with that letter.
 * A tile with rules installs a callback that compares the cells around it with itself, so sharing
 * the tile is what makes neighbours count as the same.
 */
#include "world/views/worldmap/EnvironmentTiles.h"

#include "platform/localisation/Texts.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TerrainPainting);

namespace {

Vector2Int CellAt(Vector2Int cell, Vector2 offset) {
    return {cell.X + Math::RoundToInt(offset.X), cell.Y + Math::RoundToInt(offset.Y)};
}

} // namespace

RuleTile::RuleTile(std::string name, Sprite look, std::vector<NeighbourRule> rules) : _rules(std::move(rules)) {
    Name = std::move(name);
    Look = std::move(look);
    if (!_rules.empty()) {
        // The callback keeps a raw pointer to this tile, so a copy of the tile would still ask the
        // original.
        Rule = [this](const Tilemap& map, Vector2Int cell) { return LookAt(map, cell); };
    }
}

// Rules are tried in order, so narrow ones belong before broad ones; a rule with both lists empty
// holds everywhere. The comparison is by tile identity, not by name or look.
Sprite RuleTile::LookAt(const Tilemap& map, Vector2Int cell) const {
    const auto isThis = [&](Vector2 offset) { return map.GetTile(CellAt(cell, offset)).get() == this; };
    for (const NeighbourRule& rule : _rules) {
        if (std::ranges::all_of(rule.This, isThis) && std::ranges::none_of(rule.NotThis, isThis)) {
            return rule.Look;
        }
    }
    return Look;
}

std::string EnvironmentIsometricRuleTile::EnvironmentName() const {
    return _environmentNameLocalized.empty() ? _environmentName : Texts::Get(_environmentNameLocalized);
}

void TerrainPainting::Awake() {
    const bool isIsometric = GetNode().Has("isometric") && GetNode().Get("isometric").As<bool>();
    std::map<char, std::shared_ptr<const Tile>> tiles;
    for (const auto& kind : *_tiles) {
        if (kind.Letter.size() != 1) {
            throw TemplateError(fmt::format("\"{}\" is no letter for {}", kind.Letter, kind.EnvironmentName));
        }
        // A letter listed twice ends up with the later setting.
        tiles[kind.Letter.front()] =
            isIsometric ? std::shared_ptr<const Tile>(std::make_shared<EnvironmentIsometricRuleTile>(
                              kind.EnvironmentName, kind.LocalizedName, kind.Look, kind.Rules))
                        : std::make_shared<EnvironmentRuleTile>(kind.EnvironmentName, kind.Look, kind.Rules);
    }
    const auto map = GetNode().Require<Tilemap>();
    for (int y = 0; y < std::ssize(*_rows); ++y) {
        const std::string& row = (*_rows)[y];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (const auto tile = tiles.find(row[x]); tile != tiles.end()) {
                map->SetTile({x, y}, tile->second);
            }
        }
    }
}

} // namespace Trelk::Core::inline Views
