/*
 * Builds the bank page from two lists, whose rows come from BankFactory. On Start the page has the
 * controller initialise the bank model, then hands the model's two observable lists to the list
 * views. Refresh runs the controller alone and does not initialise the views again, so they rely
 * on the same list objects being updated in place. Each list view also hides itself while its list
 * is empty.
 */
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "economy/controllers/BankController.h"
#include "economy/factories/BankFactory.h"
#include "economy/models/BankModels.h"
#include "economy/views/bank/BankRows.h"
#include "ui/views/lists/ReactiveListView.h"

namespace Trelk::Core::inline Views {
namespace {

/// A section of the bank shows itself only while it has rows.
template <class T>
void ShowWhileFilled(const Component& section, const ObservableList<T>& items) {
    // The subscription is bound to the section's own life, so the captured reference cannot
    // dangle. The count comes as an argument, and the list itself is not captured.
    items.CountChanged.Subscribe(section.Life(), [&section](int count) { section.SetActive(count > 0); });
    // Sets the first state by hand: a list that is empty from the outset must hide its section
    // without waiting for a change.
    section.SetActive(items.Count() > 0);
}

} // namespace

class NonInvestedResourcesListView : public ReactiveListView<std::string, NonInvestedResourceRow> {
public:
    explicit NonInvestedResourcesListView(const BankFactory& factory) : _factory(factory) {}

private:
    // Puts the rows under a node of their own instead of the base's default parent. CreateRow
    // passes the same node to the factory.
    Node RowParent() const override { return _rows; }
    Ref<NonInvestedResourceRow> CreateRow(const std::string& symbol) override {
        return _factory.CreateNonInvestedResourceRow(symbol, RowParent());
    }
    void OnAfterInitialize(const ObservableList<std::string>& symbols) override { ShowWhileFilled(*this, symbols); }

    const BankFactory& _factory;
    Child<> _rows{this, "rows"};
};

class InvestedResourcesListView
    : public ReactiveListView<std::shared_ptr<LiquidityPositionModel>, InvestedResourceRow> {
public:
    explicit InvestedResourcesListView(const BankFactory& factory) : _factory(factory) {}

private:
    Node RowParent() const override { return _rows; }
    Ref<InvestedResourceRow> CreateRow(const std::shared_ptr<LiquidityPositionModel>& model) override {
        return _factory.CreateInvestedResourceRow(model, RowParent());
    }
    void OnAfterInitialize(const ObservableList<std::shared_ptr<LiquidityPositionModel>>& positions) override {
        ShowWhileFilled(*this, positions);
    }

    const BankFactory& _factory;
    Child<> _rows{this, "rows"};
};

/// The bank page: what can still be invested, and the positions. It loads when it is first shown, since the page
/// is made with the scene, before the prices have arrived.
class BankView : public Component {
public:
    BankView(BankModel& bank, BankController& controller) : _bank(bank), _controller(controller) {}

    void Refresh() { LogExceptionIfFaulted(WithLoadingStatus(_controller.RefreshBankModel())); }

private:
    void Start() override { LogExceptionIfFaulted(Open()); }

    Task<> Open() {
        // The lists are handed over after the wait, once the controller is done. An exception here
        // ends Open before either list view is initialised, and the caller logs it.
        co_await WithLoadingStatus(_controller.InitializeBankModel());
        _nonInvested->Initialize(_bank.NonInvestedTokens);
        _invested->Initialize(_bank.LiquidityPositions);
    }

    BankModel& _bank;
    BankController& _controller;
    Child<NonInvestedResourcesListView> _nonInvested{this, "nonInvested"};
    Child<InvestedResourcesListView> _invested{this, "invested"};
};

HALVORA_COMPONENT(NonInvestedResourcesListView);
HALVORA_COMPONENT(InvestedResourcesListView);
HALVORA_COMPONENT(BankView, Refresh);

} // namespace Trelk::Core::inline Views
