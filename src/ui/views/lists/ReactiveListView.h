#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/ObservableList.h"

namespace Trelk::Core::inline Views {

/// Keeps one row for each item of an observable list, in the list's order. It follows additions, removals and moves,
/// but neither a replacement nor a clearing: owners change a bound list item by item.
///
/// `T` is the list's element (a shared pointer, for a model) and `V` the row's component.
template <class T, class V>
class ReactiveListView : public Component {
public:
    void Initialize(const ObservableList<T>& modelCollection) {
        for (const T& model : std::vector(modelCollection.Items())) {
            AddRow(model);
        }
        modelCollection.Added.Subscribe(Life(), [this](const auto& added) {
            AddRow(added.Value);
            if (const int last = static_cast<int>(_rows.size()) - 1; added.Index < last) {
                MoveRow(last, added.Index);
            }
        });
        modelCollection.Removed.Subscribe(Life(), [this](const auto& gone) { RemoveRow(gone.Index, gone.Value); });
        modelCollection.Moved.Subscribe(Life(), [this](const auto& move) { MoveRow(move.OldIndex, move.NewIndex); });
        OnAfterInitialize(modelCollection);
    }

    const std::vector<Ref<V>>& Rows() const { return _rows; }

    void MoveRow(int oldIdx, int newIdx) {
        if (oldIdx == newIdx) {
            return;
        }
        // It takes the other row's place: the parent also holds headers, and rows that are on their way out.
        const Ref<V> row = _rows.at(oldIdx);
        row.GetNode().SetSiblingIndex(_rows.at(newIdx).GetNode().SiblingIndex());
        _rows.erase(_rows.begin() + oldIdx);
        _rows.insert(_rows.begin() + newIdx, row);
    }

protected:
    /// The template's `rowParent`, or else the list's own node.
    virtual Node RowParent() const { return _rowParent ? Node(_rowParent) : GetNode(); }

    /// Makes the row as the last child of RowParent.
    virtual Ref<V> CreateRow(const T& model) = 0;
    virtual void OnRowAdded(const Ref<V>& /*row*/, const T& /*model*/) {}
    /// False keeps the row on screen, for the subclass to dispose of.
    virtual bool OnRowRemoved(const Ref<V>& /*row*/, const T& /*model*/) { return true; }
    virtual void OnAfterInitialize(const ObservableList<T>& /*modelCollection*/) {}

private:
    void AddRow(const T& model) {
        if (const Ref<V> row = CreateRow(model)) {
            _rows.push_back(row);
            OnRowAdded(row, model);
        }
    }

    void RemoveRow(int index, const T& model) {
        const Ref<V> row = _rows.at(index);
        _rows.erase(_rows.begin() + index);
        if (OnRowRemoved(row, model)) {
            row.GetNode().Destroy();
        }
    }

    OptionalChild<> _rowParent{this, "rowParent"};
    std::vector<Ref<V>> _rows;
};

} // namespace Trelk::Core::inline Views
