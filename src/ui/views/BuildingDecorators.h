/*
 * Two components offer a building type through one provider interface, so a consumer need not know
 * whether it came from code or from a template. The first holds what Initialize gave it, the
 * second what its setting names.
 */
#pragma once

#include "platform/engine/Component.h"
#include "state/models/BuildingType.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Views {

using IBuildingTypeProvider = IProvider<std::optional<BuildingType>>;

/// Offers the building type that InitData gave it.
class BuildingTypeProviderInitializer : public Component,
                                        public IBuildingTypeProvider,
                                        public IInitializer<BuildingType> {
public:
    void Initialize(const BuildingType& buildingType) override { _element.Set(buildingType); }
    // Holding a value is what counts as initialised, so InitData passes over this component
    // afterwards and the first type stays.
    bool IsInitialized() const override { return _element.Value().has_value(); }
    const Property<std::optional<BuildingType>>& Element() override { return _element; }

private:
    // Empty until Initialize runs, so consumers must allow for no value.
    Property<std::optional<BuildingType>> _element;
};

/// Offers the building type that its template names.
class StaticBuildingTypeProviderView : public Component, public IBuildingTypeProvider {
public:
    const Property<std::optional<BuildingType>>& Element() override;

private:
    Setting<BuildingType> _buildingType{this, "buildingType"};
    Property<std::optional<BuildingType>> _element;
};

} // namespace Trelk::Core::inline Views
