#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/ObservableList.h"

#include <algorithm>
#include <iterator>
#include <vector>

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
            AddRow(model, static_cast<int>(_rows.size()));
        }
        modelCollection.Added.Subscribe(Life(), [this](const auto& added) { AddRow(added.Value, added.Index); });
        modelCollection.Removed.Subscribe(Life(), [this](const auto& gone) { RemoveRow(gone.Index, gone.Value); });
        modelCollection.Moved.Subscribe(Life(), [this](const auto& move) { MoveRow(move.OldIndex, move.NewIndex); });
        OnAfterInitialize(modelCollection);
    }

    /// The rows in the list's order, without the items that have none.
    std::vector<Ref<V>> Rows() const {
        std::vector<Ref<V>> rows;
        rows.reserve(_rows.size());
        std::ranges::copy_if(_rows, std::back_inserter(rows), [](const Ref<V>& row) { return bool(row); });
        return rows;
    }

    void MoveRow(int oldIdx, int newIdx) {
        if (oldIdx == newIdx) {
            return;
        }
        // It takes the place of the nearest row that it passes: the parent also holds headers, and rows that are on
        // their way out.
        if (const Ref<V> row = _rows.at(oldIdx)) {
            const int step = newIdx < oldIdx ? 1 : -1;
            for (int passed = newIdx; passed != oldIdx; passed += step) {
                if (const Ref<V>& other = _rows.at(passed)) {
                    row.GetNode().SetSiblingIndex(other.GetNode().SiblingIndex());
                    break;
                }
            }
        }
        const Ref<V> moved = _rows.at(oldIdx);
        _rows.erase(_rows.begin() + oldIdx);
        _rows.insert(_rows.begin() + newIdx, moved);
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
    // The item's place comes first and stays, empty, when it gets no row or making the row fails, so that the places
    // follow the list's indices.
    void AddRow(const T& model, int index) {
        _rows.emplace_back();
        MoveRow(static_cast<int>(_rows.size()) - 1, index);
        const Ref<V> row = CreateRow(model);
        if (!row) {
            return;
        }
        _rows.at(index) = row;
        // Made as the last child, it takes the place of the next row: the parent also holds headers.
        if (const auto next = std::ranges::find_if(_rows.begin() + index + 1, _rows.end(),
                                                   [](const Ref<V>& other) { return bool(other); });
            next != _rows.end()) {
            row.GetNode().SetSiblingIndex(next->GetNode().SiblingIndex());
        }
        OnRowAdded(row, model);
    }

    void RemoveRow(int index, const T& model) {
        const Ref<V> row = _rows.at(index);
        _rows.erase(_rows.begin() + index);
        if (row && OnRowRemoved(row, model)) {
            row.GetNode().Destroy();
        }
    }

    OptionalChild<> _rowParent{this, "rowParent"};
    /// One place for each item of the list, empty where the item has no row.
    std::vector<Ref<V>> _rows;
};

} // namespace Trelk::Core::inline Views
