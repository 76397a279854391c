/*
 * Fills one creature's card from its model. Rarity picks the background and the text colours,
 * while the picture is loaded by URL and swapped with a spinner until it arrives. Only the picture
 * follows later changes of the model; the rest is read once in Initialize.
 */
#include "town/views/modals/ZibCardView.h"

#include "town/factories/ZibHutFactory.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/utils/SpriteCache.h"
#include "ui/views/dialogs/ModalStatRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ZibCardView);

ZibCardView::ZibCardView(const ZibHutFactory& zibHutFactory, SpriteCache& spriteCache)
    : _zibHutFactory(zibHutFactory), _spriteCache(spriteCache) {}

void ZibCardView::Initialize(const ZibModel& zib) {
    const ZibMetaModel& meta = *zib.Meta.Value();
    _productionSpeedRenderer->RenderCurrent(ToProductionString(zib.ProductionAmount(), ProductionFormat::PerHour),
                                            zib.Symbol());
    meta.ImageUrl.Subscribe(Life(), [this](const std::string& url) { LoadImage(url); });

    _oneOfOneBackground.SetActive(meta.IsOneOfOne.Value());
    // Every background is set, not just the matching one, so a rarity without an entry leaves them
    // all hidden.
    for (const ZibCardConfig& config : *_zibCardConfigs) {
        config.Background.SetActive(config.Rarity == meta.Rarity.Value());
    }
    // A rarity without a definition leaves the text with the colours it already has.
    if (const auto* rarity = _zibHutFactory.GetRarityDefinition(meta.Rarity.Value())) {
        _productionAmountText.Set("topColor", rarity->TopColor);
        _productionAmountText.Set("bottomColor", rarity->BottomColor);
    }
}

void ZibCardView::LoadImage(const std::string& url) {
    ShowLoading(true);
    // The guard ties the callback to the life of the card, which may be closed before the picture
    // is there.
    _spriteCache.SetSpriteFromUrl(_zibImage, url, IMAGE_PIXELS_PER_UNIT,
                                  Life().Guard([this](const auto&) { ShowLoading(false); }));
}

// Spinner and picture take turns: showing one hides the other.
void ZibCardView::ShowLoading(bool isLoading) const {
    _spinner.SetActive(isLoading);
    _zibImage.SetActive(!isLoading);
}

} // namespace Trelk::Core::inline Views
