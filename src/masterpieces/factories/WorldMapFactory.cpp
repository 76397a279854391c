/*
 * Builds the masterpiece map in three parts: the scene, the overlays over its buildings, and the
 * look of a masterpiece. Scenes and looks are loaded asynchronously, while overlays are made at
 * once through the shared CreateUI, which joins a building, a slot from the PlotFactory and a
 * view. The look is chosen by a label that VisualOf turns into a template name, with a default
 * template for labels that yield nothing usable. All views are instantiated with the factory's
 * container.
 */
#include "masterpieces/factories/WorldMapFactory.h"

#include "masterpieces/models/MasterpieceModel.h"
#include "platform/engine/Value.h"
#include "platform/log/Log.h"
#include "town/factories/PlotFactory.h"
#include "town/views/CameraView.h"

namespace Trelk::Core::inline Factories {

Task<Ref<WorldMapView>> WorldMapFactory::CreateWorldMapView(std::shared_ptr<MasterpieceModel> masterpiece) {
    // A masterpiece with an EventId gets the event scene. The reference points into this factory's
    // own templates and is used again after the load, so the factory must stay alive until the
    // task has finished.
    const Template& source = masterpiece->EventId ? _worldMapPrefabs.EventWorldMap : _worldMapPrefabs.WorldMap;
    co_await source.Load();
    // The scenes stand in the world beside the town, under the one camera.
    co_return source.Instantiate<WorldMapView>(_container, _camera.GetCamera().WorldRoot());
}

// Shared by all overlays: the building supplies the hook for the slot and the collider for the hit
// box, and the new view becomes a child of the slot's node. Callers that need more data call
// Initialize on the result, which is after the view has been given its building and placed in the
// slot.
template <class UI, class Building>
Ref<UI> WorldMapFactory::CreateUI(const Ref<Building>& building, const Node& parent, const Template& source) const {
    const auto slot = _plotFactory.CreatePlotUI(building->UIHook(), parent);
    const auto ui = source.Instantiate<UI>(_container, slot.GetNode());
    ui->SetBuilding(building);
    // Sized first, so that the view is fitted to the building's box.
    slot->SetButtonHitBox(FindCollider(building.GetNode()));
    slot->SetUI(ui);
    return ui;
}

Ref<WorldMapBaseUIView> WorldMapFactory::CreatePlayerBaseUIView(const Ref<WorldMapBaseView>& building,
                                                                const Node& parent) const {
    return CreateUI<WorldMapBaseUIView>(building, parent, _worldMapPrefabs.BaseUIViewPrefab);
}

Ref<WorldMapMasterpieceUIView> WorldMapFactory::CreateMasterpieceUIView(std::shared_ptr<MasterpieceModel> masterpiece,
                                                                        const Ref<WorldMapBuildingView>& building,
                                                                        const Node& parent) const {
    const auto ui = CreateUI<WorldMapMasterpieceUIView>(building, parent, _worldMapPrefabs.MasterpieceUIViewPrefab);
    ui->Initialize(std::move(masterpiece));
    return ui;
}

Ref<WorldMapPreviousMasterpieceUIView>
WorldMapFactory::CreatePrevioudMasterpieceUIView(const Ref<WorldMapPreviousMasterpieceBuildingView>& building,
                                                 const Node& parent) const {
    const auto ui =
        CreateUI<WorldMapPreviousMasterpieceUIView>(building, parent, _worldMapPrefabs.PreviousMasterpieceUIViewPrefab);
    // The overlay gets only an index, taken from the building, so no model has to be passed in
    // here.
    ui->Initialize(building->PreviousMasterpieceIndex());
    return ui;
}

Ref<WorldMapMasterpieceRewardUIView>
WorldMapFactory::CreateMasterpieceRewardUIView(const Ref<WorldMapMasterpieceRewardBuildingView>& building,
                                               const Node& parent) const {
    return CreateUI<WorldMapMasterpieceRewardUIView>(building, parent, _worldMapPrefabs.MasterpieceRewardUIViewPrefab);
}

Ref<WorldMapMasterpieceRewardUIView>
WorldMapFactory::CreatePreviousMasterpieceRewardUIView(const Ref<WorldMapMasterpieceRewardBuildingView>& building,
                                                       const Node& parent) const {
    // Same view type as the current reward's overlay; only the template differs.
    return CreateUI<WorldMapMasterpieceRewardUIView>(building, parent,
                                                     _worldMapPrefabs.PreviousMasterpieceRewardUIViewPrefab);
}

// The label becomes part of a path, so it is checked before the catalogue is asked. Empty labels,
// a leading slash, and any "..", backslash or colon give nullopt, as does a name the catalogue
// lacks. For example, "tower" gives "masterpieces/tower/Visuals", whereas "../tower" gives
// nullopt. A slash inside the label is allowed.
std::optional<Template> WorldMapFactory::VisualOf(const std::string& label) {
    const bool confined = !label.empty() && label.find("..") == std::string::npos && label.front() != '/' &&
                          label.find('\\') == std::string::npos && label.find(':') == std::string::npos;
    const std::string name = fmt::format(fmt::runtime(MasterpieceVisualsAddressableFormat), label);
    return confined && Template::Exists(name) ? std::optional(Template(name)) : std::nullopt;
}

Task<> WorldMapFactory::CreateMasterpieceVisual(std::shared_ptr<MasterpieceModel> masterpiece, bool isCurrent,
                                                Node parent) {
    // A copy, so that replacing it below leaves the factory's default template untouched for later
    // calls.
    Template source = _worldMapPrefabs.DefaultMasterpieceVisualPrefab;
    auto visual = VisualOf(masterpiece->AddressableLabel.Value());
    if (visual) {
        // A look that is there but does not load gives way to the default look, as a missing one does.
        try {
            co_await visual->Load();
            source = *visual;
        } catch (const TemplateError&) {
            // Clearing the optional brings a failed load to the same warning as a label without a
            // template; source still holds the default, because it is assigned only after Load has
            // succeeded. Exceptions other than TemplateError pass on to the awaiting caller.
            visual.reset();
        }
    }
    if (!visual) {
        Log::Warning("Failed to load masterpiece visual for {}", masterpiece->Name.Value());
    }
    // Tested only now because the parent can go away while the load is suspended; there is then
    // nothing to attach to.
    if (!parent) {
        co_return;
    }
    // The old look stays visible during the load and is cleared only once its successor can be
    // made. Nothing from here on suspends, so clearing and filling are one uninterrupted step.
    parent.DestroyChildren();
    const auto view = source.Instantiate<MasterpieceVisualView>(_container, parent);
    view.GetNode().SetName("Visuals");
    view->Initialize(masterpiece, isCurrent);
}

} // namespace Trelk::Core::inline Factories
