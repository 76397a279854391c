#pragma once

#include "platform/engine/Node.h"
#include "platform/reactive/ObservableList.h"

namespace Trelk::Core::inline Views {

/// The rows of a list of models, at most one for each id.
class KeyedRows {
public:
    /// Keeps a row made by `create(model)` for each model that the list holds or gains. A model that comes
    /// again replaces its row.
    template <class Model, class Create>
    void Follow(const LifetimeToken& owner, const ObservableList<Model>& models, Create create) {
        const auto add = [this, create](const Model& model) {
            Remove(model->Id());
            _rows.Set(model->Id(), create(model));
        };
        std::ranges::for_each(models, add);
        models.Added.Subscribe(owner, [add](const auto& added) { add(added.Value); });
        models.Removed.Subscribe(owner, [this](const auto& removed) { Remove(removed.Value->Id()); });
    }

    /// Empty when there is none.
    Node RowOf(const std::string& id) const { return _rows.GetOrDefault(id); }

private:
    void Remove(const std::string& id) {
        RowOf(id).Destroy();
        _rows.Remove(id);
    }

    OrderedMap<std::string, Node> _rows;
};

} // namespace Trelk::Core::inline Views
