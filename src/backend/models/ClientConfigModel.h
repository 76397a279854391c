#pragma once

#include "backend/dtos/ClientConfigDTO.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

/// Whether the backend has announced maintenance.
class ClientConfigModel {
public:
    Property<bool> Maintenance;

    void UpdateFrom(const ClientConfigDTO& dto) { Maintenance.Set(dto.Maintenance); }
};

} // namespace Trelk::Core::inline Models
