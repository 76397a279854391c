/*
 * Keeps a region's tile layers by name and translates between global coordinates and the cells
 * they share. Initialize must run first: it stores the camera and the sorted layers, and until
 * then taps are ignored and layer lookups find nothing. A tap goes from screen to world to a cell
 * of the top layer, and the current region then turns it into a global coordinate. In the other
 * direction coordinates are wrapped into the grid without regard to the current region.
 */
#include "world/views/worldmap/NavigatableMap.h"

#include "platform/engine/Input.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(NavigatableMap);

std::vector<Ref<Tilemap>> LayersFromTheTop(const Node& root) {
    // Layers with z 1, 3 and 1 come out as the second, the first and the third.
    auto layers = root.GetComponentsInChildren<Tilemap>();
    // A layer's sorting order is its item's z among its siblings.
    std::ranges::stable_sort(layers, std::greater(),
                             [](const Ref<Tilemap>& layer) { return layer.GetNode().Get("z").As<float>(); });
    return layers;
}

void NavigatableMap::Initialize(Camera& camera) {
    _camera = &camera;
    // Lets a repeated call rebuild the list instead of finding its own earlier names as
    // duplicates.
    _mapLayers.clear();
    for (const auto& layer : LayersFromTheTop(GetNode())) {
        const std::string name = layer.GetNode().Name();
        // GetLayer returns the first match, so a second layer of the same name could never be
        // reached by name.
        if (std::ranges::find(_mapLayers, name, &std::pair<std::string, Ref<Tilemap>>::first) != _mapLayers.end()) {
            throw TemplateError(fmt::format("The map has two layers named {}", name));
        }
        _mapLayers.emplace_back(name, layer);
    }
}

void NavigatableMap::OnEnable() {
    // A press that became a drag pans the camera and is no tap.
    Input::ClickFellThrough().Subscribe(WhileEnabled(), [this](Vector2 released) { OnPointerClick(released); });
}

void NavigatableMap::OnPointerClick(Vector2 screenPosition) {
    if (!_camera || _mapLayers.empty()) {
        return;
    }
    const Vector3 point = _camera->ScreenToWorldPoint(screenPosition);
    // The top layer's grid stands for all of them, so the layers have to be aligned. In region (2,
    // -1), cell (5, 7) is reported as (205, -93).
    const Vector2Int cell = _mapLayers.front().second->WorldToCell(point);
    // Beside the grid this gives a coordinate outside the region, which the map's users accept.
    OnTileClicked.Raise({cell.X + RegionSize * _currentRegion.X, cell.Y + RegionSize * _currentRegion.Y});
}

Vector2Int NavigatableMap::GetTilePositionForCoordinate(Vector2Int coordinate) {
    // The remainder in C++ keeps the sign of the dividend, hence the added RegionSize: -93 gives
    // -93, then 7. The second remainder brings values that were not negative back into range: 205
    // gives 5, then 105, then 5.
    const auto wrap = [](int value) { return ((value % RegionSize) + RegionSize) % RegionSize; };
    return {wrap(coordinate.X), wrap(coordinate.Y)};
}

Vector3 NavigatableMap::GetWorldPosition(Vector2Int coordinate) const {
    // Coordinates 5 and 205 lead to the same place, so the caller must know that the coordinate
    // belongs to the region shown.
    return _mapLayers.empty() ? Vector3()
                              : _mapLayers.front().second->CellToWorld(GetTilePositionForCoordinate(coordinate));
}

Ref<Tilemap> NavigatableMap::GetLayer(std::string_view name) const {
    const auto found =
        std::ranges::find(_mapLayers, name, [](const auto& layer) -> std::string_view { return layer.first; });
    return found == _mapLayers.end() ? nullptr : found->second;
}

Node NavigatableMap::SetTile(std::string_view layerName, Vector2Int coordinate, Tilemap::TilePtr tile) const {
    if (const auto layer = GetLayer(layerName)) {
        layer->SetTile(GetTilePositionForCoordinate(coordinate), std::move(tile));
    }
    // Looked up afresh after the change, so a missing layer gives an empty node.
    return GetObjectAtPosition(layerName, coordinate);
}

Node NavigatableMap::GetObjectAtPosition(std::string_view layerName, Vector2Int coordinate) const {
    const auto layer = GetLayer(layerName);
    return layer ? layer->GetObject(GetTilePositionForCoordinate(coordinate)) : Node();
}

void NavigatableMap::ClearAllTiles(std::string_view layerName) const {
    if (const auto layer = GetLayer(layerName)) {
        layer->ClearAllTiles();
    }
}

} // namespace Trelk::Core::inline Views
