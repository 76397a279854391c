/*
 * Builds each resource widget in the same two steps: clone the template bound under a string id,
 * then fill in the component that the widget needs from it. Instantiate does the first step for
 * every method, so the ids used here must match those bound by InstallResourceTemplates. Most
 * widgets are finished once filled in, but a recipe input also stays subscribed to the discount,
 * which redraws it for as long as its node lives.
 */
#include "ui/factories/ResourceFactory.h"

#include "state/models/AccountModel.h"
#include "ui/models/IInputDiscount.h"
#include "ui/views/resources/AccountResourceView.h"
#include "ui/views/resources/IAssignResourceButton.h"
#include "ui/views/resources/IInputResourceDiscountRenderer.h"
#include "ui/views/resources/ResourceRenderer.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Factories {

// The template is looked up on each call and cloned with this factory's container, so an id has to
// be bound there by the time a widget is asked for.
Node ResourceFactory::Instantiate(std::string_view id, const Node& parent) {
    return _container.Resolve<Template>(id).Instantiate(_container, parent);
}

Ref<AccountResourceView> ResourceFactory::CreateNonInteractableAccountResource(const AccountModel& account,
                                                                               const std::string& symbol,
                                                                               const Node& parent,
                                                                               bool isEventResource) {
    // Both templates must carry an AccountResourceView, since the code after this choice is the
    // same for either.
    const auto id = isEventResource ? "nonInteractableEventResourceIcon" : "nonInteractableResourceIcon";
    const auto view = Instantiate(id, parent).Require<AccountResourceView>();
    // The symbol is fixed for this widget, but the view takes a property, so it is wrapped in one.
    view->Initialize(account.Resources, Property(symbol));
    return view;
}

Node ResourceFactory::CreateStaticResource(const Resource& resourceModel, const Node& parent) {
    const Node node = Instantiate("staticResourcePrefab", parent);
    node.Require<ResourceRenderer>()->Render(resourceModel);
    return node;
}

Ref<ResourceView> ResourceFactory::CreateReactiveResource(const Resource& resourceModel, const Node& parent) {
    const auto view = Instantiate("reactiveResourcePrefab", parent).Require<ResourceView>();
    view->Initialize(resourceModel);
    return view;
}

Node ResourceFactory::CreateOnChainResource(const Resource& resourceModel, const Node& parent) {
    const Node node = Instantiate("onChainStaticResourcePrefab", parent);
    // The view is filled in here and the bare node returned, so a caller that needs the view has
    // to require it again.
    node.Require<ResourceView>()->Initialize(resourceModel);
    return node;
}

Node ResourceFactory::CreateStaticInputResource(const Resource& resourceModel, const Node& parent,
                                                const std::string& outputResource) {
    // The full amount is drawn first, so the widget is not blank while the proficiency is still
    // unknown.
    const Node node = CreateStaticResource(resourceModel, parent);
    // Each adjusted amount is drawn by the same renderer over the last one. The callback keeps its
    // own copy of the node handle, and the node's lifetime ends the subscription, so nothing is
    // drawn on a widget that is gone.
    _inputDiscount.FollowAdjustedInput(
        resourceModel, outputResource,
        [node](const Resource& adjusted) { node.Require<ResourceRenderer>()->Render(adjusted); }, node.Life());
    return node;
}

Ref<IInputResourceDiscountRenderer> ResourceFactory::CreateInputResourceDiscountRenderer(const std::string& symbol,
                                                                                         float discountFactor,
                                                                                         const Node& parent,
                                                                                         std::optional<Color> color) {
    const auto renderer = Instantiate("inputResourceDiscountPrefab", parent).Require<IInputResourceDiscountRenderer>();
    renderer->RenderSymbol(symbol);
    renderer->SetDiscountFactor(discountFactor);
    // Without a colour the text keeps the one that the template gives it.
    if (color) {
        renderer->SetTextColor(*color);
    }
    return renderer;
}

Ref<IAssignResourceButton> ResourceFactory::CreateLandPlotSelectResourcesIcon(const std::string& symbol,
                                                                              const std::string& currentAreaSymbol,
                                                                              bool isSelected, const Node& parent) {
    const auto view = Instantiate("landPlotSelectResourcesIconPrefab", parent).Require<IAssignResourceButton>();
    view->Initialize(symbol, currentAreaSymbol, isSelected);
    return view;
}

} // namespace Trelk::Core::inline Factories
