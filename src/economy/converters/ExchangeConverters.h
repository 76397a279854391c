#pragma once

#include "backend/converters/IConverter.h"
#include "economy/dtos/ExchangeDTO.h"
#include "economy/models/ExchangeModel.h"
#include "economy/models/TradeModels.h"

namespace Trelk::Core::inline Converter {

class ResourceConverter;

/// Price lists into a new model, whose current list is left empty.
class ExchangeConverter : public IConverter<std::vector<ExchangePriceListDTO>, std::shared_ptr<ExchangeModel>> {
public:
    std::shared_ptr<ExchangeModel> Convert(const std::vector<ExchangePriceListDTO>& records) const override;
};

class QuoteConverter : public IConverter<QuoteDTO, std::shared_ptr<QuoteModel>> {
public:
    explicit QuoteConverter(const ResourceConverter& resources) : _resources(resources) {}

    std::shared_ptr<QuoteModel> Convert(const QuoteDTO& record) const override;
    /// Into a model that already exists, as an execution holds its quote.
    void ConvertInto(const QuoteDTO& record, QuoteModel& quote) const;

private:
    const ResourceConverter& _resources;
};

/// Also works out the state and the amounts that lists show.
class TradeExecutionConverter : public IConverter<TradeExecutionDTO, std::shared_ptr<TradeExecutionModel>> {
public:
    TradeExecutionConverter(const QuoteConverter& quotes, const ResourceConverter& resources)
        : _quotes(quotes), _resources(resources) {}

    std::shared_ptr<TradeExecutionModel> Convert(const TradeExecutionDTO& record) const override;

private:
    const QuoteConverter& _quotes;
    const ResourceConverter& _resources;
};

/// The history in the server's order; the pending executions also go to the followed list.
class TradeHistoryConverter : public IConverter<std::vector<TradeExecutionDTO>, std::shared_ptr<TradeHistoryModel>> {
public:
    explicit TradeHistoryConverter(const TradeExecutionConverter& executions) : _executions(executions) {}

    std::shared_ptr<TradeHistoryModel> Convert(const std::vector<TradeExecutionDTO>& records) const override;

private:
    const TradeExecutionConverter& _executions;
};

} // namespace Trelk::Core::inline Converter
