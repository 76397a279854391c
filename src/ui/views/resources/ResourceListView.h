/*
 * Declares a list that leaves the handling of rows to its base class and decides only how a row is
 * made.
 */
#pragma once

#include "ui/views/lists/ReactiveListView.h"
#include "ui/views/resources/ResourceView.h"

namespace Trelk::Core::inline Factories {
class ResourceFactory;
}

namespace Trelk::Core::inline Views {

/// Resources whose amounts follow their models.
class ResourceListView : public ReactiveListView<std::shared_ptr<ResourceModel>, ResourceView> {
public:
    explicit ResourceListView(ResourceFactory& resourceFactory) : _resourceFactory(resourceFactory) {}

private:
    Ref<ResourceView> CreateRow(const std::shared_ptr<ResourceModel>& model) override;

    // Held by reference and used for each new row, so it must outlive the list.
    ResourceFactory& _resourceFactory;
};

} // namespace Trelk::Core::inline Views
