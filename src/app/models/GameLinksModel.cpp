/*
 * Caches the partner links from a server response and hands them out by link type.
 */
#include "app/models/GameLinksModel.h"

#include "platform/json/Records.h"

namespace Trelk::Core::inline Models {

void GameLinksModel::UpdateFrom(const Json& response) {
    if (const Json& links = response.Get("pendrelLinks"); !links.IsNull()) {
        // The links are stored before IsInitialized is set, so whoever reacts to the flag already
        // reads the new ones.
        _cachedLinks = FromJson<PendrelLinks>(links);
        IsInitialized.Set(true);
    }
}

std::string GameLinksModel::GetLink(GameLinkType linkType) const {
    switch (linkType) {
    case GameLinkType::PendrelMainPage:
        return _cachedLinks.MainPage;
    case GameLinkType::PendrelEquipmentPage:
        return _cachedLinks.EquipmentPage;
    default:
        // Reached for None, which has no page.
        return {};
    }
}

} // namespace Trelk::Core::inline Models
