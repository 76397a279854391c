/*
 * Shows what an area's storage takes in and puts out per minute, in a style that follows its
 * boosts. The list base class handles the input rows, which CreateRow builds, while the output is
 * a single detail view beside them. Changes in workers or in the ad boost end in Restyle, which
 * repaints the rows, the output and the background. Each detail view also watches its own resource
 * and renders again when the symbol or amount changes.
 */
#include "town/views/overlays/StorageProductionUIView.h"

#include "backend/models/TimeProvider.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "state/models/AreaModel.h"
#include "state/models/BoosterModel.h"
#include "state/models/LandPlotModel.h"
#include "town/factories/PlotUIFactory.h"
#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(StorageProductionDetailView);
HALVORA_COMPONENT(StorageProductionUIView);

namespace {

/// By `TextStyle`; {0} is the icon's name and {1} the amount.
constexpr std::array RateFormats{
    "<size=120%><sprite name={0}></size>{1}<size=80%><color=#bbb>/min",
    "<size=120%><sprite name={0}></size><gradient=TMPGoldenGradient>{1}<size=80%>/min</gradient>",
    "<size=120%><sprite name={0}></size><color=#E5A3E7>{1}<size=80%>/min</color>",
};

} // namespace

void StorageProductionDetailView::Initialize(std::shared_ptr<ResourceModel> resourceModel, TextStyle initialTextStyle) {
    _resourceModel = std::move(resourceModel);
    // Set before the watch starts, so that a render it triggers already has the right style.
    _textStyle = initialTextStyle;
    Watch(Life(), [this] { Render(); }, _resourceModel->Symbol, _resourceModel->Amount);
}

void StorageProductionDetailView::SetTextStyle(TextStyle textStyle) {
    _textStyle = textStyle;
    Render();
}

void StorageProductionDetailView::Render() const {
    // Without a symbol there is no icon to name, so the text stays as it was until one arrives.
    if (const std::string& symbol = _resourceModel->Symbol.Value(); !symbol.empty()) {
        // The order of TextStyle must match RateFormats: Normal is 0, Boosted 1 and BoostedByAd 2.
        // A style added without a format would make at() throw.
        const char* format = RateFormats.at(static_cast<std::size_t>(_textStyle));
        Text(GetNode()).SetText(
            Format(format, ToLower(symbol), ToGameStringWith3Digits(_resourceModel->Amount.Value())));
    }
}

void StorageProductionUIView::Initialize(std::shared_ptr<AreaModel> areaModel) {
    // Must come first: the rows and the output view are created with CurrentStyle, which reads the
    // area.
    _areaModel = std::move(areaModel);
    const StorageModel& storage = _areaModel->Storage;

    ReactiveListView::Initialize(storage.MaxInputsPerMinute);
    // Has to exist before the boosters are watched below, because Restyle uses it without a check.
    _outputView =
        _plotUIFactory.CreateStorageProductionDetail(storage.MaxOutputPerMinute, _outputParent, CurrentStyle());
    // The captured reference binds to the area's storage and not to a local, so it stays usable
    // after Initialize returns.
    const auto showParts = [this, &storage] {
        const bool hasInputs = storage.MaxInputsPerMinute.Count() > 0;
        const bool hasOutput = storage.MaxOutputPerMinute->Amount.Value() > 0;
        _inputsParent.SetActive(hasInputs);
        _outputParent.SetActive(hasOutput);
        // A mine has no inputs: its arrow still leads to what it makes.
        _sign.SetActive(hasOutput);
    };
    storage.MaxInputsPerMinute.CountChanged.Subscribe(Life(), showParts);
    storage.MaxOutputPerMinute->Amount.Subscribe(Life(), showParts);
    Watch(Life(), [this] { Restyle(); }, _areaModel->BoosterAmount, _areaModel->EventBoosterAmount);

    // Only a factory follows the booster of its land plot. The link is weak, so a plot that no
    // longer exists simply means no subscription.
    if (const auto landPlot = _areaModel->LandPlot.lock(); landPlot && storage.Type.Value() == AreaType::Factory) {
        landPlot->Booster.Subscribe(Life(), [this](const auto& booster) { OnLandPlotBoosterChanged(booster); });
    }
    if (storage.CanBeBoostedByAd()) {
        storage.IsBoostedByAd.Subscribe(Life(), [this](bool isBoosted) { SetAdBoosted(isBoosted); });
    }
}

Ref<StorageProductionDetailView> StorageProductionUIView::CreateRow(const std::shared_ptr<ResourceModel>& model) {
    return _plotUIFactory.CreateStorageProductionDetail(model, _inputsParent, CurrentStyle());
}

TextStyle StorageProductionUIView::CurrentStyle() const {
    // The ad boost wins over workers: an area with 3 workers shows as Boosted, but as BoostedByAd
    // once an ad boost runs as well.
    if (_isAdBoosted) {
        return TextStyle::BoostedByAd;
    }
    return _areaModel->TotalAssignedBoosters() > 0 ? TextStyle::Boosted : TextStyle::Normal;
}

void StorageProductionUIView::Restyle() const {
    const TextStyle style = CurrentStyle();
    _backgroundBoost.SetActive(style == TextStyle::Boosted);
    _backgroundBoostAd.SetActive(style == TextStyle::BoostedByAd);
    _outputView->SetTextStyle(style);
    for (const auto& row : Rows()) {
        row->SetTextStyle(style);
    }
}

void StorageProductionUIView::SetAdBoosted(bool isBoosted) {
    _isAdBoosted = isBoosted;
    Restyle();
}

void StorageProductionUIView::OnLandPlotBoosterChanged(const std::shared_ptr<BoosterModel>& booster) {
    // Ends the check on the former booster, so that its expiry cannot switch off a newer one. A
    // null or expired booster then stops at the early return, with the ad style removed.
    _boosterExpiry.Reset();
    SetAdBoosted(booster && booster->IsRunning(_timeProvider.Now()));
    if (!_isAdBoosted) {
        return;
    }
    // By the server's clock, which also runs while the game does not.
    EveryUpdate(_boosterExpiry, [this, booster] {
        if (!booster->IsRunning(_timeProvider.Now())) {
            // The rates are worked out again at expiry; the call with null then clears the style
            // and the per-frame check.
            _areaModel->Storage.UpdateInputOutputAmounts();
            OnLandPlotBoosterChanged(nullptr);
        }
    });
}

} // namespace Trelk::Core::inline Views
