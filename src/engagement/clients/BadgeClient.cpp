/*
 * Keeps badge counts in a repository and mirrors changes to the preferences. GetBadge is the
 * common way in: it creates a badge on first request with its stored count, and the methods that
 * change a count go through it.
 */
#include "engagement/clients/BadgeClient.h"

#include "app/utils/Utils.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Enum.h"

namespace Trelk::Core::inline Clients {

BadgeClient::BadgeClient(Repository<BadgeModel>& badges, Preferences& preferences)
    : _badges(badges), _preferences(preferences) {
    // Creates the badges with the default prefix up front; others follow on first request.
    for (const BadgeType type : EnumValues<BadgeType>()) {
        GetBadge(type);
    }
}

std::shared_ptr<BadgeModel> BadgeClient::GetBadge(BadgeType type, const std::string& prefix) {
    const std::string id = GetIdentifier(type, prefix);
    if (auto badge = _badges.GetById(id)) {
        return badge;
    }
    return _badges.Upsert(std::make_shared<BadgeModel>(type, prefix, _preferences.GetInt(id, 0)));
}

void BadgeClient::ChangeBadgeCountBy(BadgeType type, const std::string& prefix, int change) {
    SetBadgeCount(type, prefix, GetBadge(type, prefix)->Count.Value() + change);
}

void BadgeClient::ResetBadgeCount(BadgeType type, const std::string& prefix) {
    SetBadgeCount(type, prefix, 0);
}

void BadgeClient::SetBadgeCount(BadgeType type, const std::string& prefix, int value) {
    const auto badge = GetBadge(type, prefix);
    // An unchanged count is neither set nor written; 2 changed by 3 sets and stores 5.
    if (badge->Count.Value() != value) {
        badge->Count.Set(value);
        _preferences.SetInt(badge->Id(), value);
    }
}

} // namespace Trelk::Core::inline Clients
