/*
 * Puts resources on screen: a symbol as text or as an icon, and a node's visibility by what the
 * account holds. The name and state views read their values at the moment of the Render call, so a
 * later change shows after another call. The symbol view takes a Property instead and follows it
 * by itself.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"
#include "ui/models/ResourceContainer.h"
#include "ui/views/IInitializer.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class ResourceModel;
}

namespace Trelk::Core::inline Views {

/// Shows a resource once, through the ResourceRenderer of its node.
class ResourceButtonView : public Component, public IInitializer<std::shared_ptr<ResourceModel>> {
public:
    void Initialize(const std::shared_ptr<ResourceModel>& resource) override;
    bool IsInitialized() const override { return _isInitialized; }

private:
    bool _isInitialized = false;
};

/// Writes a resource's symbol.
class ResourceNameRenderer : public Component, public IRenderer<std::shared_ptr<ResourceModel>> {
public:
    void Render(const std::shared_ptr<ResourceModel>& resource) override;
    // Takes the bare symbol, so that a caller without a ResourceModel can use it too; Render ends
    // here as well.
    void RenderSymbol(const std::string& symbol) const { _symbolText.SetText(symbol); }

private:
    Child<Text> _symbolText{this, "symbolText"};
};

/// Shows its node by whether the account holds an amount.
class ResourceStateView : public Component, public IRenderer<std::shared_ptr<ResourceModel>> {
public:
    explicit ResourceStateView(AccountModel& account) : _account(account) {}

    void Render(const std::shared_ptr<ResourceModel>& resource) override;

private:
    AccountModel& _account;
    // One setting for each outcome, holding the active state to apply: true here with false below
    // shows the node while the resource suffices, and the reverse shows it while the resource is
    // lacking.
    Setting<bool> _enableIfHasResource{this, "enableIfHasResource", true};
    Setting<bool> _enableIfHasNoResource{this, "enableIfHasNoResource", true};
};

/// The icon of a symbol that changes.
class ResourceSymbolView : public Component {
public:
    explicit ResourceSymbolView(ResourceContainer<Sprite>& iconContainer) : _iconContainer(iconContainer) {}

    void Initialize(const Property<std::string>& selectedSymbol);

private:
    // Looked up again at each change of the symbol, so the container must outlive the view's
    // subscription.
    ResourceContainer<Sprite>& _iconContainer;
    Child<Image> _image{this, "image"};
};

} // namespace Trelk::Core::inline Views
