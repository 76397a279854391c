#pragma once

#include "platform/json/Records.h"
#include "platform/numerics/BigInteger.h"
#include "state/dtos/ResourceDTO.h"

namespace Trelk::Core::inline DTOs {

/// Which way a transfer went between the game and the chain. Sent by name.
BOOST_DEFINE_ENUM_CLASS(ChainTransactionType, UNKNOWN, WITHDRAW, DEPOSIT)

/// The token contract that stands for one resource.
struct OnChainResourceDTO {
    std::string Symbol;
    std::string ContractAddress;
    std::string IconUrl;
    int ChainId = 0;
};
BOOST_DESCRIBE_STRUCT(OnChainResourceDTO, (), (Symbol, ContractAddress, IconUrl, ChainId))

/// A transfer between the game and the chain, or a purchase paid with tokens.
struct ChainTransferDTO {
    /// Absent while the transfer is in no block yet.
    std::optional<int64_t> BlockNumber;
    std::string Id;
    ResourceDTO Resource;
    std::optional<std::string> TransactionHash;
    std::optional<std::string> ErrorReason;
    ChainTransactionType Type = ChainTransactionType::UNKNOWN;
};
BOOST_DESCRIBE_STRUCT(ChainTransferDTO, (), (BlockNumber, Id, Resource, TransactionHash, ErrorReason, Type))

/// The symbols whose tokens have been offered to the wallet, as the device stores them.
struct WatchTokensDTO {
    static constexpr JsonName JsonNames[] = {{"_tokens", "_tokens"}};

    std::vector<std::string> _tokens;
};
BOOST_DESCRIBE_STRUCT(WatchTokensDTO, (), (_tokens))

} // namespace Trelk::Core::inline DTOs
