#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {
class ResourceModel;
}

namespace Trelk::Core::inline Factories {
class ResourceFactory;
}

namespace Trelk::Core::inline Views {

/// The modal in which the player picks one of some resources.
class ResourceSelectionView : public Component {
public:
    explicit ResourceSelectionView(ResourceFactory& factory) : _factory(factory) {}

    void Initialize(const std::vector<std::shared_ptr<ResourceModel>>& models,
                    const std::shared_ptr<Property<std::string>>& selectedSymbol, bool onChain);
    void Close() const { Destroy(); }

private:
    ResourceFactory& _factory;
    Child<> _listRoot{this, "listRoot"};
    /// A button with a `slot` for the resource, and a `text`.
    Setting<Template> _choice{this, "choice"};
};

} // namespace Trelk::Core::inline Views
