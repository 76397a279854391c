#pragma once

#include "platform/di/Container.h"

namespace Trelk::Core::inline Models {
class PageModel;
class TrackingMetadataModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class FacebookClient;
}

namespace Trelk::Core::inline Controllers {

/// Reports each watched ad, and the first visit to the shop, as marketing events.
class FacebookTrackingController : public Owner, public IInitializable {
public:
    static constexpr auto FIRST_SHOP_VISIT_EVENT = "FirstShopVisit";
    static constexpr auto AD_WATCHED_EVENT = "AdWatched";

    FacebookTrackingController(TrackingMetadataModel& metadata, FacebookClient& client, PageModel& pages)
        : _metadata(metadata), _client(client), _pages(pages) {}

    void Initialize() override;
    void TrackAdWatched();

private:
    void TrackFirstShopVisitIfNecessary();

    TrackingMetadataModel& _metadata;
    FacebookClient& _client;
    PageModel& _pages;
};

} // namespace Trelk::Core::inline Controllers
