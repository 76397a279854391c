#pragma once

#include "platform/engine/Component.h"
#include "platform/world/Tilemap.h"
#include "ui/views/layout/NormalizedSpriteRenderer.h"

namespace Trelk::Core::inline Models {
class AuthUserModel;
class GlobalWorldMapTileModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class WorldMapController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Utils {
class SpriteCache;
}

namespace Trelk::Core::inline Views {

class CameraView;
class IEnvironmentRuleTile;
class NavigatableMap;

/// The global world map of one region: its players' bases, a marker on the tapped cell, and the profile of a
/// tapped base's owner.
class GlobalWorldMapView : public Component {
public:
    static constexpr auto PlayerBasesLayer = "PlayerBases";
    static constexpr auto SelectionLayer = "Selection";

    GlobalWorldMapView(ModalFactory& modals, CameraView& cameraView, const AuthUserModel& user,
                       WorldMapController& controller);

    NavigatableMap& WorldMap() const { return *_navigatableMap; }

    void Initialize();
    /// Empties the bases and the marker, then places the region's bases.
    Task<> SetCurrentRegion(Vector2Int region);
    Task<> LoadRegion(Vector2Int region);
    void MoveCameraToCoordinate(Vector2Int coordinate, bool animateCamera) const;

    Task<> OnMapClicked(Vector2Int worldCoordinate);
    Task<bool> TryHandlePlayerBaseTapped(Vector2Int coordinate);
    bool TryHandleEmptyTileTapped(Vector2Int coordinate);
    void OnTileSelected(const IEnvironmentRuleTile* tile, Vector2Int oldCoordinate, Vector2Int newCoordinate);
    Ref<class WorldMapBaseTileView> GetPlayerBaseTile(Vector2Int coordinate) const;

private:
    void Awake() override;
    void LateUpdate() override;

    ModalFactory& _modals;
    CameraView& _cameraView;
    const AuthUserModel& _user;
    WorldMapController& _controller;

    Child<NavigatableMap> _navigatableMap{this, "navigatableMap"};
    Setting<Template> _selectionTile{this, "selectionTile"};
    Setting<Template> _baseTile{this, "baseTile"};
    Setting<Template> _ownBaseTile{this, "ownBaseTile"};

    Tilemap::TilePtr _selection;
    Tilemap::TilePtr _base;
    Tilemap::TilePtr _ownBase;
    /// The global coordinate of the marked cell.
    Vector2Int _currentSelectedTile;
    /// What the template's `nameScale` was last given.
    float _nameScale = 1;
};

/// A base on the map: its owner's avatar and, for others than the player, their name.
class WorldMapBaseTileView : public Component {
public:
    explicit WorldMapBaseTileView(SpriteCache& sprites) : _sprites(sprites) {}

    Task<> Initialize(std::shared_ptr<GlobalWorldMapTileModel> tile, bool isOwnTile);

    std::shared_ptr<GlobalWorldMapTileModel> Tile;
    /// The owner's name, drawn over every base of the map rather than inside this one.
    Node DisplayName() const { return _displayName; }

private:
    SpriteCache& _sprites;
    Child<NormalizedSpriteRenderer> _avatarRenderer{this, "avatarRenderer"};
    Child<Text> _displayName{this, "displayName"};
};

/// Names the terrain under the marker, and where it is.
class WorldMapEnvironmentView : public Component {
public:
    void Initialize(const std::string& environmentName, Vector2Int coordinates);
    /// The name follows the player's language.
    void InitializeLocalized(const std::string& localizedString, Vector2Int coordinates);

    /// Keeps the bubble on screen and clear of the bars, wherever the camera has taken its cell.
    void LateUpdate() override;

private:
    void ShowCoordinates(Vector2Int coordinates) const;

    Child<Text> _environmentName{this, "environmentName"};
    Child<Text> _coordinates{this, "coordinates"};
    Child<> _bubble{this, "bubble"};
    /// How much of the screen the bars cover above and below the map, in screen units.
    Setting<float> _coveredTop{this, "coveredTop", 0};
    Setting<float> _coveredBottom{this, "coveredBottom", 0};
    std::optional<Vector2> _bubbleOffset;
    float _bubbleTail = 0;
};

} // namespace Trelk::Core::inline Views
