/*
 * A reward item made of a symbol and a link, with no amount of its own.
 */
#pragma once

#include "state/dtos/ItemDTO.h"
#include "state/models/IItemModel.h"

namespace Trelk::Core::inline Models {

/// A reward that is paid out on the chain.
class OnChainTokenModel final : public IItemModel {
public:
    OnChainTokenModel() = default;
    explicit OnChainTokenModel(const ItemDTO& item) : Symbol(item.Symbol), InfoUrl(item.InfoUrl) {}

    std::string Id() const override { return Symbol; }
    // Refuses every merge, as there is no amount to add up.
    bool Combine(const IItemModel&) override { return false; }
    // Constant, since there is no amount that could be zero.
    bool HasAnyAmount() const override { return true; }
    std::shared_ptr<IItemModel> Clone() const override { return std::make_shared<OnChainTokenModel>(*this); }

    std::string Symbol;
    std::string InfoUrl;
};

} // namespace Trelk::Core::inline Models
