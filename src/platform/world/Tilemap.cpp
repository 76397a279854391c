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

} // namespace

HALVORA_COMPONENT(Tilemap);

void Tilemap::SetTile(Vector2Int cell, TilePtr tile) {
    if (GetTile(cell) == tile) {
        return;
    }
    _changed = true;
    GetObject(cell).Destroy();
    if (!tile) {
        _cells.erase(cell);
        return;
    }
    _hasLooks |= tile->Look || tile->Rule;
    const Node object = tile->Object ? Instantiate(tile->Object, GetNode()) : Node();
    if (object) {
        object.SetOffset(CellToLocal(cell) - object.Pivot());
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
    return Vector2::Scale(*_isometric ? Vector2{x - y, -x - y} / 2 : Vector2{x, -y}, *_cellSize);
}

Vector3 Tilemap::CellToWorld(Vector2Int cell) const {
    return WorldNode(GetNode()).ToWorld(CellToLocal(cell));
}

Vector2Int Tilemap::WorldToCell(Vector3 point) const {
    const Vector2 local = WorldNode(GetNode()).ToLocal(point);
    const float across = local.X / _cellSize->X;
    const float up = -local.Y / _cellSize->Y;
    const Vector2 cell = *_isometric ? Vector2{up + across, up - across} : Vector2{across, up};
    return {Math::FloorToInt(cell.X + 0.5f), Math::FloorToInt(cell.Y + 0.5f)};
}

Tilemap::Range Tilemap::CellsInView() const {
    const Camera& camera = Camera::Main();
    const Vector2 screen = Screen::Size();
    const Vector2Int first = WorldToCell(camera.ScreenToGroundPoint({}));
    Range range{first, first};
    for (const Vector2 corner : {Vector2{screen.X, 0}, Vector2{0, screen.Y}, screen}) {
        const Vector2Int cell = WorldToCell(camera.ScreenToGroundPoint(corner));
        range.Min = {std::min(range.Min.X, cell.X), std::min(range.Min.Y, cell.Y)};
        range.Max = {std::max(range.Max.X, cell.X), std::max(range.Max.Y, cell.Y)};
    }
    return {range.Min - Overhang, range.Max + Overhang};
}

void Tilemap::LateUpdate() {
    if (!_hasLooks) {
        return;
    }
    if (const Range inView = CellsInView(); _changed || inView != _shown) {
        Show(inView);
        _shown = inView;
        _changed = false;
    }
}

void Tilemap::Show(Range range) {
    std::erase_if(_drawn, [&](const auto& entry) {
        const auto& [cell, image] = entry;
        const bool stays = cell.X >= range.Min.X && cell.X <= range.Max.X && cell.Y >= range.Min.Y &&
                           cell.Y <= range.Max.Y && HasTile(cell);
        if (!stays) {
            image.SetActive(false);
            _spare.push_back(image);
        }
        return !stays;
    });
    for (Vector2Int cell = range.Min; cell.Y <= range.Max.Y; ++cell.Y) {
        for (cell.X = range.Min.X; cell.X <= range.Max.X; ++cell.X) {
            if (const auto found = _cells.find(cell); found != _cells.end() && (_changed || !_drawn.contains(cell))) {
                Draw(cell, *found->second.Held);
            }
        }
    }
}

void Tilemap::Draw(Vector2Int cell, const Tile& tile) {
    Image& image = _drawn[cell];
    if (!image && _spare.empty()) {
        image = Instantiate<Image>(*_look, GetNode());
    } else if (!image) {
        image = _spare.back();
        _spare.pop_back();
    }
    const Vector2 middle = CellToLocal(cell);
    image.SetSprite(tile.Rule ? tile.Rule(*this, cell) : tile.Look);
    image.SetOffset(middle - image.Get("origin").As<Vector2>());
    image.SetSortingOrder(middle.Y);
    image.SetActive(true);
}

} // namespace Trelk
