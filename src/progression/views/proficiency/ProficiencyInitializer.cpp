/*
 * Loads the proficiencies and keeps a sorted row for each listed one. Load awaits the client,
 * gives the list view the still empty _listed, and then adds to it as research is handed to its
 * callback; each addition makes a row through KeyedRows and sorts again. Sorting also runs when
 * the view is enabled. A regained focus with its refresh flag set asks the client for the model
 * again.
 */
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "backend/utils/ErrorHandlers.h"
#include "platform/engine/Component.h"
#include "progression/clients/ProficiencyClient.h"
#include "progression/factories/ProficiencyFactory.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/views/KeyedRows.h"
#include "state/models/AccountModel.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Views {

using ProficiencyList = ObservableList<std::shared_ptr<ProficiencyResourceModel>>;

/// One row for each proficiency: the researched ones first, in the order of the account's resources.
class ProficiencyListView : public Component {
public:
    ProficiencyListView(const ProficiencyFactory& factory, const ResearchTreeModel& tree, const AccountModel& account)
        : _factory(factory), _tree(tree), _account(account) {}

    /// The list must live as long as the view.
    void Initialize(const ProficiencyList& proficiencies) {
        // Must be set before Sort runs, which uses it without a test.
        _proficiencies = &proficiencies;
        // Comes before Sort's own subscription, because Sort needs the row of a new item to exist
        // already.
        _rows.Follow(Life(), proficiencies,
                     [this](const auto& proficiency) { return _factory.CreateResourceStatus(proficiency, _listRoot); });
        proficiencies.Added.Subscribe(Life(), [this] { Sort(); });
        Sort();
    }

private:
    void OnEnable() override {
        // The view can be enabled before Initialize has given it a list.
        if (_proficiencies) {
            Sort();
        }
    }

    void Sort() const {
        auto sorted = _proficiencies->Items();
        // Stable, so that items of equal rank, such as all the unresearched ones, keep their order
        // from the list.
        std::ranges::stable_sort(sorted, {}, [this](const auto& proficiency) { return RankOf(proficiency->Id()); });
        for (int index = 0; const auto& proficiency : sorted) {
            // The sorted order lives only in the sibling indexes; the list keeps its own. Items
            // with the ranks max, 2 and 0 get the indexes 2, 1 and 0.
            _rows.RowOf(proficiency->Id()).SetSiblingIndex(index++);
        }
    }

    int RankOf(const std::string& symbol) const {
        if (!_tree.IsResearched(symbol)) {
            // The greatest int puts the unresearched behind every position in the account's
            // resources.
            return std::numeric_limits<int>::max();
        }
        return GetIndex(_account.Resources, [&](const auto& resource) { return resource->Id() == symbol; });
    }

    const ProficiencyFactory& _factory;
    const ResearchTreeModel& _tree;
    const AccountModel& _account;
    Child<> _listRoot{this, "listRoot"};
    const ProficiencyList* _proficiencies = nullptr;
    KeyedRows _rows;
};

/// Fills the proficiency page with the resources that have a research, and reloads them after a long pause.
class ProficiencyInitializer : public Component {
public:
    ProficiencyInitializer(ProficiencyClient& client, const ProficiencyConfigModel& configuration,
                           std::shared_ptr<ErrorHandlerBuilder> errors, const ResearchTreeModel& tree,
                           FocusChangeProvider& focus, PageModel& pages)
        : _client(client),
          _configuration(configuration),
          _errors(std::move(errors)),
          _tree(tree),
          _focus(focus),
          _pages(pages) {}

private:
    void Start() override { Load(); }

    Task<> Load() {
        const ProficiencyModel* proficiencies = co_await _client.GetProficiencyModel();
        // The view subscribes while the list is empty, so the additions below reach it through
        // Added.
        _listView->Initialize(_listed);
        const auto list = [this, proficiencies](const std::shared_ptr<ResearchModel>& research) {
            // A research whose symbol has no proficiency in the model gets no row.
            if (const auto proficiency = proficiencies->GetById(research->Symbol)) {
                _listed.Add(proficiency);
            }
        };
        for (const auto& table : _configuration.GetAll()) {
            // The callback is tied to Life() rather than to this call, so it may still run after
            // Load has ended.
            WhenItemAvailable(_tree, table->Symbol, list, Life());
        }
        _focus.OnFocusGained.Subscribe(Life(), [this](bool refresh) { HandleFocusGained(refresh); });
    }

    void HandleFocusGained(bool refresh) {
        if (refresh) {
            _errors->WithMessage("Failed to reload proficiency model").SetAction(Life(), [this] { _pages.GoHome(); });
            // Nothing here touches _listed, so the rows stay bound to the models that they were
            // made with.
            WithErrorHandler(WithLoadingStatus(_client.GetProficiencyModel()), _errors->Create());
        }
    }

    ProficiencyClient& _client;
    const ProficiencyConfigModel& _configuration;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    const ResearchTreeModel& _tree;
    FocusChangeProvider& _focus;
    PageModel& _pages;
    Child<ProficiencyListView> _listView{this, "listView"};
    // The list view holds a pointer to this list, so items are added in place and the list is not
    // swapped for a new one.
    ProficiencyList _listed;
};

HALVORA_COMPONENT(ProficiencyListView);
HALVORA_COMPONENT(ProficiencyInitializer);

} // namespace Trelk::Core::inline Views
