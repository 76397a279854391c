/*
 * Paints a tile map from noise and looks for places on it where bases can stand. Initialize on the
 * builder sets up two noise fields and then paints ground and water row by row, so it spans many
 * frames. The preview waits for that to end before it marks plots on a separate layer, because the
 * plot test reads a noise field that Initialize sets up. The base finder works alone on layers
 * that already hold tiles: it reduces them to a grid of free cells, picks spots from that grid and
 * only then places its own tiles.
 */
#include "world/views/worldmap/MapGenerators.h"

#include "platform/json/Records.h"
#include "platform/world/WorldNode.h"
#include "world/views/worldmap/NavigatableMap.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(GlobalWorldTilemapView);
HALVORA_COMPONENT(PlayerBaseGenerationTemp);
HALVORA_COMPONENT(GlobalWorldTilemapPreview);

Tilemap::TilePtr TileSetting::ToTile() const {
    auto tile = std::make_shared<Tile>();
    tile->Name = Name;
    tile->Look = Look;
    return tile;
}

Routine GlobalWorldTilemapView::Initialize() {
    // Both fields must have their types before they are sampled: BuildMap reads the first,
    // IsEmptyPlot the second.
    _mapGenerationNoise.NoiseType = GradientNoise::Kind::OpenSimplex2;
    _emptyPlotsNoise.NoiseType = *_emptyPlotNoiseType;
    _emptyPlotsNoise.FractalType = *_emptyPlotFractalType;
    co_await BuildMap();
}

Routine GlobalWorldTilemapView::BuildMap() {
    // One tile object per kind is made up front and shared by all cells of that kind.
    const auto ground = _groundTile->ToTile();
    const auto water = _waterTile->ToTile();
    for (int y = 0; y < *_height; ++y) {
        for (int x = 0; x < *_width; ++x) {
            // The origin is added after scaling, so it is in noise units, not cells: at scale 0.5
            // and origin 3, cell 10 samples 0.5 * 10 + 3 = 8.
            const float height = _mapGenerationNoise.GetNoise(*_noiseScale * static_cast<float>(x) + _origin->X,
                                                              _origin->Y + *_noiseScale * static_cast<float>(y));
            // A height exactly at the limit becomes water.
            _groundTilemap->SetTile({x, y}, height > *_waterHeight ? ground : water);
        }
        co_await NextFrame();
    }
}

bool GlobalWorldTilemapView::IsEmptyPlot(int x, int y) const {
    // The origin plays no part here, so moving it changes the terrain but leaves the plots where
    // they were. At the default scale of 40, neighbouring cells sample points 40 apart.
    return _emptyPlotsNoise.GetNoise(*_emptyPlotScale * static_cast<float>(x),
                                     *_emptyPlotScale * static_cast<float>(y)) <= *_emptyPlotHeight;
}

void GlobalWorldTilemapView::SetEmptyPlotTile(Vector2Int cell) const {
    _elementsTilemap->SetTile(cell, _plotTile->ToTile());
}

void GlobalWorldTilemapView::SetPlayerPlotTile(Vector2Int cell) const {
    _elementsTilemap->SetTile(cell, _playerPlotTile->ToTile());
}

Vector2Int GlobalWorldTilemapView::GetTile(Vector3 worldPosition) const {
    return _groundTilemap->WorldToCell(worldPosition);
}

Vector3 GlobalWorldTilemapView::GetWorldPosition(Vector2Int cell) const {
    return _groundTilemap->CellToWorld(cell);
}

Routine GlobalWorldTilemapPreview::Run() {
    co_await _builder->Initialize();
    for (int y = 0; y < _builder->Height(); ++y) {
        for (int x = 0; x < _builder->Width(); ++x) {
            if (_builder->IsEmptyPlot(x, y)) {
                _builder->SetEmptyPlotTile({x, y});
            }
        }
    }
    // Comes after the loop so that it replaces an empty plot's mark in the same cell. Integer
    // division picks the cell: a width of 5 gives column 2.
    _builder->SetPlayerPlotTile({_builder->Width() / 2, _builder->Height() / 2});
}

bool PlayerBaseGenerationTemp::AreAllNeighborsFree(const FreeGrid& grid, int x, int y) {
    // Nothing checks the bounds, so the caller must keep x and y between 1 and Size - 2.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (!grid[x + dx][y + dy]) {
                return false;
            }
        }
    }
    return true;
}

// The grid is taken by value because picking marks cells in it. On a wholly free grid (1, 1) is
// picked, (1, 2) fails because its block holds (1, 1), and (1, 3) is picked again.
PlayerBaseGenerationTemp::Positions PlayerBaseGenerationTemp::PickSpots(FreeGrid grid) {
    Positions picked;
    // The outermost rows and columns are never centres, as their blocks would reach outside the
    // grid.
    for (int i = 1; i < Size - 1; ++i) {
        for (int j = 1; j < Size - 1; ++j) {
            if (AreAllNeighborsFree(grid, i, j)) {
                picked.positions.push_back({i, j});
                // Any later block that holds this cell is no longer free, so no two spots touch.
                grid[i][j] = false;
            }
        }
    }
    return picked;
}

bool PlayerBaseGenerationTemp::IsFloor(Vector2Int cell) const {
    const auto tile = GetTopTileAtPosition<Tile>(cell);
    // Only the topmost tile counts, so a wall above floor blocks the cell, while a cell with no
    // tile on any layer passes as floor.
    return !tile || std::ranges::find(*_floorTiles, tile->Name) != _floorTiles->end();
}

void PlayerBaseGenerationTemp::Start() {
    // Must come before the grid is filled: IsFloor searches these layers, and with none every cell
    // would pass.
    _mapLayers = LayersFromTheTop(GetNode());
    const GradientNoise noise{.Seed = 1337, .Frequency = 11.63f, .NoiseType = GradientNoise::Kind::OpenSimplex2};
    FreeGrid free{};
    for (int i = 0; i < Size; ++i) {
        for (int j = 0; j < Size; ++j) {
            // The fixed seed makes the same map give the same spots on each run. The first index
            // is x and the second y, as in IsFloor's cell.
            free[i][j] = noise.GetNoise(static_cast<float>(i), static_cast<float>(j)) < 0.8f && IsFloor({i, j});
        }
    }
    const Positions spots = PickSpots(free);
    const auto tile = _playerBaseTile->ToTile();
    for (const auto& [x, y] : spots.positions) {
        _playerBaseLayer->SetTile({x, y}, tile);
    }
    Log::Info("Total bases: {}", spots.positions.size());
    Log::Info("{}", ToJson(spots).ToString());
}

} // namespace Trelk::Core::inline Views
