#include "services/controllers/AnalyticsController.h"

#include "app/signals/Signals.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/log/Log.h"
#include "progression/models/ResearchTreeModel.h"
#include "services/controllers/FTUETracker.h"
#include "state/models/AccountModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "state/models/MineModel.h"
#include "ui/models/PageModel.h"
#include "world/models/PlayerBaseModel.h"

// A callback on a model's own property refers to the model without holding it: it cannot be called once that is gone.
namespace Trelk::Core::inline Controllers {
namespace {

const char* EventOf(ResearchState state) {
    switch (state) {
    case ResearchState::RUNNING:
        return "research_start";
    case ResearchState::ACTIVE:
        return "research_claim";
    default:
        return "research_cancel";
    }
}

} // namespace

AnalyticsController::AnalyticsController(IAnalyticsClient& client, AccountModel& account, PlayerBaseModel& playerBase,
                                         ResearchTreeModel& researchTree, PageModel& pages, SignalBus& signals,
                                         FTUETracker& funnel, MasterpieceHistoryModel& masterpieceHistory,
                                         HalvoraModel& town, LandPlotRepository& landPlots)
    : _client(client), _funnel(funnel) {
    WhenInitialized(account).First().Subscribe(Life(), [this, &account, &masterpieceHistory] {
        WatchLevels(account);
        WatchMasterpieceRewards(account, masterpieceHistory);
    });
    WatchBuildings(playerBase);
    WatchMines(town);
    WatchFactories(landPlots);
    WatchResearch(researchTree);
    WatchNavigation(pages);
    WatchSignals(signals);
}

void AnalyticsController::TrackEvent(const std::string& eventName) {
    _client.TrackEvent(eventName);
    _funnel.TrackEvent(eventName);
}

void AnalyticsController::TrackEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    _client.TrackEvent(eventName, parameters);
    _funnel.TrackEvent(eventName);
}

template <class Producer>
void AnalyticsController::WatchProducer(const Producer& producer, const std::string& kind, const Describer& describe) {
    const auto report = [&](const char* step) {
        return [this, name = kind + step, describe] { TrackEvent(name, describe()); };
    };
    producer.StartedAt.Changed().Subscribe(Life(), report("_start"));
    producer.ClaimedAt.Changed().Subscribe(Life(), report("_claim"));
    producer.Level.Changed().Subscribe(Life(), report("_upgrade"));
}

void AnalyticsController::WatchLevels(AccountModel& account) {
    account.LevelIndex.Changed().Subscribe(Life(),
                                           [this](int level) { TrackEvent("level_up", {{"reached_level", level}}); });
}

void AnalyticsController::WatchBuildings(PlayerBaseModel& playerBase) {
    ObserveAll(playerBase.BuildingInstances).Subscribe(Life(), [this](const std::shared_ptr<BuildingModel>& added) {
        added->Definition.Observe()
            .Select([](const auto& definition) { return definition->Level; })
            .DistinctUntilChanged()
            .Skip(1)
            .Subscribe(Life(), [this, &building = *added](int level) {
                TrackEvent("building_upgrade", {{"building_name", building.Name()}, {"building_level", level}});
            });
    });
}

void AnalyticsController::WatchMines(HalvoraModel& town) {
    const auto describer = [](const MineModel& mine) -> Describer {
        return [&mine] { return std::vector{AnalyticsParameter("type", mine.Symbol())}; };
    };
    town.ObserveNewMines().Subscribe(Life(),
                                     [=, this](const auto& mine) { TrackEvent("mine_build", describer(*mine)()); });
    town.ObserveAllMines().Subscribe(Life(),
                                     [=, this](const auto& mine) { WatchProducer(*mine, "mine", describer(*mine)); });
}

void AnalyticsController::WatchFactories(LandPlotRepository& landPlots) {
    const auto describer = [](const FactoryModel& factory) -> Describer {
        return [&factory]() -> std::vector<AnalyticsParameter> {
            const auto position = factory.AreaPosition.Value();
            return {{"type", factory.Symbol()}, {"plot", position ? std::to_string(*position) : "not_set"}};
        };
    };
    const auto isBuilt = [](const auto& slot) { return slot != nullptr; };
    landPlots.ObserveNewFactories().Where(isBuilt).Subscribe(
        Life(), [=, this](const auto& factory) { TrackEvent("factory_build", describer(*factory)()); });
    landPlots.ObserveAllFactories().Where(isBuilt).Subscribe(
        Life(), [=, this](const auto& factory) { WatchProducer(*factory, "factory", describer(*factory)); });
}

void AnalyticsController::WatchResearch(ResearchTreeModel& researchTree) {
    researchTree.ObserveCurrentAndAdded().Subscribe(Life(), [this](const std::shared_ptr<ResearchModel>& research) {
        research->State.Changed().Subscribe(Life(), [this, symbol = research->Symbol](ResearchState state) {
            TrackEvent(EventOf(state), {{"symbol", symbol}});
        });
    });
}

void AnalyticsController::WatchNavigation(PageModel& pages) {
    pages.CurrentPage.Changed().Subscribe(Life(), [this](Page page) {
        if (page == Page::RESEARCH) {
            TrackEvent("research_open");
        } else if (page == Page::HALVORA) {
            TrackEvent("research_close");
        }
    });
}

void AnalyticsController::WatchSignals(SignalBus& signals) {
    signals.Subscribe<ZibHutProductionClaimed>(Life(), [this](const ZibHutProductionClaimed& claim) {
        TrackEvent("zib_hut_claim", {{"symbol", claim.Symbol}, {"amount", claim.Amount}});
    });
    signals.Subscribe<MasterpieceSpendResourceSignal>(Life(), [this](const MasterpieceSpendResourceSignal& gift) {
        TrackEvent("masterpiece_contributed",
                   {{"masterpiece_id", gift.MasterpieceId}, {"granted_mp", gift.PointsEarned}});
    });
    signals.Subscribe<ResourceUnlockedModalClosedSignal>(Life(),
                                                         [this] { _funnel.TrackEvent("resource_unlocked_close"); });
}

void AnalyticsController::WatchMasterpieceRewards(AccountModel& account, MasterpieceHistoryModel& history) {
    account.ClaimedMasterpieceIds.Added.Subscribe(Life(), [this, &history](const ObservableList<int>::Entry& claimed) {
        const int id = claimed.Value;
        if (const auto masterpiece =
                history.Masterpieces.Find([id](const auto& past) { return past->MasterpieceId.Value() == id; })) {
            TrackEvent("masterpiece_reward_claimed",
                       {{"masterpiece_id", id}, {"stage_index", masterpiece->GetCurrentStageRewardModelIndex()}});
        } else {
            Log::Warning("Masterpiece with id {0} couldn't be found in the history. Unable to send analytics event.",
                         id);
        }
    });
}

} // namespace Trelk::Core::inline Controllers
