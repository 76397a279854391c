/*
 * Supplies the rows of a reactive list by asking the factory for a resource view under the row
 * parent.
 */
#include "ui/views/resources/ResourceListView.h"

#include "ui/factories/ResourceFactory.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResourceListView);

Ref<ResourceView> ResourceListView::CreateRow(const std::shared_ptr<ResourceModel>& model) {
    return _resourceFactory.CreateReactiveResource(model, RowParent());
}

} // namespace Trelk::Core::inline Views
