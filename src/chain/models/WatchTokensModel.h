#pragma once

#include "backend/models/IUpdatable.h"
#include "platform/reactive/ObservableList.h"

#include <memory>

namespace Trelk::Core::inline Models {

/// The symbols whose tokens have been offered to the player's wallet, in the order they were offered.
class WatchTokensModel : public IUpdatable<WatchTokensModel> {
public:
    WatchTokensModel() = default;
    explicit WatchTokensModel(std::vector<std::string> symbols)
        : _tokens(std::make_shared<ObservableList<std::string>>(std::move(symbols))) {}

    ObservableList<std::string>& Tokens() const { return *_tokens; }
    /// Takes over the other's list itself, not a copy of it.
    void UpdateFrom(const WatchTokensModel& source) override { _tokens = source._tokens; }

private:
    std::shared_ptr<ObservableList<std::string>> _tokens = std::make_shared<ObservableList<std::string>>();
};

} // namespace Trelk::Core::inline Models
