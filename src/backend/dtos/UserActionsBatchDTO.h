#pragma once

#include "backend/dtos/UserAction.h"
#include "platform/json/Json.h"

#include <optional>

namespace Trelk::Core::inline DTOs {

/// An upload of actions, oldest first.
struct UserActionsBatchDTO {
    std::vector<UserAction> Data;
};
BOOST_DESCRIBE_STRUCT(UserActionsBatchDTO, (), (Data))

/// The account as the server has it after a batch.
struct UserActionsBatchResponseDataDTO {
    std::vector<std::string> Processed;
    /// Unix milliseconds.
    int64_t UpdatedAt = 0;
    /// Left as it came: the account's own controller reads it, and null is no account.
    std::optional<Json> Account;
};
BOOST_DESCRIBE_STRUCT(UserActionsBatchResponseDataDTO, (), (Processed, UpdatedAt, Account))

struct UserActionsBatchResponseDTO {
    std::optional<UserActionsBatchResponseDataDTO> Data;
};
BOOST_DESCRIBE_STRUCT(UserActionsBatchResponseDTO, (), (Data))

} // namespace Trelk::Core::inline DTOs
