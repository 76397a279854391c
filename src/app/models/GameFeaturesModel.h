#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "backend/models/Repository.h"

namespace Trelk::Core::inline Models {

/// A feature that the server switches on and off by name.
struct GameFeatureModel {
    std::string Name;
    bool Active = false;

    std::string Id() const { return Name; }
    void UpdateFrom(const GameFeatureModel& other) { *this = other; }
    bool operator==(const GameFeatureModel&) const = default;
};

/// The server's feature flags.
class GameFeaturesModel : public Repository<GameFeatureModel>, public IDefaultData {
public:
    /// False for a name that the server has not listed.
    bool IsFeatureEnabled(const std::string& featureName) const {
        const auto feature = GetById(featureName);
        return feature && feature->Active;
    }
};

} // namespace Trelk::Core::inline Models
