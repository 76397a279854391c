#pragma once

#include "backend/converters/IConverter.h"
#include "chain/dtos/ChainDTOs.h"
#include "chain/models/WatchTokensModel.h"

namespace Trelk::Core::inline Converter {

/// Between the stored list of watched tokens and its model.
class WatchTokensConverter : public IConverter<WatchTokensDTO, WatchTokensModel>,
                             public IConverter<WatchTokensModel, WatchTokensDTO> {
public:
    WatchTokensModel Convert(const WatchTokensDTO& record) const override { return WatchTokensModel(record._tokens); }
    WatchTokensDTO Convert(const WatchTokensModel& model) const override { return {model.Tokens().Items()}; }
};

} // namespace Trelk::Core::inline Converter
