#pragma once

#include "platform/engine/Component.h"

namespace Trelk {

class Tilemap;

/// What a cell of a tile map holds. Cells share their tiles. Game code may derive kinds of tile that say more of
/// their cell, and ask a cell's tile whether it is one.
struct Tile {
    virtual ~Tile() = default;

    std::string Name;
    Sprite Look;
    /// When set, picks the look of a cell from its neighbours instead.
    std::function<Sprite(const Tilemap&, Vector2Int cell)> Rule;
    /// When set, an instance stands in the middle of every cell that holds the tile.
    Template Object;
};

/// A grid of tiles in the world: the `Tiles` of Halvora.World. Cell (0, 0) is centred on the item's origin, and y grows
/// upward. Only the cells in view have items, so a frame's cost does not follow the size of the map.
///
/// A map given a `patch` template is drawn in patches where its cells are small on the screen: each patch is one
/// picture of the looks of a block of cells, cut to its rectangle, so that a wide view of the map is a few dozen items
/// rather than thousands. Only a map whose looks never interleave with objects may have one.
class Tilemap : public Component {
public:
    using TilePtr = std::shared_ptr<const Tile>;

    /// Null empties the cell. The tile's object exists on return.
    void SetTile(Vector2Int cell, TilePtr tile);
    TilePtr GetTile(Vector2Int cell) const;
    bool HasTile(Vector2Int cell) const { return _cells.contains(cell); }
    /// The instance that the cell's tile put there, if any.
    Node GetObject(Vector2Int cell) const;
    void ClearAllTiles();

    /// The middle of the cell.
    Vector3 CellToWorld(Vector2Int cell) const;
    Vector2Int WorldToCell(Vector3 point) const;
    /// Whether the map is drawn in patches now.
    bool IsCoarse() const { return _coarse; }

private:
    struct Cell {
        TilePtr Held;
        Node Object;
    };

    /// The cells from Min to Max, both included.
    struct Range {
        Vector2Int Min;
        Vector2Int Max;

        bool Holds(Vector2Int point) const {
            return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
        }
        bool operator==(const Range&) const = default;
    };

    void LateUpdate() override;

    /// The smallest range that holds every point, grown by the margin on each side.
    static Range Around(std::span<const Vector2Int> points, Vector2Int margin);

    Vector2 CellToLocal(Vector2Int cell) const;
    Vector2Int LocalToCell(Vector2 local) const;
    /// Screen pixels to a pixel of the map's own picture.
    float ScaleOnScreen() const;
    /// The cells whose looks may reach into that rectangle of the map's own picture.
    Range CellsUnder(Vector2 min, Vector2 max) const;
    Range CellsInView() const;
    Range PatchesInView() const;
    Vector2 PatchSize() const;
    Sprite LookOf(Vector2Int cell, const Tile& tile) const;
    void Show(Range range);
    void Draw(Vector2Int cell, const Tile& tile);
    void ShowPatches(Range range);
    void DrawPatch(Vector2Int patch);

    Setting<Template> _look{this, "look"};
    Setting<Vector2> _cellSize{this, "cellSize"};
    Setting<bool> _isometric{this, "isometric"};
    Setting<Template> _patch{this, "patch", Template()};

    std::unordered_map<Vector2Int, Cell> _cells;
    std::unordered_map<Vector2Int, Image> _drawn;
    std::vector<Image> _spare;
    std::unordered_map<Vector2Int, Node> _patches;
    std::vector<Node> _sparePatches;
    Range _shown;
    bool _changed = false;
    bool _coarse = false;
    /// A map whose tiles are all objects has nothing to draw.
    bool _hasLooks = false;
};

} // namespace Trelk
