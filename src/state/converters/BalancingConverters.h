#pragma once

#include "backend/converters/IConverter.h"
#include "state/dtos/BalancingDTOs.h"
#include "state/models/GameBalancingModel.h"

namespace Trelk::Core::inline Converter {

/// Builds one level of the account.
class AccountLevelConverter : public IConverter<AccountLevelDTO, std::shared_ptr<AccountLevelModel>> {
public:
    std::shared_ptr<AccountLevelModel> Convert(const AccountLevelDTO& record) const override;
};

/// Builds the levels and the power constants. The workers' settings are not part of it.
class GameBalancingConverter : public IConverter<GameBalancingDTO, std::shared_ptr<GameBalancingModel>> {
public:
    explicit GameBalancingConverter(const AccountLevelConverter& levels) : _levels(levels) {}

    std::shared_ptr<GameBalancingModel> Convert(const GameBalancingDTO& record) const override;

private:
    const AccountLevelConverter& _levels;
};

} // namespace Trelk::Core::inline Converter
