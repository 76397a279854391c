/*
 * Keeps the query fragment for announcements beside the code that takes the matching answer into
 * the shared collection, because the two have to agree on the fields.
 */
#pragma once

#include "engagement/models/AnnouncementModels.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The announcements' part of the start-up state, and telling the server that one has been read.
class AnnouncementClient : public Owner {
public:
    AnnouncementClient(AnnouncementCollectionModel& announcements, const AnnouncementConvertor& converter,
                       IGraphQLClient& graphQL)
        : _announcements(announcements), _converter(converter), _graphQL(graphQL) {}

    static std::string AnnouncementQueryFragments() {
        return "announcements { id title body goToEvent minLevel createdAt }";
    }
    // Expects the account object itself, with the announcements list directly inside it, as the
    // fragment requests it.
    void UpdateFromResponse(const Json& account) {
        _announcements.UpdateFrom(*_converter.Convert(FromJson<AnnouncementCollectionDTO>(account)));
    }
    Task<> MarkAnnouncementRead(int announcementId);

private:
    AnnouncementCollectionModel& _announcements;
    const AnnouncementConvertor& _converter;
    IGraphQLClient& _graphQL;
};

} // namespace Trelk::Core::inline Clients
