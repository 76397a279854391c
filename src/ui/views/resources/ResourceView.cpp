/*
 * Binds a node's ResourceRenderer to one resource for the life of the view. Initialize takes
 * either model and may succeed once. A ResourceModel is drawn through Show, which can pick a style
 * by what the account holds, while a ResourceV2Model goes straight to the renderer.
 */
#include "ui/views/resources/ResourceView.h"

#include "state/models/AccountModel.h"
#include "ui/models/ResourceV2Model.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResourceView);

void ResourceView::Initialize(const std::shared_ptr<ResourceModel>& resource) {
    RequireUnbound();
    _init = true;
    const auto show = [this, resource] { Show(resource); };
    Watch(Life(), show, resource->Amount, resource->Symbol);
    if (*_updateWithAccountResources) {
        // The style depends on the account's holdings, which can change while the resource's own
        // amount stays the same.
        _accountModel.ObserveResourceAmount(resource->Symbol.Value()).Subscribe(Life(), show);
    }
}

void ResourceView::Initialize(const std::shared_ptr<ResourceV2Model>& resource) {
    RequireUnbound();
    // Checked before _init is set, so a refused call leaves the view free to be bound to a
    // ResourceModel.
    if (*_updateWithAccountResources) {
        throw std::logic_error("ResourceView does not support ResourceV2Model with updateWithAccountResources enabled");
    }
    _init = true;
    resource->Amount.Subscribe(Life(), [this, resource] { Renderer().Render(resource); });
}

void ResourceView::RequireUnbound() const {
    // Both overloads share this flag, so a view bound to one kind of model cannot take the other.
    if (_init) {
        throw std::logic_error("Attempted to initialize twice");
    }
}

void ResourceView::Show(const std::shared_ptr<ResourceModel>& resource) const {
    const StyleConfig style = GetResourceStyle(resource);
    Renderer().RenderAmount(resource->Amount.Value(), style.TextColor);
    Renderer().RenderSymbol(resource->Symbol.Value(), style.IconColor);
}

StyleConfig ResourceView::GetResourceStyle(const std::shared_ptr<ResourceModel>& resource) const {
    if (!*_updateWithAccountResources) {
        return {};
    }
    // If the account falls short of the resource's amount, the disabled style is used.
    return _accountModel.HasSufficientResources(resource) ? _styles.ResourceStyle : _styles.ResourceDisabledStyle;
}

void ResourceView::SetRoundToCeiling(bool roundToCeiling) const {
    Renderer().SetRoundToCeiling(roundToCeiling);
}

void ResourceView::SetIconOpacity(float opacity) const {
    Renderer().SetIconOpacity(opacity);
}

ResourceRenderer& ResourceView::Renderer() const {
    // Looked up on each call, so the node must carry a ResourceRenderer whenever one of these
    // methods runs.
    return *GetNode().Require<ResourceRenderer>();
}

} // namespace Trelk::Core::inline Views
