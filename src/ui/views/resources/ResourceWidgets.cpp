/*
 * Hands a resource or a symbol on to a renderer, a text, an image or the node's active state; the
 * symbol view alone goes on following its source after the call.
 */
#include "ui/views/resources/ResourceWidgets.h"

#include "state/models/AccountModel.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResourceButtonView);
HALVORA_COMPONENT(ResourceNameRenderer);
HALVORA_COMPONENT(ResourceStateView);
HALVORA_COMPONENT(ResourceSymbolView);

void ResourceButtonView::Initialize(const std::shared_ptr<ResourceModel>& resource) {
    GetNode().Require<ResourceRenderer>()->Render(resource);
    // Set after Render, so that a Render that throws leaves IsInitialized() false.
    _isInitialized = true;
}

void ResourceNameRenderer::Render(const std::shared_ptr<ResourceModel>& resource) {
    RenderSymbol(resource->Symbol.Value());
}

void ResourceStateView::Render(const std::shared_ptr<ResourceModel>& resource) {
    SetActive(_account.HasSufficientResources(resource) ? *_enableIfHasResource : *_enableIfHasNoResource);
}

void ResourceSymbolView::Initialize(const Property<std::string>& selectedSymbol) {
    // Bound to Life() because the callback captures this: a subscription that outlived the
    // component would write to a destroyed image.
    selectedSymbol.Subscribe(
        Life(), [this](const std::string& symbol) { _image.SetSprite(_iconContainer.GetResource(symbol)); });
}

} // namespace Trelk::Core::inline Views
