#pragma once

#include "platform/engine/Component.h"
#include "platform/world/Tilemap.h"

namespace Trelk::Core::inline Views {

/// The cells of the belt tile map that one belt lies on.
class ConveyorBeltTilemapCoordinates : public Component {
public:
    Setting<std::vector<Vector2>> TileCoordinates{this, "tileCoordinates"};
};

/// Lays a plot's belt on the tile map while its node is shown.
class ConveyorBeltTilemapView : public Component {
public:
    /// Leaves a cell that already holds a tile as it is; taking the belt up empties all its cells.
    void Enable(bool enable) const {
        if (!_tilemap) {
            return;
        }
        auto tile = enable ? std::make_shared<Tile>() : nullptr;
        if (tile) {
            tile->Object = *_conveyorBeltTile;
        }
        for (const auto& cells : GetNode().GetComponentsInChildren<ConveyorBeltTilemapCoordinates>(Inactive::Include)) {
            // A list that is hidden or switched off lays no tiles; taking the belt up still empties every list, for
            // the lists on the belt's own node are hidden with it.
            if (enable && !(cells->GetNode().IsActiveInHierarchy() && cells->IsEnabled())) {
                continue;
            }
            for (const Vector2 point : *cells->TileCoordinates) {
                const Vector2Int cell{static_cast<int>(point.X), static_cast<int>(point.Y)};
                if (!enable || !_tilemap->HasTile(cell)) {
                    _tilemap->SetTile(cell, tile);
                }
            }
        }
    }

private:
    void OnEnable() override { Enable(true); }
    void OnDisable() override { Enable(false); }

    OptionalChild<Tilemap> _tilemap{this, "tilemap"};
    Setting<Template> _conveyorBeltTile{this, "conveyorBeltTile"};
};

/// Empties the tile map on its node, so that only the belts that are shown carry tiles.
class ClearConveyorBeltTilemap : public Component {
private:
    void Awake() override { GetNode().Require<Tilemap>()->ClearAllTiles(); }
};

} // namespace Trelk::Core::inline Views
