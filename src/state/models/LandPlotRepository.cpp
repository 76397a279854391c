/*
 * Gathers areas and factories across all plots, either as lists built at the time of the call or
 * as streams. The lists walk from plots to areas or factories on each call and keep no cache. The
 * streams nest the same way: plots are flattened into areas, and areas into factories.
 */
#include "state/models/LandPlotRepository.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "platform/text/Strings.h"
#include "state/models/AreaModel.h"

namespace Trelk::Core::inline Models {

namespace {

/// The values of every stream that `children` makes of a parent.
template <class Parent, class Children>
auto Flatten(const Stream<Parent>& parents, Children children) {
    using Result = std::invoke_result_t<Children, Parent>;
    // The subscriber's `owner` holds the outer subscription and each inner one, so the inner ones
    // last as long as the subscriber does. Nothing is subscribed until someone subscribes to the
    // result.
    return Result([=](const LifetimeToken& owner, const typename Result::Observer& observer) {
        parents.Subscribe(owner, [=](const Parent& parent) { children(parent).Subscribe(owner, observer); });
    });
}

} // namespace

Stream<std::shared_ptr<FactoryModel>> LandPlotRepository::ObserveNewFactories() const {
    return Flatten(ObserveAllAreas(), [](const auto& area) { return ObserveAddAndReplace(area->Factories); });
}

Stream<std::shared_ptr<FactoryModel>> LandPlotRepository::ObserveAllFactories() const {
    return Flatten(ObserveAllAreas(), [](const auto& area) { return ObserveAll(area->Factories); });
}

Stream<std::shared_ptr<AreaModel>> LandPlotRepository::ObserveAllAreas() const {
    return Flatten(ObserveCurrentAndAdded(), [](const auto& plot) { return ObserveAll(plot->Areas); });
}

std::vector<std::shared_ptr<AreaModel>> LandPlotRepository::GetAllAreas() const {
    std::vector<std::shared_ptr<AreaModel>> areas;
    for (const auto& plot : GetAll()) {
        areas.insert(areas.end(), plot->Areas.begin(), plot->Areas.end());
    }
    return areas;
}

std::vector<std::shared_ptr<AreaModel>> LandPlotRepository::GetAllAreasBySymbol(std::string_view symbol) const {
    auto areas = GetAllAreas();
    // Without the test for an empty symbol, a search for "" would match the areas whose own symbol
    // is empty.
    std::erase_if(areas,
                  [&](const auto& area) { return symbol.empty() || !EqualsIgnoreCase(area->Symbol.Value(), symbol); });
    return areas;
}

std::vector<std::shared_ptr<FactoryModel>> LandPlotRepository::GetAllFactories() const {
    std::vector<std::shared_ptr<FactoryModel>> factories;
    for (const auto& plot : GetAll()) {
        // The plot has already dropped its empty slots, so the result holds no nulls.
        std::ranges::copy(plot->GetAllFactories(), std::back_inserter(factories));
    }
    return factories;
}

std::shared_ptr<LandPlotModel> LandPlotRepository::TryGetLandPlot(std::string_view name) const {
    for (const auto& plot : GetAll()) {
        // With two plots of the same name, the first one wins.
        if (EqualsIgnoreCase(plot->Name.Value(), name)) {
            return plot;
        }
    }
    return nullptr;
}

} // namespace Trelk::Core::inline Models
