/*
 * Declares the two row types of the exchange page, one for a price and one for a trade. Both are
 * created empty and take a shared model through Initialize, which ties their child views to it. A
 * trade entry also controls its own end: StartSuccessAnimation starts the clip whose end destroys
 * it.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk::Core::inline Models {
class ExchangePriceModel;
class TradeExecutionModel;
class TradeModel;
}

namespace Trelk::Core::inline Views {

// Named only, to keep their headers out of this one. The source file that calls into them includes
// the full types.
class BlockChainLinkView;
class ResourceView;

/// One price of the list, with the server's hint in its colour.
class ExchangePriceView : public Component {
public:
    // Keys for the localization lookup, not text to show.
    static constexpr auto GoodToBuyKey = "exchange_good_to_buy";
    static constexpr auto GoodToSellKey = "exchange_good_to_sell";

    explicit ExchangePriceView(ResourceContainer<Sprite>& icons) : _icons(icons) {}

    void Initialize(std::shared_ptr<ExchangePriceModel> model);

private:
    // Returns without effect while there is no model.
    void ShowRecommendation() const;

    ResourceContainer<Sprite>& _icons;
    std::shared_ptr<ExchangePriceModel> _model;
    Child<Image> _icon{this, "icon"};
    Child<Text> _symbol{this, "symbol"};
    Child<Text> _recommendation{this, "recommendation"};
    Child<Text> _amount{this, "amount"};
    // Shown as it stands when the hint is neither to buy nor to sell.
    Setting<std::string> _holdPhrase{this, "holdPhrase", "-"};
    Setting<Color> _buyColor{this, "buyColor", Color{0, 1, 0, 1}};
    Setting<Color> _sollColor{this, "sollColor", Color{1, 0, 0, 1}};
    Setting<Color> _holdColor{this, "holdColor", Color{0.5f, 0.5f, 0.5f, 1}};
};

/// One trade: its state, its amounts and its link to the chain.
class TradeEntryView : public Component {
public:
    void Initialize(std::shared_ptr<TradeExecutionModel> model);
    // The entry destroys itself when the clip ends, so callers should not hold on to it
    // afterwards.
    void StartSuccessAnimation();
    /// The success clip calls it at its end.
    void OnSuccessAnimationEnd();

private:
    // Covers the case where the entry is hidden before the clip has ended.
    void OnDisable() override;
    void Link(const TradeModel& trade) const;

    std::shared_ptr<TradeExecutionModel> _model;
    Child<> _pendingIndicator{this, "pendingIndicator"};
    Child<> _completedIndicator{this, "completedIndicator"};
    Child<> _failedIndicator{this, "failedIndicator"};
    Child<Text> _errorReason{this, "errorReason"};
    Child<ResourceView> _input{this, "input"};
    Child<ResourceView> _output{this, "output"};
    Child<Image> _background{this, "background"};
    Child<Animator> _animation{this, "animation"};
    Child<BlockChainLinkView> _link{this, "link"};
    // Ends at the first trade that is not null, or with the entry if none arrives.
    Lifetime _waitForTrade{Life()};
    // Alpha of the background while the trade is pending; in other states it is 1.
    Setting<float> _pendingBackgroundAlpha{this, "pendingBackgroundAlpha", 0.4f};
};

} // namespace Trelk::Core::inline Views
