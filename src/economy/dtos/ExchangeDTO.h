/*
 * Holds the records exchanged with the server for prices, quotes and trades. Answers nest: an
 * execution holds its quote and, once there is one, its trade, which may hold a transaction. Each
 * struct is followed by a Boost.Describe line that makes its members visible to generic code, so a
 * new member must be added there too.
 */
#pragma once

#include "platform/json/Records.h"
#include "state/dtos/ResourceDTO.h"

namespace Trelk::Core::inline DTOs {

struct ExchangePriceDTO {
    std::string ReferenceSymbol;
    /// Units of the base symbol for one unit of the reference.
    float Amount = 0;
    /// The name of a Recommendation; anything else reads as unknown.
    std::string Recommendation;
};
BOOST_DESCRIBE_STRUCT(ExchangePriceDTO, (), (ReferenceSymbol, Amount, Recommendation))

struct ExchangePriceListDTO {
    std::string BaseSymbol;
    std::vector<ExchangePriceDTO> Prices;
};
BOOST_DESCRIBE_STRUCT(ExchangePriceListDTO, (), (BaseSymbol, Prices))

struct QuoteDetailDTO {
    float PriceImpactPercentage = 0;
};
BOOST_DESCRIBE_STRUCT(QuoteDetailDTO, (), (PriceImpactPercentage))

struct QuoteDTO {
    // The name of a QuoteType; the converter reads an unknown one as EXACT_INPUT.
    std::string Type;
    // Either side may be absent, which is kept apart from a side with amount 0; the converter
    // makes it a null resource.
    std::optional<ResourceDTO> Input;
    std::optional<ResourceDTO> Output;
    std::optional<QuoteDetailDTO> Details;
};
BOOST_DESCRIBE_STRUCT(QuoteDTO, (), (Type, Input, Output, Details))

struct TransactionDTO {
    std::string Hash;
    /// 0 until the transaction is in a block.
    int64_t BlockNumber = 0;
};
BOOST_DESCRIBE_STRUCT(TransactionDTO, (), (Hash, BlockNumber))

/// What was really traded.
struct TradeDTO {
    std::optional<TransactionDTO> Transaction;
    std::optional<ResourceDTO> Input;
    std::optional<ResourceDTO> Output;
};
BOOST_DESCRIBE_STRUCT(TradeDTO, (), (Transaction, Input, Output))

struct TradeExecutionDTO {
    std::string Id;
    // Empty when nothing went wrong; any text makes the converter mark the execution as an error.
    std::string ErrorReason;
    QuoteDTO Quote;
    std::optional<TradeDTO> Trade;
};
BOOST_DESCRIBE_STRUCT(TradeExecutionDTO, (), (Id, ErrorReason, Quote, Trade))

struct GetInputQuoteInput {
    std::string InputSymbol;
    std::string OutputSymbol;
    // The input amount is fixed here and the quote answers with the output; GetOutputQuoteInput is
    // the reverse.
    double InputAmount = 0;
};
BOOST_DESCRIBE_STRUCT(GetInputQuoteInput, (), (InputSymbol, OutputSymbol, InputAmount))

struct GetInputQuoteVariables {
    // Wraps the request so that its fields sit one level down, under Input.
    GetInputQuoteInput Input;
};
BOOST_DESCRIBE_STRUCT(GetInputQuoteVariables, (), (Input))

struct GetOutputQuoteInput {
    std::string InputSymbol;
    std::string OutputSymbol;
    double OutputAmount = 0;
};
BOOST_DESCRIBE_STRUCT(GetOutputQuoteInput, (), (InputSymbol, OutputSymbol, OutputAmount))

struct GetOutputQuoteVariables {
    GetOutputQuoteInput Input;
};
BOOST_DESCRIBE_STRUCT(GetOutputQuoteVariables, (), (Input))

/// One side of a trade request.
struct Token {
    std::string Symbol;
    double Amount = 0;
};
BOOST_DESCRIBE_STRUCT(Token, (), (Symbol, Amount))

struct QuoteInput {
    // Travels as text beside both sides, since the amounts alone do not tell which one was fixed.
    std::string Type;
    Token Input;
    Token Output;
};
BOOST_DESCRIBE_STRUCT(QuoteInput, (), (Type, Input, Output))

} // namespace Trelk::Core::inline DTOs
