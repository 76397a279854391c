/*
 * Sends the mutation that marks one announcement as read, by its id; the local collection is not
 * changed here.
 */
#include "engagement/clients/AnnouncementClient.h"

#include "backend/clients/IGraphQLClient.h"

namespace Trelk::Core::inline Clients {

Task<> AnnouncementClient::MarkAnnouncementRead(int announcementId) {
    co_await _graphQL.Fetch(
        "mutation markAnnouncementRead($announcementId: ID!) { markAnnouncementRead(announcementId: "
        "$announcementId) }",
        Json::Object({{"announcementId", announcementId}}));
}

} // namespace Trelk::Core::inline Clients
