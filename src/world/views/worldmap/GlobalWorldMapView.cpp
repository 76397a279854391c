/*
 * Shows one region of the world map with the players' bases on it, and answers taps.
 * SetCurrentRegion clears the old bases and selection, then fetches the new region's tiles and
 * gives each placed node its model. A tap is first tried as a base, which opens the player's
 * profile, and otherwise selects the cell and labels it with its terrain and coordinates. The
 * label's own view then keeps itself on the visible part of the screen every frame.
 */
#include "world/views/worldmap/GlobalWorldMapView.h"

#include "auth/factories/AuthModals.h"
#include "auth/models/AuthUserModel.h"
#include "platform/engine/Input.h"
#include "platform/localisation/Texts.h"
#include "town/views/CameraView.h"
#include "ui/utils/SpriteCache.h"
#include "ui/views/layout/NormalizedSpriteRenderer.h"
#include "world/controllers/WorldMapController.h"
#include "world/views/worldmap/EnvironmentTiles.h"
#include "world/views/worldmap/NavigatableMap.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(GlobalWorldMapView);
HALVORA_COMPONENT(WorldMapBaseTileView);
HALVORA_COMPONENT(WorldMapEnvironmentView);

namespace {

// Makes a tile that carries a template. The node that SetTile returns for it is where the callers
// look for their view component.
Tilemap::TilePtr ObjectTile(std::string name, const Template& object) {
    auto tile = std::make_shared<Tile>();
    tile->Name = std::move(name);
    tile->Object = object;
    return tile;
}

std::string CoordinatesText(Vector2Int coordinates) {
    return fmt::format("({}, {})", coordinates.X, coordinates.Y);
}

} // namespace

GlobalWorldMapView::GlobalWorldMapView(ModalFactory& modals, CameraView& cameraView, const AuthUserModel& user,
                                       WorldMapController& controller)
    : _modals(modals), _cameraView(cameraView), _user(user), _controller(controller) {}

// One tile of each kind is shared by all the cells that show it; what differs between bases goes
// to the view on each placed node.
void GlobalWorldMapView::Awake() {
    _selection = ObjectTile("Selection", *_selectionTile);
    _base = ObjectTile("Base", *_baseTile);
    _ownBase = ObjectTile("OwnBase", *_ownBaseTile);
}

void GlobalWorldMapView::LateUpdate() {
    // Zoomed out, the bases' names grow against the map, so as to stay readable at some 85% of their size.
    constexpr float ShareOfSizeKept = 0.85f;
    const float zoomedOut = _cameraView.GetCamera().OrthographicSize() /
                            _cameraView.GetInitialOrthographicSize(CameraViewType::GlobalWorldMap);
    // With twice the initial camera size, the scale is 2 * 0.85 = 1.7, so names appear at 1.7 / 2
    // = 85% of their size. Up to about 1.18 times the initial size the product stays below 1 and
    // the scale remains 1. The node is written to only when the value changes.
    if (const float scale = std::max(1.f, zoomedOut * ShareOfSizeKept); scale != _nameScale) {
        _nameScale = scale;
        GetNode().Set("nameScale", scale);
    }
}

void GlobalWorldMapView::Initialize() {
    _navigatableMap->Initialize(_cameraView.GetCamera());
    _navigatableMap->OnTileClicked.Subscribe(Life(), [this](Vector2Int coordinate) { OnMapClicked(coordinate); });
}

// Both layers are emptied before the fetch, so nothing of the old region stays visible while the
// new tiles are on their way.
Task<> GlobalWorldMapView::SetCurrentRegion(Vector2Int region) {
    _navigatableMap->ClearAllTiles(PlayerBasesLayer);
    _navigatableMap->ClearAllTiles(SelectionLayer);
    co_await LoadRegion(region);
}

