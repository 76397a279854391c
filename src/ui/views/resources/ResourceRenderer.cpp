/*
 * Draws a resource's icon and amount, and dims them when the amount is below one. Both Render
 * overloads split the model into RenderSymbol and RenderAmount. RenderAmount stores the value,
 * which UpdateAlpha and SetRoundToCeiling use later to redraw without the model.
 */
#include "ui/views/resources/ResourceRenderer.h"

#include "state/models/ResourceModel.h"
#include "ui/models/ResourceV2Model.h"
#include "ui/utils/NumberExtensions.h"
#include "ui/utils/UIExtensions.h"
#include "ui/views/IHighlightable.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResourceRenderer);

ResourceRenderer::ResourceRenderer() = default;

void ResourceRenderer::Render(const std::shared_ptr<ResourceModel>& resource) {
    RenderSymbol(resource->Symbol.Value());
    RenderAmount(resource->Amount.Value());
}

void ResourceRenderer::Render(const std::shared_ptr<ResourceV2Model>& resource) {
    RenderSymbol(resource->Symbol);
    RenderAmount(resource->Amount.Value());
}

void ResourceRenderer::RenderSymbol(const std::string& symbol, Color symbolColor) {
    // Looks the icon up only when the symbol differs from the last one. The first call always
    // does, as an empty optional equals no string.
    if (std::exchange(_symbol, symbol) != symbol) {
        _image.SetSprite(_iconContainer->GetResource(symbol));
    }
    if (symbolColor != Color::Clear) {
        _image.SetColor(symbolColor);
    }
}

void ResourceRenderer::RenderAmount(const Decimal& value, Color amountColor) {
    // Must be stored before UpdateAlpha, which reads it to choose the opacity.
    _amount = value;
    UpdateAlpha();
    _amountText.SetText(ToGameStringWith3Digits(value, false, !*_roundToCeiling));
    if (amountColor != Color::Clear) {
        _amountText.SetColor(amountColor);
    }
    // Runs on every call, even when the amount is the same as before.
    _animator.Play("Flash");
}

void ResourceRenderer::RenderAmount(double value, Color amountColor) {
    RenderAmount(Decimal(value), amountColor);
}

void ResourceRenderer::RenderAmountSufficiency(bool sufficient) const {
    _amountText.SetColor(sufficient ? Color::White : Color::Red);
}

void ResourceRenderer::SetRoundToCeiling(bool roundToCeiling) {
    if (std::exchange(*_roundToCeiling, roundToCeiling) != roundToCeiling) {
        // The text is formatted with the setting, so it has to be written again. No colour is
        // passed, which keeps the present one.
        RenderAmount(_amount);
    }
}

void ResourceRenderer::SetOpacityOnEmpty(float opacity) {
    *_opacityOnEmpty = opacity;
    UpdateAlpha();
}

void ResourceRenderer::SetIconOpacity(float opacity) const {
    UIExtensions::SetAlpha(_image, opacity);
}

void ResourceRenderer::UpdateAlpha() const {
    // With an opacity of 0.5, an amount of 0 or 0.4 is drawn at 0.5, and an amount of 1 at full
    // opacity.
    SetAlpha(_amount < 1 ? *_opacityOnEmpty : 1);
}

void ResourceRenderer::SetAlpha(float alpha) const {
    // With the setting off, only the text fades and the icon keeps its own opacity.
    if (*_applyOpacityToImage) {
        SetIconOpacity(alpha);
    }
    UIExtensions::SetAlpha(_amountText, alpha);
}

void ResourceRenderer::SetMaterial(Material material) const {
    _image.Set("grey", material == Material::Greyscale);
}

/// A resource as a reward that its list can mark.
class HighlightableResourceRenderer : public ResourceRenderer, public IHighlightable {
public:
    void SetHighlight(bool highlight) override { _highlight.SetActive(highlight); }

private:
    Child<> _highlight{this, "highlight"};
};

HALVORA_COMPONENT(HighlightableResourceRenderer);

} // namespace Trelk::Core::inline Views
