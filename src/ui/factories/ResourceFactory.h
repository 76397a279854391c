#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class IInputDiscount;
class ResourceModel;
}

namespace Trelk::Core::inline Views {
class AccountResourceView;
class IAssignResourceButton;
class IInputResourceDiscountRenderer;
class ResourceView;
}

namespace Trelk::Core::inline Factories {

/// Makes the resource widgets, each as the last child of a parent.
class ResourceFactory {
public:
    using Resource = std::shared_ptr<ResourceModel>;

    ResourceFactory(Container& container, IInputDiscount& inputDiscount)
        : _container(container), _inputDiscount(inputDiscount) {}

    Ref<AccountResourceView> CreateNonInteractableAccountResource(const AccountModel& account,
                                                                  const std::string& symbol, const Node& parent,
                                                                  bool isEventResource = false);

    /// Shows the amount as it is now.
    Node CreateStaticResource(const Resource& resourceModel, const Node& parent);
    /// Follows the amount, and colours it as a cost.
    Ref<ResourceView> CreateReactiveResource(const Resource& resourceModel, const Node& parent);
    Node CreateOnChainResource(const Resource& resourceModel, const Node& parent);
    /// An input of a recipe, less the discount of the player's proficiency in its output.
    Node CreateStaticInputResource(const Resource& resourceModel, const Node& parent,
                                   const std::string& outputResource);
    Ref<IInputResourceDiscountRenderer> CreateInputResourceDiscountRenderer(const std::string& symbol,
                                                                            float discountFactor, const Node& parent,
                                                                            std::optional<Color> color = {});
    Ref<IAssignResourceButton> CreateLandPlotSelectResourcesIcon(const std::string& symbol,
                                                                 const std::string& currentAreaSymbol, bool isSelected,
                                                                 const Node& parent);

private:
    /// Of the template that is bound under that id.
    Node Instantiate(std::string_view id, const Node& parent);

    Container& _container;
    IInputDiscount& _inputDiscount;
};

} // namespace Trelk::Core::inline Factories
