/*
 * Fetches the research tree and picks the card layout that the research page shows. The fetch is
 * started by one component and the choice made by the other, which looks at the account's
 * resources and not at the fetched tree. Layouts can be chained through their optional priority
 * child, and each decides for itself at every page change.
 */
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "progression/clients/ResearchClient.h"
#include "progression/views/research/ResearchStateView.h"
#include "state/models/AccountModel.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Views {

/// Loads the research tree when the page first comes up, and again after a long pause.
class ResearchInitializer : public Component {
public:
    ResearchInitializer(ResearchClient& client, FocusChangeProvider& focus) : _client(client), _focus(focus) {}

private:
    void Start() override {
        InitializeResearchTree();
        // Only a focus gain that carries true fetches again; the others leave the tree as it is.
        _focus.OnFocusGained.Subscribe(Life(), [this](bool refresh) {
            if (refresh) {
                InitializeResearchTree();
            }
        });
    }

    // Nobody awaits this task, so its failure would go unnoticed if it were not logged here.
    void InitializeResearchTree() { LogExceptionIfFaulted(WithLoadingStatus(_client.GetResearchTree())); }

    ResearchClient& _client;
    FocusChangeProvider& _focus;
};

/// One layout of research cards. It shows when the account knows all their resources and no better layout fits.
class ResearchPageView : public Component {
public:
    ResearchPageView(const PageModel& pages, const AccountModel& account) : _pages(pages), _account(account) {}

private:
    void Awake() override {
        // The subscription has to go on while the layout is hidden, since it is what shows it
        // again. If this layout and its priority are both valid, only the priority one shows.
        _pages.CurrentPage.Subscribe(Life(), [this](Page page) {
            SetActive(page == Page::RESEARCH && !(_priority && _priority->IsValid()) && IsValid());
        });
    }

    bool IsValid() const {
        // Hidden cards must count: a hidden layout would otherwise seem to have none, and all_of
        // is true for an empty range.
        return std::ranges::all_of(GetNode().GetComponentsInChildren<ResearchStateView>(Inactive::Include),
                                   [this](const auto& card) {
                                       return std::ranges::any_of(_account.Resources, [&](const auto& resource) {
                                           return EqualsIgnoreCase(resource->Id(), card->Symbol());
                                       });
                                   });
    }

    const PageModel& _pages;
    const AccountModel& _account;
    OptionalChild<ResearchPageView> _priority{this, "priority"};
};

HALVORA_COMPONENT(ResearchInitializer);
HALVORA_COMPONENT(ResearchPageView);

} // namespace Trelk::Core::inline Views
