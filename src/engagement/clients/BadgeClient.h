#pragma once

#include "backend/models/Repository.h"
#include "engagement/models/BadgeModel.h"

namespace Trelk {
class Preferences;
}

namespace Trelk::Core::inline Clients {

/// The red-dot counters, kept on the device. A prefix, such as an event's id, makes a counter of its own.
class IBadgeClient {
public:
    virtual ~IBadgeClient() = default;

    /// Makes the counter the first time it is asked for.
    virtual std::shared_ptr<BadgeModel> GetBadge(BadgeType type, const std::string& prefix = {}) = 0;
    virtual void ChangeBadgeCountBy(BadgeType type, const std::string& prefix, int change) = 0;
    virtual void ResetBadgeCount(BadgeType type, const std::string& prefix = {}) = 0;
    /// Writes only a count that differs.
    virtual void SetBadgeCount(BadgeType type, const std::string& prefix, int value) = 0;
};

class BadgeClient : public IBadgeClient {
public:
    BadgeClient(Repository<BadgeModel>& badges, Preferences& preferences);

    std::shared_ptr<BadgeModel> GetBadge(BadgeType type, const std::string& prefix = {}) override;
    void ChangeBadgeCountBy(BadgeType type, const std::string& prefix, int change) override;
    void ResetBadgeCount(BadgeType type, const std::string& prefix = {}) override;
    void SetBadgeCount(BadgeType type, const std::string& prefix, int value) override;

private:
    Repository<BadgeModel>& _badges;
    Preferences& _preferences;
};

} // namespace Trelk::Core::inline Clients