Task<> GlobalWorldMapView::LoadRegion(Vector2Int region) {
    _navigatableMap->SetCurrentRegion(region);
    const auto tiles = co_await _controller.GetTilesForChunks({CoordinateModel(region)});
    // Cells wrap at the region's edge, so the bases of a region left meanwhile would land on the one shown now.
    if (IsDestroyed() || _navigatableMap->CurrentCurrentRegion() != region) {
        co_return;
    }
    for (const auto& tile : tiles) {
        const bool isOwn = tile->Profile->UID.Value() == _user.UID.Value();
        const Vector2Int coordinate = tile->GlobalCoordinate->ToVector2Int();
        const Node placed = _navigatableMap->SetTile(PlayerBasesLayer, coordinate, isOwn ? _ownBase : _base);
        // A base that could not be placed, or whose node lacks the view, is logged and skipped;
        // the remaining ones still appear.
        const auto view = placed ? placed.GetComponent<WorldMapBaseTileView>() : nullptr;
        if (!view) {
            Log::Error("Failed to set tile at {}", CoordinatesText(coordinate));
            continue;
        }
        view->Initialize(tile, isOwn);
    }
}

void GlobalWorldMapView::MoveCameraToCoordinate(Vector2Int coordinate, bool animateCamera) const {
    _cameraView.MoveCamera(_navigatableMap->GetWorldPosition(coordinate), animateCamera, true, true);
}

Task<> GlobalWorldMapView::OnMapClicked(Vector2Int worldCoordinate) {
    if (!co_await TryHandlePlayerBaseTapped(worldCoordinate)) {
        TryHandleEmptyTileTapped(worldCoordinate);
    }
}

Ref<WorldMapBaseTileView> GlobalWorldMapView::GetPlayerBaseTile(Vector2Int coordinate) const {
    const Node object = _navigatableMap->GetObjectAtPosition(PlayerBasesLayer, coordinate);
    return object ? object.GetComponent<WorldMapBaseTileView>() : nullptr;
}

Task<bool> GlobalWorldMapView::TryHandlePlayerBaseTapped(Vector2Int coordinate) {
    const auto base = GetPlayerBaseTile(coordinate);
    // A base without its model counts as no base, and the tap falls through to the cell selection.
    if (!base || !base->Tile) {
        co_return false;
    }
    co_await CreateProfileModal(_modals, base->Tile->Profile->UID.Value());
    co_return true;
}

bool GlobalWorldMapView::TryHandleEmptyTileTapped(Vector2Int coordinate) {
    // A second tap on the selected cell must stop here. OnTileSelected marks the new cell and then
    // clears the old one, so with both equal it would wipe the marker it has just set.
    if (coordinate == _currentSelectedTile) {
        return false;
    }
    const auto tile = _navigatableMap->GetTopTileAtPosition<IEnvironmentRuleTile>(coordinate);
    OnTileSelected(tile.get(), _currentSelectedTile, coordinate);
    return true;
}

void GlobalWorldMapView::OnTileSelected(const IEnvironmentRuleTile* tile, Vector2Int oldCoordinate,
                                        Vector2Int newCoordinate) {
    const Node marker = _navigatableMap->SetTile(SelectionLayer, newCoordinate, _selection);
    const auto view = marker ? marker.GetComponent<WorldMapEnvironmentView>() : nullptr;
    // A cell without a terrain tile is still marked and becomes the selection, but its label is
    // not filled in.
    if (tile && view) {
        const auto* localized = dynamic_cast<const IEnvironmentRuleTileWithLocalization*>(tile);
        // A tile with a text key passes the key on rather than the finished name, so the label
        // does the lookup. Tiles without one give their plain name.
        if (localized && !localized->LocalizedString().empty()) {
            view->InitializeLocalized(localized->LocalizedString(), newCoordinate);
        } else {
            view->Initialize(tile->EnvironmentName(), newCoordinate);
        }
    }
    _navigatableMap->SetTile(SelectionLayer, oldCoordinate, nullptr);
    _currentSelectedTile = newCoordinate;
}

