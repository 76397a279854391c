/*
 * Keeps tiles by cell and draws those near the view from pooled nodes. SetTile stores a tile and
 * places its object at once, while its look waits for LateUpdate, which redraws when the tiles,
 * the range in view or the way of drawing has changed. Close up, Show gives each cell an image;
 * once the map is small on the screen and has a patch template, ShowPatches gives whole blocks of
 * cells to one node. Both ways put away what has left the range before drawing, so that those
 * nodes can be used again at once.
 */
#include "platform/world/Tilemap.h"

#include "platform/engine/Input.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldNode.h"

namespace Trelk {
namespace {

/// Art may stick out of its cell.
constexpr Vector2Int Overhang{1, 1};
/// Of two objects in one row the left one lies on top, whichever was set first.
constexpr float OrderPerColumn = 0.001f;
/// A map that may be drawn in patches is, once a pixel of its picture is drawn smaller than this on the screen.
constexpr float CoarsestScale = 1.5f;
/// A patch is as wide and as high as this many cells.
constexpr int PatchCells = 4;
/// Patches are made this far past the screen's edges, so that a pan does not show them coming.
constexpr Vector2Int PatchMargin{1, 1};

/// Hides the shown nodes whose place `stays` refuses, and keeps them to be used again.
template <class Shown, class Node>
void PutAway(Shown& shown, std::vector<Node>& spare, const std::function<bool(Vector2Int)>& stays) {
    std::erase_if(shown, [&](const auto& entry) {
        if (stays(entry.first)) {
            return false;
        }
        entry.second.SetActive(false);
        spare.push_back(entry.second);
        return true;
    });
}

/// The ground under the corners of the screen.
std::array<Vector3, 4> ScreenCorners() {
    const Camera& camera = Camera::Main();
    const Vector2 screen = Screen::Size();
    return {camera.ScreenToGroundPoint({}), camera.ScreenToGroundPoint({screen.X, 0}),
            camera.ScreenToGroundPoint({0, screen.Y}), camera.ScreenToGroundPoint(screen)};
}

} // namespace

HALVORA_COMPONENT(Tilemap);

// Both ends of the range belong to it, and there must be at least one point. Points (2, 5) and (4,
// 1) with margin (1, 1) give (1, 0) to (5, 6).
Tilemap::Range Tilemap::Around(std::span<const Vector2Int> points, Vector2Int margin) {
    Range range{points.front(), points.front()};
    for (const Vector2Int point : points) {
        range.Min = {std::min(range.Min.X, point.X), std::min(range.Min.Y, point.Y)};
        range.Max = {std::max(range.Max.X, point.X), std::max(range.Max.Y, point.Y)};
    }
    return {range.Min - margin, range.Max + margin};
}

void Tilemap::SetTile(Vector2Int cell, TilePtr tile) {
    if (GetTile(cell) == tile) {
        return;
    }
    _changed = true;
    // The old object has to go while the cell still refers to it, because the entry is erased or
    // overwritten below.
    GetObject(cell).Destroy();
    if (!tile) {
        _cells.erase(cell);
        return;
    }
    // LateUpdate does nothing until a tile with a look or a rule has been set; a map of objects
    // alone needs no drawing pass.
    _hasLooks |= tile->Look || tile->Rule;
    const Node object = tile->Object ? Instantiate(tile->Object, GetNode()) : Node();
    if (object) {
        object.SetOffset(CellToLocal(cell) - object.Pivot());
        // The extra 1 lifts an object over the tile image of its own cell: at y = 200 the image
        // has order 200 and an object in column 3 has 200.997.
        object.SetSortingOrder(CellToLocal(cell).Y + 1 - static_cast<float>(cell.X) * OrderPerColumn);
    }
    _cells[cell] = {std::move(tile), object};
}

Tilemap::TilePtr Tilemap::GetTile(Vector2Int cell) const {
    const auto found = _cells.find(cell);
    return found == _cells.end() ? nullptr : found->second.Held;
}

Node Tilemap::GetObject(Vector2Int cell) const {
    const auto found = _cells.find(cell);
    return found == _cells.end() ? Node() : found->second.Object;
}

void Tilemap::ClearAllTiles() {
    for (const auto& [cell, content] : std::exchange(_cells, {})) {
        content.Object.Destroy();
    }
    _changed = true;
}

Vector2 Tilemap::CellToLocal(Vector2Int cell) const {
    const auto [x, y] = cell.ToVector2();
    // On an isometric map x runs right and up, y left and up. With cells of 100 by 50, cell (2, 1)
    // has its middle at (50, -75); on a straight map it is at (200, -50).
    return Vector2::Scale(*_isometric ? Vector2{x - y, -x - y} / 2 : Vector2{x, -y}, *_cellSize);
}

Vector3 Tilemap::CellToWorld(Vector2Int cell) const {
    return WorldNode(GetNode()).ToWorld(CellToLocal(cell));
}

Vector2Int Tilemap::WorldToCell(Vector3 point) const {
    return LocalToCell(WorldNode(GetNode()).ToLocal(point));
}

Vector2Int Tilemap::LocalToCell(Vector2 local) const {
    const float across = local.X / _cellSize->X;
    const float up = -local.Y / _cellSize->Y;
    // This undoes CellToLocal: (50, -75) with cells of 100 by 50 gives across 0.5 and up 1.5,
    // hence cell (2, 1) again.
    const Vector2 cell = *_isometric ? Vector2{up + across, up - across} : Vector2{across, up};
    // Whole numbers are the middles of cells, so this rounds to the nearest one. Flooring keeps
    // that right below zero, where -0.6 has to become -1.
    return {Math::FloorToInt(cell.X + 0.5f), Math::FloorToInt(cell.Y + 0.5f)};
}

float Tilemap::ScaleOnScreen() const {
    const Camera& camera = Camera::Main();
    const Vector2 across = camera.WorldToScreenPoint(CellToWorld({1, 0})) - camera.WorldToScreenPoint(CellToWorld({}));
    // Screen pixels per pixel of the map, measured between two neighbouring cells: 60 on the
    // screen for 100 on the map is 0.6.
    return across.Magnitude() / CellToLocal({1, 0}).Magnitude();
}

Tilemap::Range Tilemap::CellsUnder(Vector2 min, Vector2 max) const {
    // Cells depend linearly on the position, so the extremes over a rectangle lie at its corners.
    // On an isometric map all four are needed, and the range also takes in cells beside the
    // rectangle.
    const std::array corners{LocalToCell(min), LocalToCell({max.X, min.Y}), LocalToCell({min.X, max.Y}),
                             LocalToCell(max)};
    return Around(corners, Overhang);
}

Vector2 Tilemap::PatchSize() const {
    return *_cellSize * static_cast<float>(PatchCells);
}

Tilemap::Range Tilemap::PatchesInView() const {
    const Vector2 size = PatchSize();
    const WorldNode node(GetNode());
    std::array<Vector2Int, 4> patches;
    std::ranges::transform(ScreenCorners(), patches.begin(), [&](Vector3 corner) {
        const Vector2 local = node.ToLocal(corner);
        // Patches divide the map's own pixels, not its cells, and their y runs down. Flooring puts
        // -10 into patch -1 when patches are 400 wide.
        return Vector2Int{Math::FloorToInt(local.X / size.X), Math::FloorToInt(local.Y / size.Y)};
    });
    return Around(patches, PatchMargin);
}

Tilemap::Range Tilemap::CellsInView() const {
    std::array<Vector2Int, 4> cells;
    std::ranges::transform(ScreenCorners(), cells.begin(), [&](Vector3 corner) { return WorldToCell(corner); });
    return Around(cells, Overhang);
}

void Tilemap::LateUpdate() {
    if (!_hasLooks) {
        return;
    }
    if (const bool coarse = *_patch && ScaleOnScreen() < CoarsestScale; coarse != _coarse) {
        // What the other way drew gives way at once, so that no cell shows twice.
        constexpr Range Nothing{{0, 0}, {-1, -1}};
        // This must run before _coarse changes, since the old value tells which nodes to put away.
        // The range's end lies before its start, so nothing is drawn.
        _coarse ? ShowPatches(Nothing) : Show(Nothing);
        _coarse = coarse;
        // Patches and cells count differently, so equal numbers in _shown would not mean the same
        // view; the flag forces a full drawing.
        _changed = true;
    }
    if (const Range inView = _coarse ? PatchesInView() : CellsInView(); _changed || inView != _shown) {
        _coarse ? ShowPatches(inView) : Show(inView);
        _shown = inView;
        _changed = false;
    }
}

Sprite Tilemap::LookOf(Vector2Int cell, const Tile& tile) const {
    // A rule goes before the tile's own look. It is given the map and the cell, so its answer may
    // depend on the cells around it.
    return tile.Rule ? tile.Rule(*this, cell) : tile.Look;
}

void Tilemap::Show(Range range) {
    PutAway(_drawn, _spare, [&](Vector2Int cell) { return range.Holds(cell) && HasTile(cell); });
    for (Vector2Int cell = range.Min; cell.Y <= range.Max.Y; ++cell.Y) {
        for (cell.X = range.Min.X; cell.X <= range.Max.X; ++cell.X) {
            // After a change every tile in range is drawn anew, not just the one that was set,
            // because a rule may now answer differently for its neighbours. On a mere pan only the
            // cells that came into range are drawn.
            if (const auto found = _cells.find(cell); found != _cells.end() && (_changed || !_drawn.contains(cell))) {
                Draw(cell, *found->second.Held);
            }
        }
    }
}

void Tilemap::Draw(Vector2Int cell, const Tile& tile) {
    // Looking the cell up adds an empty image if there is none, which is then filled from the
    // spares or from the template. A cell drawn before keeps its image and only gets new values.
    Image& image = _drawn[cell];
    if (!image && _spare.empty()) {
        image = Instantiate<Image>(*_look, GetNode());
    } else if (!image) {
        image = _spare.back();
        _spare.pop_back();
    }
    const Vector2 middle = CellToLocal(cell);
    image.SetSprite(LookOf(cell, tile));
    image.SetOffset(middle - image.Get("origin").As<Vector2>());
    image.SetSortingOrder(middle.Y);
    image.SetActive(true);
}

void Tilemap::ShowPatches(Range range) {
    // A patch takes its pieces when it is made, so a change of tiles puts all patches away to be
    // built again.
    PutAway(_patches, _sparePatches, [&](Vector2Int patch) { return !_changed && range.Holds(patch); });
    for (Vector2Int patch = range.Min; patch.Y <= range.Max.Y; ++patch.Y) {
        for (patch.X = range.Min.X; patch.X <= range.Max.X; ++patch.X) {
            if (!_patches.contains(patch)) {
                DrawPatch(patch);
            }
        }
    }
}

void Tilemap::DrawPatch(Vector2Int patch) {
    const Vector2 size = PatchSize();
    const Vector2 min = Vector2::Scale(patch.ToVector2(), size);
    // The range reaches one cell past the patch, so a cell near an edge is given to each patch
    // that its art may reach into.
    const Range cells = CellsUnder(min, min + size);

    struct Piece {
        Vector2 Middle;
        int Column;
        Sprite Look;
    };
    std::vector<Piece> pieces;
    for (Vector2Int cell = cells.Min; cell.Y <= cells.Max.Y; ++cell.Y) {
        for (cell.X = cells.Min.X; cell.X <= cells.Max.X; ++cell.X) {
            if (const auto found = _cells.find(cell); found != _cells.end()) {
                if (Sprite look = LookOf(cell, *found->second.Held)) {
                    pieces.push_back({CellToLocal(cell), cell.X, std::move(look)});
                }
            }
        }
    }
    // An empty patch takes no node and is not recorded, so it is looked at again the next time
    // patches are shown.
    if (pieces.empty()) {
        return;
    }
    // The order in which single cells are drawn: from the back row to the front one, and left to right in a row.
    std::ranges::sort(pieces, [](const Piece& a, const Piece& b) {
        return std::tuple(a.Middle.Y, a.Column) < std::tuple(b.Middle.Y, b.Column);
    });
    Value::List given;
    given.reserve(pieces.size());
    for (const auto& [middle, column, look] : pieces) {
        // Pieces are placed from the patch's top left corner: with that at (400, -200), a cell
        // whose middle is (450, -150) goes to (50, 50).
        const Vector2 at = middle - min;
        given.emplace_back(Value::Record{{"source", look.Source()}, {"x", at.X}, {"y", at.Y}});
    }

    Node node;
    if (_sparePatches.empty()) {
        node = Instantiate(*_patch, GetNode());
    } else {
        node = _sparePatches.back();
        _sparePatches.pop_back();
    }
    node.SetOffset(min);
    node.SetSize(size);
    node.Set("pieces", given);
    node.SetSortingOrder(min.Y);
    node.SetActive(true);
    _patches[patch] = node;
}

} // namespace Trelk
