#pragma once

#include "platform/engine/Component.h"
#include "platform/world/Camera.h"
#include "platform/world/Tilemap.h"

namespace Trelk::Core::inline Views {

/// One region of the global world map on a grid of 100 x 100 cells in named layers. It converts between global
/// coordinates, the grid's cells and the world, and turns a tap into a global coordinate.
class NavigatableMap : public Component {
public:
    static constexpr int RegionSize = 100;

    /// Takes the active tile maps of this node and below, top layer first; later layers are not seen.
    void Initialize(Camera& camera);

    Vector2Int CurrentCurrentRegion() const { return _currentRegion; }
    void SetCurrentRegion(Vector2Int region) { _currentRegion = region; }

    /// The cell of a global coordinate: every region uses the cells 0 to 99, so negative ones wrap.
    static Vector2Int GetTilePositionForCoordinate(Vector2Int coordinate);
    /// The middle of the coordinate's cell on the top layer; the origin when there are no layers.
    Vector3 GetWorldPosition(Vector2Int coordinate) const;

    Ref<Tilemap> GetLayer(std::string_view name) const;
    /// On a missing layer nothing is set. Null empties the cell. Gives the object that the tile put there.
    Node SetTile(std::string_view layerName, Vector2Int coordinate, Tilemap::TilePtr tile) const;
    Node GetObjectAtPosition(std::string_view layerName, Vector2Int coordinate) const;
    void ClearAllTiles(std::string_view layerName) const;

    /// The cell's tile if it is a T. The layer must exist.
    template <class T>
    std::shared_ptr<const T> GetTileAtPosition(std::string_view layerName, Vector2Int coordinate) const {
        const auto layer = GetLayer(layerName);
        if (!layer) {
            throw std::invalid_argument(fmt::format("The map has no layer {}", layerName));
        }
        return GetTileAtPosition<T>(*layer, coordinate);
    }
    template <class T>
    static std::shared_ptr<const T> GetTileAtPosition(const Tilemap& layer, Vector2Int coordinate) {
        return std::dynamic_pointer_cast<const T>(layer.GetTile(GetTilePositionForCoordinate(coordinate)));
    }
    /// The first T in the cell, from the top layer down.
    template <class T>
    std::shared_ptr<const T> GetTopTileAtPosition(Vector2Int coordinate) const {
        for (const auto& [name, layer] : _mapLayers) {
            if (auto tile = GetTileAtPosition<T>(*layer, coordinate)) {
                return tile;
            }
        }
        return nullptr;
    }

    /// With the global coordinate of a tapped cell.
    Event<Vector2Int> OnTileClicked;

private:
    void OnEnable() override;
    void OnPointerClick(Vector2 screenPosition);

    Ref<Camera> _camera;
    /// By descending sorting order; the first is the top layer.
    std::vector<std::pair<std::string, Ref<Tilemap>>> _mapLayers;
    Vector2Int _currentRegion;
};

/// The active tile maps of a node and below, by descending sorting order; ties keep child order.
std::vector<Ref<Tilemap>> LayersFromTheTop(const Node& root);

} // namespace Trelk::Core::inline Views