Task<> WorldMapBaseTileView::Initialize(std::shared_ptr<GlobalWorldMapTileModel> tile, bool isOwnTile) {
    // Stored before the picture is awaited, so that a tap on the base already finds its player
    // while the picture loads.
    Tile = std::move(tile);
    if (const auto& avatar = Tile->Profile->AvatarUrl.Value()) {
        const Sprite sprite = co_await _sprites.GetOrLoadSprite(*avatar, 100);
        // The region may have been cleared while the picture came.
        if (!_avatarRenderer) {
            co_return;
        }
        _avatarRenderer->SetSprite(sprite);
    }
    // The name follows the picture when there is one to load. The player's own base gets no name.
    if (!isOwnTile) {
        _displayName.SetPlainText(Tile->Profile->FormattedDisplayName());
    }
}

void WorldMapEnvironmentView::Initialize(const std::string& environmentName, Vector2Int coordinates) {
    _environmentName.SetPlainText(environmentName);
    ShowCoordinates(coordinates);
}

void WorldMapEnvironmentView::InitializeLocalized(const std::string& localizedString, Vector2Int coordinates) {
    // The lookup is handed over instead of its result, with its own copy of the key, as it may run
    // after this call has returned.
    _environmentName.SetTranslated([localizedString] { return Texts::Get(localizedString); });
    ShowCoordinates(coordinates);
}

void WorldMapEnvironmentView::LateUpdate() {
    const Node& bubble = _bubble;
    // The template's offset and tail are remembered on the first frame, before the code below
    // changes them, since each later frame starts from them again.
    if (!_bubbleOffset) {
        _bubbleOffset = bubble.Offset();
        _bubbleTail = bubble.Get("tail").As<float>();
    }
    // Where the template puts it, above its cell, unless that lies under the bars at the top. The screen's y grows
    // upwards.
    bubble.SetOffset(*_bubbleOffset);
    const Rect cell = GetNode().ScreenRect();
    const Rect above = bubble.ScreenRect();
    const Vector2 screen = Screen::Size();
    const float top = screen.Y - *_coveredTop;
    const float bottom = *_coveredBottom;
    const float gap = above.Y - cell.YMax();
    // The bubble goes below only if it reaches under the top bars and fits beneath the cell. Say
    // the cell spans 900 to 950, the bubble 960 to 1060 and the limit is 980: the gap is 10, the
    // lower edge would be 900 - 10 - 100 = 790, and with the bottom at 0 it moves to a centre of
    // 840. If it does not fit, it stays above and is pushed down by the clamp.
    const bool below = above.YMax() > top && cell.Y - gap - above.Height >= bottom;
    Vector2 centre = below ? Vector2{above.Center().X, cell.Y - gap - above.Height / 2} : above.Center();
    const Vector2 half = above.Size() / 2;
    // A little room from the screen's sides, as the other tooltips have.
    constexpr float Margin = 8;
    // The inner maximum keeps the range valid when the bubble is too wide. On a screen of 200 with
    // a bubble of 190, the limits would be 103 and 97; the upper one is raised to 103, so the left
    // margin is kept. The next line does the same for the height and favours the bottom.
    centre.X = Math::Clamp(centre.X, Margin + half.X, std::max(Margin + half.X, screen.X - Margin - half.X));
    centre.Y = Math::Clamp(centre.Y, bottom + half.Y, std::max(bottom + half.Y, top - half.Y));
    if (centre != above.Center()) {
        bubble.SetScreenPosition(centre);
    }
    // Its pointer only points down, so below its cell it has none.
    bubble.Set("tail", below ? 0.0F : _bubbleTail);
}

void WorldMapEnvironmentView::ShowCoordinates(Vector2Int coordinates) const {
    _coordinates.SetPlainText(CoordinatesText(coordinates));
}

} // namespace Trelk::Core::inline Views
