#pragma once

#include "platform/engine/Component.h"
#include "platform/numerics/Noise.h"
#include "platform/world/Tilemap.h"

namespace Trelk::Core::inline Views {

/// A drawing that a generator puts into cells.
struct TileSetting {
    std::string Name;
    Sprite Look;

    Tilemap::TilePtr ToTile() const;
};
BOOST_DESCRIBE_STRUCT(TileSetting, (), (Name, Look))

/// Builds ground and water from noise, a row a frame, and marks plots on a second layer.
class GlobalWorldTilemapView : public Component {
public:
    int Width() const { return *_width; }
    int Height() const { return *_height; }

    /// Ends when the map is built.
    Routine Initialize();
    Routine BuildMap();
    /// Where the second noise dips low enough for a plot that nobody holds.
    bool IsEmptyPlot(int x, int y) const;
    void SetEmptyPlotTile(Vector2Int cell) const;
    void SetPlayerPlotTile(Vector2Int cell) const;
    /// The ground's cell under a world point, and the middle of a ground cell.
    Vector2Int GetTile(Vector3 worldPosition) const;
    Vector3 GetWorldPosition(Vector2Int cell) const;

private:
    Setting<int> _width{this, "width"};
    Setting<int> _height{this, "height"};
    Setting<Vector2> _origin{this, "origin", {}};
    Setting<float> _noiseScale{this, "noiseScale", 1};
    Child<Tilemap> _groundTilemap{this, "groundTilemap"};
    Child<Tilemap> _elementsTilemap{this, "elementsTilemap"};
    Setting<float> _waterHeight{this, "waterHeight", 0.3f};
    Setting<TileSetting> _groundTile{this, "groundTile"};
    Setting<TileSetting> _waterTile{this, "waterTile"};
    Setting<TileSetting> _playerPlotTile{this, "playerPlotTile"};
    Setting<TileSetting> _plotTile{this, "plotTile"};
    Setting<float> _emptyPlotScale{this, "emptyPlotScale", 40};
    Setting<float> _emptyPlotHeight{this, "emptyPlotHeight", -1};
    Setting<GradientNoise::Fractal> _emptyPlotFractalType{this, "emptyPlotFractalType",
                                                          GradientNoise::Fractal::PingPong};
    Setting<GradientNoise::Kind> _emptyPlotNoiseType{this, "emptyPlotNoiseType", GradientNoise::Kind::Perlin};

    GradientNoise _mapGenerationNoise;
    GradientNoise _emptyPlotsNoise;
};

/// The developers' view of the ground builder: it builds the map, then marks its empty plots and, in the middle,
/// the player's.
class GlobalWorldTilemapPreview : public Component {
private:
    void Start() override { Run(); }
    Routine Run();

    Child<GlobalWorldTilemapView> _builder{this, "builder"};
};

/// A developer's tool: finds spots for bases on the floor of a 100 x 100 map, none touching another, marks them,
/// and writes them to the log as JSON.
class PlayerBaseGenerationTemp : public Component {
public:
    static constexpr int Size = 100;

    struct Position {
        int x = 0;
        int y = 0;
    };
    struct Positions {
        std::vector<Position> positions;
    };

    using FreeGrid = std::array<std::array<bool, Size>, Size>;

    /// The cell and its eight neighbours.
    static bool AreAllNeighborsFree(const FreeGrid& grid, int x, int y);
    /// Marks every free centre whose block is free, leaving the others untouched by it.
    static Positions PickSpots(FreeGrid grid);

    template <class T>
    static std::shared_ptr<const T> GetTileAtPosition(const Tilemap& tilemap, Vector2Int cell) {
        return std::dynamic_pointer_cast<const T>(tilemap.GetTile(cell));
    }
    template <class T>
    std::shared_ptr<const T> GetTopTileAtPosition(Vector2Int cell) const {
        for (const auto& layer : _mapLayers) {
            if (auto tile = GetTileAtPosition<T>(*layer, cell)) {
                return tile;
            }
        }
        return nullptr;
    }

private:
    void Start() override;
    bool IsFloor(Vector2Int cell) const;

    Setting<TileSetting> _playerBaseTile{this, "playerBaseTile"};
    Child<Tilemap> _playerBaseLayer{this, "playerBaseLayer"};
    /// The names of the tiles that count as buildable floor.
    Setting<std::vector<std::string>> _floorTiles{this, "floorTiles"};
    std::vector<Ref<Tilemap>> _mapLayers;
};

BOOST_DESCRIBE_STRUCT(PlayerBaseGenerationTemp::Position, (), (x, y))
BOOST_DESCRIBE_STRUCT(PlayerBaseGenerationTemp::Positions, (), (positions))

} // namespace Trelk::Core::inline Views
