/*
 * Declares the modal that offers resources for one area: a picked button or UnassignSymbol goes on
 * to Select, while Close leaves the area as it is.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Controllers {
// A forward declaration has to stand in the inline namespace that defines the class, or it would
// declare a second type of the same name.
class AreaController;
class ResourceController;
}

namespace Trelk::Core::inline Factories {
class ResourceFactory;
}

namespace Trelk::Core::inline Views {

class AreaView;

/// The choice of a flexible area's resource, among those researched and those that can be.
class SelectAreaResourceView : public Component {
public:
    SelectAreaResourceView(ResourceFactory& factory, ResourceController& resourceController,
                           AreaController& areaController);

    void Initialize(Ref<AreaView> areaView);
    void UnassignSymbol() { Select(std::nullopt); }
    void Close() { Destroy(); }

private:
    void AddButtons(const std::vector<std::string>& symbols, const Node& list);
    Task<> Select(std::optional<std::string> symbol);

    ResourceFactory& _factory;
    ResourceController& _resourceController;
    AreaController& _areaController;

    Child<Text> _infoText{this, "infoText"};
    Child<> _assignableResourcesList{this, "assignableResourcesList"};
    Child<> _researchableResourcesList{this, "researchableResourcesList"};

    // Empty until Initialize, which has to run before a pick or UnassignSymbol.
    Ref<AreaView> _areaView;
};

} // namespace Trelk::Core::inline Views
