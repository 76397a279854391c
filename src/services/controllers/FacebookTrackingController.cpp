/*
 * Follows the current page to log the first shop visit once, with the tracking flag as its memory.
 * Watched ads are logged on every call.
 */
#include "services/controllers/FacebookTrackingController.h"

#include "services/clients/FacebookClient.h"
#include "services/models/TrackingMetadataModel.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Controllers {

void FacebookTrackingController::Initialize() {
    _pages.CurrentPage.Subscribe(Life(), [this](Page page) {
        if (page == Page::SHOP) {
            TrackFirstShopVisitIfNecessary();
        }
    });
}

void FacebookTrackingController::TrackAdWatched() {
    _client.LogAppEvent(AD_WATCHED_EVENT);
}

void FacebookTrackingController::TrackFirstShopVisitIfNecessary() {
    // The stored flag must be loaded before this runs, or a visit from an earlier session would be
    // logged again.
    if (!_metadata.IsFirstShopVisitTracked.Value()) {
        _client.LogAppEvent(FIRST_SHOP_VISIT_EVENT);
        // This stops a second event, and it is the change that TrackingMetadataClient saves.
        _metadata.IsFirstShopVisitTracked.Set(true);
    }
}

} // namespace Trelk::Core::inline Controllers
