#pragma once

#include "platform/di/Container.h"
#include "platform/numerics/Uuid.h"
#include "state/models/FactoryModel.h"
#include "state/models/MineModel.h"

namespace Trelk::Core::inline Factories {

/// Makes the producers that the player builds: at their first level, with a new id.
class PlotModelFactory {
public:
    explicit PlotModelFactory(Container& container) : _container(container) {}

    std::shared_ptr<FactoryModel> CreateFactory(std::shared_ptr<FactoryDefinitionModel> definition) const {
        return _container.Create<FactoryModel>(Uuid::V7(), std::move(definition));
    }

    std::shared_ptr<MineModel> CreateMine(std::shared_ptr<MineDefinitionModel> definition) const {
        return _container.Create<MineModel>(Uuid::V7(), std::move(definition));
    }

private:
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
