#pragma once

#include "engagement/models/TutorialModel.h"
#include "platform/reactive/Lifetime.h"
#include "state/models/ResourceModel.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Signals {
struct WorkerHutModalSignal;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class AreaBoosterConfigurationModel;
class BuildingModel;
class HalvoraModel;
class LandPlotRepository;
class PageModel;
class PlayerBaseModel;
class ResearchTreeModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class TutorialClient;
}

namespace Trelk::Core::inline Controllers {

/// Moves the tutorial along the steps of its table as the player does what it asks. It only shows pointers: it
/// blocks nothing and sends nothing to the server.
class TutorialController : public Owner {
public:
    static inline const std::string MUD_SYMBOL = "MUD";
    static inline const std::string CLAY_SYMBOL = "CLAY";

    TutorialController(TutorialModel& tutorial, TutorialClient& client, SignalBus& signalBus, PageModel& pages,
                       LandPlotRepository& landPlots, AccountModel& account, ResearchTreeModel& researchTree,
                       PlayerBaseModel& playerBase, AreaBoosterConfigurationModel& areaBoosters, HalvoraModel& halvora);

    /// Once the account is known: starts a fresh account and follows the game from then on.
    void Initialize();
    /// Starts the tutorial on a device that has no state yet.
    void ResetTutorial();
    void ProcessTutorialEvent(TutorialEvent tutorialEvent);
    void SetTutorialState(TutorialState state);

private:
    void SubscribeToSignals();
    void FollowPages();
    void FollowMines();
    void FollowFactories();
    void FollowAccount();
    void FollowResearch(const std::string& symbol, TutorialEvent claimed);
    void FollowBuildings();
    void FollowWorkerHutUnlock();
    void OnWorkerHutSignal(const WorkerHutModalSignal& signal);
    void CheckResearchCenterUpgradable();
    /// Raises the event each time the building rises a level.
    void FollowLevelRise(const BuildingModel& building, TutorialEvent risen);

    TutorialModel& _tutorial;
    TutorialClient& _client;
    SignalBus& _signalBus;
    PageModel& _pages;
    LandPlotRepository& _landPlots;
    AccountModel& _account;
    ResearchTreeModel& _researchTree;
    PlayerBaseModel& _playerBase;
    AreaBoosterConfigurationModel& _areaBoosters;
    HalvoraModel& _halvora;

    const std::shared_ptr<ResourceModel> EARTH_TO_COLLECT_BEFORE_RESEARCH = std::make_shared<ResourceModel>("EARTH", 3);
    const std::shared_ptr<ResourceModel> MUD_TO_UPGRADE_FACTORY = std::make_shared<ResourceModel>("MUD", 3);
    const std::shared_ptr<ResourceModel> MUD_TO_UPGRADE_RESEARCH = std::make_shared<ResourceModel>("MUD", 10);
};

} // namespace Trelk::Core::inline Controllers
