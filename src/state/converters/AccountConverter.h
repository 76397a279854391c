#pragma once

#include "backend/converters/IConverter.h"
#include "state/dtos/AccountDTO.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Converter {

/// Builds the short-lived account that carries one server snapshot to `AccountModel::UpdateFrom`.
class AccountConverter : public IConverter<AccountDTO, std::shared_ptr<AccountModel>> {
public:
    explicit AccountConverter(GameBalancingModel& balancing) : _balancing(balancing) {}

    std::shared_ptr<AccountModel> Convert(const AccountDTO& record) const override;

private:
    GameBalancingModel& _balancing;
};

} // namespace Trelk::Core::inline Converter
