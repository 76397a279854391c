/*
 * Fetches the resource mapping and offers its tokens, either one symbol or all of them. An offer
 * goes through the static OnWatchingTokenAction, which the constructor points at
 * UpdateWatchingTokens, and so ends with the symbol noted in the model.
 */
#include "chain/controllers/WatchTokensController.h"

#include "chain/clients/OnChainResourceClient.h"
#include "chain/models/OnChainResourceMappingModel.h"
#include "chain/models/WatchTokensModel.h"

namespace Trelk::Core::inline Controllers {

WatchTokensController::WatchTokensController(OnChainResourceClient& client, WatchTokensModel& model,
                                             const OnChainResourceMappingModel& mapping)
    : _client(client), _model(model), _mapping(mapping) {
    OnWatchingTokenAction = Life().Guard([this](const std::string& symbol) { UpdateWatchingTokens(symbol); });
}

std::function<void(const std::string&)> WatchTokensController::OnWatchingTokenAction;

void WatchTokensController::OnWatchingToken(const std::string& symbol) {
    if (OnWatchingTokenAction) {
        OnWatchingTokenAction(symbol);
    }
}

Task<> WatchTokensController::WatchToken(std::string symbol) {
    // Tested before the fetch, so a symbol already noted costs no request.
    if (_model.Tokens().Contains(symbol)) {
        co_return;
    }
    co_await _client.FetchResourceMapping();
    if (_mapping.Contracts && _mapping.Contracts->Contains(symbol)) {
        Offer(symbol);
    }
}

Task<> WatchTokensController::WatchTokens() {
    co_await _client.FetchResourceMapping();
    if (_mapping.Contracts) {
        // Symbols noted earlier are offered again here, as the model is not consulted.
        for (const auto& [symbol, token] : *_mapping.Contracts) {
            Offer(symbol);
        }
    }
}

void WatchTokensController::Offer(const std::string& symbol) {
    // Callers must first make sure that the mapping is set and, for a single symbol, that it holds
    // it.
    const auto& token = _mapping.Contracts->At(symbol);
    Log::Info("Pretending to add token {}, {}, {}", token->Contract(), token->Symbol(), token->IconUrl());
    OnWatchingToken(symbol);
}

void WatchTokensController::UpdateWatchingTokens(const std::string& symbol) {
    // Keeps repeated offers from adding a symbol twice.
    if (!_model.Tokens().Contains(symbol)) {
        _model.Tokens().Add(symbol);
    }
}

} // namespace Trelk::Core::inline Controllers
