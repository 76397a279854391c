#pragma once

#include "masterpieces/views/map/WorldMapUIViews.h"

namespace Trelk::Core::inline Factories {

class PlotFactory;

/// The templates of the masterpiece map.
struct WorldMapPrefabs {
    Template WorldMap;
    Template EventWorldMap;
    Template BaseUIViewPrefab;
    Template MasterpieceUIViewPrefab;
    Template PreviousMasterpieceUIViewPrefab;
    Template MasterpieceRewardUIViewPrefab;
    Template PreviousMasterpieceRewardUIViewPrefab;
    Template DefaultMasterpieceVisualPrefab;
};

/// Makes the masterpiece map's scenes, the overlays over their buildings, and the masterpieces' visuals.
class WorldMapFactory : public Owner {
public:
    /// The visual of a label, as a template of the asset catalogue.
    static constexpr const char* MasterpieceVisualsAddressableFormat = "masterpieces/{0}/Visuals";

    WorldMapFactory(Container& container, WorldMapPrefabs prefabs, const PlotFactory& plotFactory, CameraView& camera)
        : _container(container), _worldMapPrefabs(std::move(prefabs)), _plotFactory(plotFactory), _camera(camera) {}

    Task<Ref<WorldMapView>> CreateWorldMapView(std::shared_ptr<MasterpieceModel> masterpiece);
    Ref<WorldMapBaseUIView> CreatePlayerBaseUIView(const Ref<WorldMapBaseView>& building, const Node& parent) const;
    Ref<WorldMapMasterpieceUIView> CreateMasterpieceUIView(std::shared_ptr<MasterpieceModel> masterpiece,
                                                           const Ref<WorldMapBuildingView>& building,
                                                           const Node& parent) const;
    Ref<WorldMapPreviousMasterpieceUIView>
    CreatePrevioudMasterpieceUIView(const Ref<WorldMapPreviousMasterpieceBuildingView>& building,
                                    const Node& parent) const;
    Ref<WorldMapMasterpieceRewardUIView>
    CreateMasterpieceRewardUIView(const Ref<WorldMapMasterpieceRewardBuildingView>& building, const Node& parent) const;
    Ref<WorldMapMasterpieceRewardUIView>
    CreatePreviousMasterpieceRewardUIView(const Ref<WorldMapMasterpieceRewardBuildingView>& building,
                                          const Node& parent) const;
    /// Replaces the parent's children when the visual has loaded; the request that completes last stays.
    Task<> CreateMasterpieceVisual(std::shared_ptr<MasterpieceModel> masterpiece, bool isCurrent, Node parent);

    /// The template of a server's label; none for a label that could lead outside the catalogue.
    static std::optional<Template> VisualOf(const std::string& label);

private:
    template <class UI, class Building>
    Ref<UI> CreateUI(const Ref<Building>& building, const Node& parent, const Template& source) const;

    Container& _container;
    WorldMapPrefabs _worldMapPrefabs;
    const PlotFactory& _plotFactory;
    CameraView& _camera;
};

} // namespace Trelk::Core::inline Factories
