/*
 * Declares a renderer that accepts either resource model, or a symbol and an amount on their own.
 * It keeps the last symbol and amount, so that changes to rounding or opacity can be applied
 * without a new render.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/numerics/Decimal.h"
#include "ui/models/ResourceContainer.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Models {
class ResourceModel;
class ResourceV2Model;
}

namespace Trelk::Core::inline Views {

/// A resource's icon and amount, dimmed while there is less than one unit.
class ResourceRenderer : public Component,
                         public IRenderer<std::shared_ptr<ResourceModel>>,
                         public IRenderer<std::shared_ptr<ResourceV2Model>> {
public:
    ResourceRenderer();

    void Render(const std::shared_ptr<ResourceModel>& resource) override;
    void Render(const std::shared_ptr<ResourceV2Model>& resource) override;

    // A clear colour keeps the present one.
    void RenderSymbol(const std::string& symbol, Color symbolColor = Color::Clear);
    void RenderAmount(const Decimal& value, Color amountColor = Color::Clear);
    // Converts to Decimal and goes through the overload above.
    void RenderAmount(double value, Color amountColor = Color::Clear);

    // White for enough, red for too little; it stays until another colour is set.
    void RenderAmountSufficiency(bool sufficient) const;
    void SetRoundToCeiling(bool roundToCeiling);
    float OpacityOnEmpty() const { return *_opacityOnEmpty; }
    void SetOpacityOnEmpty(float opacity);
    // Holds until the next UpdateAlpha, which sets the icon's opacity again if
    // _applyOpacityToImage is on.
    void SetIconOpacity(float opacity) const;
    void UpdateAlpha() const;
    // Not stored, so the next amount rendered replaces it.
    void SetAlpha(float alpha) const;

    enum class Material { Plain, Greyscale };
    void SetMaterial(Material material) const;

private:
    Injected<ResourceContainer<Sprite>> _iconContainer;
    Child<Image> _image{this, "image"};
    OptionalChild<Text> _amountText{this, "amountText"};
    OptionalChild<Animator> _animator{this, "animator"};
    Setting<float> _opacityOnEmpty{this, "opacityOnEmpty", 0.5f};
    Setting<bool> _roundToCeiling{this, "roundToCeiling", false};
    Setting<bool> _applyOpacityToImage{this, "applyOpacityToImage", true};
    // Empty until the first symbol is drawn, which forces the first icon lookup.
    std::optional<std::string> _symbol;
    Decimal _amount;
};

} // namespace Trelk::Core::inline Views
