/*
 * Loads the workshop and the research tree, then lists a skill for each configured resource whose
 * research is available. The initializer owns the observable list of skills, and the list view
 * follows it, so adding a skill is all it takes to get a new row. Later focus gains fetch the
 * workshop state again but do not rebuild the list.
 */
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Loader.h"
#include "backend/utils/ErrorHandlers.h"
#include "platform/engine/Component.h"
#include "progression/clients/ResearchClient.h"
#include "progression/clients/WorkshopClient.h"
#include "progression/factories/WorkshopSkillFactory.h"
#include "progression/models/ResearchTreeModel.h"
#include "progression/models/WorkshopModel.h"
#include "progression/views/KeyedRows.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Views {

using WorkshopSkillList = ObservableList<std::shared_ptr<WorkshopSkillModel>>;

/// One item for each skill of a list.
class WorkshopListView : public Component {
public:
    explicit WorkshopListView(const WorkshopSkillFactory& factory) : _factory(factory) {}

    void Initialize(const WorkshopSkillList& skills) {
        // The row factory captures this view, and the binding is tied to the view's life.
        _skillItems.Follow(Life(), skills,
                           [this](const auto& skill) { return _factory.CreateSkillItem(skill, _listRoot); });
    }

private:
    const WorkshopSkillFactory& _factory;
    Child<> _listRoot{this, "listRoot"};
    KeyedRows _skillItems;
};

/// Fills the workshop page with the skills whose resources have been researched, and adds more as they are.
class WorkshopInitializer : public Component {
public:
    WorkshopInitializer(PageModel& pages, WorkshopClient& workshopClient,
                        const WorkshopConfigurationModel& configuration, std::shared_ptr<ErrorHandlerBuilder> errors,
                        ResearchClient& researchClient, FocusChangeProvider& focus)
        : _pages(pages),
          _workshopClient(workshopClient),
          _configuration(configuration),
          _errors(std::move(errors)),
          _researchClient(researchClient),
          _focus(focus) {}

private:
    void Start() override { Load(); }

    // The steps run in order: the workshop must be there before a skill can be looked up in it,
    // and the tree before its research can be waited for.
    Task<> Load() {
        const auto tables = _configuration.GetAll();
        const WorkshopModel* workshop = co_await FetchSkills("Failed to load workshop");
        const ResearchTreeModel* tree = co_await _researchClient.GetResearchTree();

        // The view gets the list while it is still empty and sees each skill as it is added.
        _workshopListView->Initialize(_skills);
        for (const auto& table : tables) {
            tree->WhenResearchAvailable(Life(), table->Symbol, [this, workshop](const auto& research) {
                // Skills are looked up by the research's id, so the two must agree.
                _skills.Add(workshop->GetById(research->Id()));
            });
        }
        // Subscribing last keeps a reload from starting before the first load is through. The
        // reload's result is not used here, so rows change only through the models that they
        // already hold.
        _focus.OnFocusGained.Subscribe(Life(), [this](bool refresh) {
            if (refresh) {
                FetchSkills("Failed to reload workshop");
            }
        });
    }

    Task<WorkshopModel*> FetchSkills(const std::string& failureText) {
        // The handler pairs the given message with a way back to the home page.
        const auto handler = _errors->WithMessage(failureText).SetAction(Life(), [this] { _pages.GoHome(); }).Create();
        return WithErrorHandler(WithLoadingStatus(_workshopClient.GetWorkshopState()), handler);
    }

    PageModel& _pages;
    WorkshopClient& _workshopClient;
    const WorkshopConfigurationModel& _configuration;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    ResearchClient& _researchClient;
    FocusChangeProvider& _focus;
    Child<WorkshopListView> _workshopListView{this, "workshopListView"};
    WorkshopSkillList _skills;
};

HALVORA_COMPONENT(WorkshopListView);
HALVORA_COMPONENT(WorkshopInitializer);

} // namespace Trelk::Core::inline Views
