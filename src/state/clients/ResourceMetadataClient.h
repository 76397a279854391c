/*
 * Supplies the query text for the resource list and hands the matching part of the reply to the
 * metadata model; the name "resources" ties the two methods together and has to stay the same in
 * both.
 */
#pragma once

#include "state/dtos/Required.h"
#include "state/models/GameResourcesMetadataModel.h"

namespace Trelk::Core::inline Clients {

/// The resource catalogue's slice of the start-up query.
class ResourceMetadataClient {
public:
    explicit ResourceMetadataClient(GameResourcesMetadataModel& metadata) : _metadata(metadata) {}

    static std::string GameResourcesQueryFragments() {
        return "resources { symbol rank chainId features conversions { symbol factor } isFixed sector }";
    }

    void UpdateGameResourcesFromResponse(const Json& response) {
        _metadata.UpdateFrom(RequiredRecord<std::vector<ResourceMetadataDTO>>(response, "resources"));
    }

private:
    GameResourcesMetadataModel& _metadata;
};

} // namespace Trelk::Core::inline Clients
