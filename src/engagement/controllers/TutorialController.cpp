/*
 * Turns game changes into tutorial events and feeds them to a table of steps. Initialize sets the
 * starting state and then subscribes to signals, pages, mines, factories, the account, research
 * and buildings. These sources end in ProcessTutorialEvent, which compares the event with the
 * current state and, on a match, moves to the next state through SetTutorialState. Sources may
 * raise events freely and repeatedly, because an event that no step expects in the current state
 * changes nothing.
 */
#include "engagement/controllers/TutorialController.h"

#include "app/signals/Signals.h"
#include "app/utils/ReactiveExtensionMethods.h"
#include "engagement/clients/TutorialClient.h"
#include "engagement/models/TutorialConfiguration.h"
#include "platform/di/SignalBus.h"
#include "platform/text/Strings.h"
#include "progression/models/ResearchTreeModel.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "ui/models/PageModel.h"
#include "world/models/BuildingModel.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Controllers {
namespace {

/// The changes of a property, without the value it had when the subscription began.
template <class T>
Stream<T> Changes(const Property<T>& property) {
    return property.Observe().Skip(1);
}

} // namespace

TutorialController::TutorialController(TutorialModel& tutorial, TutorialClient& client, SignalBus& signalBus,
                                       PageModel& pages, LandPlotRepository& landPlots, AccountModel& account,
                                       ResearchTreeModel& researchTree, PlayerBaseModel& playerBase,
                                       AreaBoosterConfigurationModel& areaBoosters, HalvoraModel& halvora)
    : _tutorial(tutorial),
      _client(client),
      _signalBus(signalBus),
      _pages(pages),
      _landPlots(landPlots),
      _account(account),
      _researchTree(researchTree),
      _playerBase(playerBase),
      _areaBoosters(areaBoosters),
      _halvora(halvora) {}

// The starting state is settled before any subscription exists, so events that fire on subscribing
// already meet the right step.
void TutorialController::Initialize() {
    // Zero experience marks a fresh account. ResetTutorial still leaves a state other than NONE
    // alone, so restarting before the first points are earned does not lose progress.
    if (_account.ExperiencePoints.Value() == 0) {
        ResetTutorial();
    }
    // A restart closes every modal without its signal. A step that waits inside a modal would then show no hand and
    // hold the next chapter back, so it goes where closing its modal leads.
    for (const TutorialEvent closed : {TutorialEvent::FACTORY_MODAL_CLOSED, TutorialEvent::RESEARCH_UPGRADE_CLOSED,
                                       TutorialEvent::WORKER_HUT_CLOSED}) {
        ProcessTutorialEvent(closed);
    }
    SubscribeToSignals();
    FollowPages();
    FollowMines();
    FollowFactories();
    FollowAccount();
    FollowResearch(MUD_SYMBOL, TutorialEvent::MUD_RESEARCH_CLAIMED);
    FollowResearch(CLAY_SYMBOL, TutorialEvent::CLAY_RESEARCH_CLAIMED);
    FollowBuildings();
    FollowWorkerHutUnlock();
}

void TutorialController::ResetTutorial() {
    if (_tutorial.State.Value() == TutorialState::NONE) {
        SetTutorialState(TutorialState::REBUILD_MINE);
    }
}

// The first matching row wins and the search stops there, so one call moves at most one step. The
// order of the table therefore matters: a row with ANY placed before a row for a specific state
// and the same event would hide it.
void TutorialController::ProcessTutorialEvent(TutorialEvent tutorialEvent) {
    const TutorialState current = _tutorial.State.Value();
    for (const TutorialStep& step : TutorialConfiguration::tutorialSteps) {
        if (step.ExpectedEvent == tutorialEvent &&
            (step.ExpectedState == current || step.ExpectedState == TutorialState::ANY)) {
            SetTutorialState(step.NextState);
            return;
        }
    }
}

void TutorialController::SetTutorialState(TutorialState state) {
    // The model changes before the store call, which is handed no state of its own.
    _tutorial.State.Set(state);
    _client.StoreData();
}

void TutorialController::SubscribeToSignals() {
    // Builds a handler that holds its event by value, since the handler outlives this method.
    const auto raise = [this](TutorialEvent tutorialEvent) {
        return [this, tutorialEvent] { ProcessTutorialEvent(tutorialEvent); };
    };
    _signalBus.Subscribe<FactoryModalClosedSignal>(Life(), raise(TutorialEvent::FACTORY_MODAL_CLOSED));
    _signalBus.Subscribe<FactoryModalOpenedSignal>(Life(), raise(TutorialEvent::FACTORY_MODAL_OPENED));
    _signalBus.Subscribe<ResearchUpgradeModalOpenedSignal>(Life(), raise(TutorialEvent::RESEARCH_UPGRADE_OPENED));
    _signalBus.Subscribe<ResearchUpgradeModalClosedSignal>(Life(), raise(TutorialEvent::RESEARCH_UPGRADE_CLOSED));
    _signalBus.Subscribe<MasterpieceModalOpenedSignal>(Life(), raise(TutorialEvent::MASTERPIECE_MODAL_OPENED));
    _signalBus.Subscribe<WorkerHutModalSignal>(
        Life(), [this](const WorkerHutModalSignal& signal) { OnWorkerHutSignal(signal); });
}

// Repeated values are dropped first, then the page that was current at the start. A player who
// starts on HALVORA raises nothing until they leave and come back. Filtering by page before
// removing duplicates would break this, as two visits in a row would look like one.
void TutorialController::FollowPages() {
    _pages.CurrentPage.Observe()
        .DistinctUntilChanged()
        .Skip(1)
        .Where([](Page page) { return page == Page::HALVORA; })
        .Subscribe(Life(), [this] { ProcessTutorialEvent(TutorialEvent::RETURNED_TO_HALVORA); });
}

void TutorialController::FollowMines() {
    // Only new mines count as rebuilt, while the subscription below also takes in the existing
    // ones, because any mine can be started.
    _halvora.ObserveNewMines().Subscribe(Life(), [this] { ProcessTutorialEvent(TutorialEvent::MINE_REBUILT); });
    _halvora.ObserveAllMines().Subscribe(Life(), [this](const std::shared_ptr<MineModel>& mine) {
        if (mine) {
            // Subscriptions made for a single mine are tied to the controller's lifetime, not to
            // the mine's.
            Changes(mine->StartedAt).Subscribe(Life(), [this] { ProcessTutorialEvent(TutorialEvent::MINE_STARTED); });
        }
    });
}

void TutorialController::FollowFactories() {
    _landPlots.ObserveNewFactories()
        .Where([](const std::shared_ptr<FactoryModel>& factory) { return factory != nullptr; })
        .Subscribe(Life(), [this] { ProcessTutorialEvent(TutorialEvent::FACTORY_REBUILT); });
    // Existing factories are included here, so upgrading, starting or claiming one from an earlier
    // session also moves the tutorial.
    _landPlots.ObserveAllFactories().Subscribe(Life(), [this](const std::shared_ptr<FactoryModel>& factory) {
        if (!factory) {
            return;
        }
        const auto raise = [this](TutorialEvent tutorialEvent) {
            return [this, tutorialEvent] { ProcessTutorialEvent(tutorialEvent); };
        };
        Changes(factory->Level).Subscribe(Life(), raise(TutorialEvent::FACTORY_UPGRADED));
        Changes(factory->StartedAt).Subscribe(Life(), raise(TutorialEvent::FACTORY_STARTED));
        Changes(factory->ClaimedAt).Subscribe(Life(), raise(TutorialEvent::FACTORY_CLAIMED));
    });
}

// A change in one of the amounts checks all three thresholds again. With 2 earth and 12 mud, the
// earth event is not raised, the factory event is (12 against 3), and the research center check
// passes its mud condition (12 against 10). Since the events are processed one after another, a
// single change can move the tutorial more than one step.
void TutorialController::FollowAccount() {
    _account.ObserveResourceAmounts({EARTH_TO_COLLECT_BEFORE_RESEARCH, MUD_TO_UPGRADE_FACTORY, MUD_TO_UPGRADE_RESEARCH})
        .Subscribe(Life(), [this] {
            if (_account.HasSufficientResources(EARTH_TO_COLLECT_BEFORE_RESEARCH)) {
                ProcessTutorialEvent(TutorialEvent::ENOUGH_EARTH_COLLECTED);
            }
            if (_account.HasSufficientResources(MUD_TO_UPGRADE_FACTORY)) {
                ProcessTutorialEvent(TutorialEvent::FACTORY_UPGRADABLE);
            }
            CheckResearchCenterUpgradable();
        });
    // The research center also needs an account level, so a player who already has the mud may
    // qualify by levelling alone.
    _account.LevelIndex.Subscribe(Life(), [this] { CheckResearchCenterUpgradable(); });
}

void TutorialController::FollowResearch(const std::string& symbol, TutorialEvent claimed) {
    // The research may not be in the tree yet, so following it starts when the item with this
    // symbol becomes available.
    WhenItemAvailable(
        _researchTree, symbol,
        [this, claimed](const std::shared_ptr<ResearchModel>& research) {
            research->State.Observe()
                .DistinctUntilChanged()
                .Skip(1)
                .Where([](ResearchState state) { return state == ResearchState::ACTIVE; })
                .Subscribe(Life(), [this, claimed] {
                    // Processed first, because the check below depends on the state that this call
                    // may have set.
                    ProcessTutorialEvent(claimed);
                    // A research claimed in the town has brought the player back already: the town tab that the
                    // next step points at would change nothing.
                    if (_tutorial.State.Value() == TutorialState::RETURN_TO_PLAYER_BASE_CLAY &&
                        _pages.CurrentPage.Value() == Page::HALVORA) {
                        ProcessTutorialEvent(TutorialEvent::RETURNED_TO_HALVORA);
                    }
                });
        },
        Life());
}

void TutorialController::FollowBuildings() {
    ObserveAll(_playerBase.BuildingInstances).Subscribe(Life(), [this](const std::shared_ptr<BuildingModel>& building) {
        // Only these two building types have a step tied to their level; others are passed over.
        if (building->Type() == BuildingType::MASTERPIECE) {
            FollowLevelRise(*building, TutorialEvent::MASTERPIECE_UNLOCKED);
        } else if (building->Type() == BuildingType::RESEARCH_CENTER) {
            // The upgrade's answer raises the level before its modal closes, so this step comes first.
            FollowLevelRise(*building, TutorialEvent::RESEARCH_CENTER_UPGRADED);
        }
    });
}

// Compares each definition with the one before it. Going from level 2 to 3 raises the event, while
// a new definition of the same level does not. A pair with a null on either side is skipped, so a
// definition that appears for the first time is not counted as a rise.
void TutorialController::FollowLevelRise(const BuildingModel& building, TutorialEvent risen) {
    building.Definition.Observe()
        .Pairwise()
        .Where([](const auto& definitions) {
            return definitions.Previous && definitions.Current &&
                   definitions.Current->Level > definitions.Previous->Level;
        })
        .Subscribe(Life(), [this, risen] { ProcessTutorialEvent(risen); });
}

void TutorialController::FollowWorkerHutUnlock() {
    _account.LevelIndex.Observe().Pairwise().Subscribe(Life(), [this](const Pair<int>& levels) {
        // A previous level below 1 is not counted as a step up by the player. With an unlock level
        // of 5, going from 4 to 5 raises the event, but jumping from 0 to 5 does not.
        if (levels.Previous >= 1 && levels.Current == _areaBoosters.UnlockLevelIndex) {
            ProcessTutorialEvent(TutorialEvent::WORKER_HUT_UNLOCKED);
        }
    });
}

void TutorialController::OnWorkerHutSignal(const WorkerHutModalSignal& signal) {
    // The steps concern only the mud area, so signals for other areas, or without an area, are
    // dropped. The symbol is compared without regard to case.
    if (!signal.Area || !EqualsIgnoreCase(signal.Area->Symbol.Value(), MUD_SYMBOL)) {
        return;
    }
    using Action = WorkerHutModalSignal::ActionType;
    switch (signal.Action) {
    case Action::OPENED:
        return ProcessTutorialEvent(TutorialEvent::WORKER_HUT_OPENED);
    case Action::CLOSED:
        return ProcessTutorialEvent(TutorialEvent::WORKER_HUT_CLOSED);
    case Action::ASSIGNED:
        return ProcessTutorialEvent(TutorialEvent::WORKER_HUT_ASSIGNED);
    case Action::CONFIRMED:
        return ProcessTutorialEvent(TutorialEvent::WORKER_HUT_CONFIRMED);
    }
}

// Raises the event only when the mud, the building, its next definition, the account level and an
// unfinished clay research all line up. It runs from both the resource and the level subscription,
// since either can be the last condition to be met.
void TutorialController::CheckResearchCenterUpgradable() {
    if (!_account.HasSufficientResources(MUD_TO_UPGRADE_RESEARCH)) {
        return;
    }
    const auto center = _playerBase.GetBuilding(BuildingType::RESEARCH_CENTER);
    // Null both when the building is missing and when it offers no further upgrade, so one test
    // below covers the two cases.
    const auto next = center ? center->UpgradeDefinition() : nullptr;
    if (!next || next->RequiredAccountLevel.Value() > _account.LevelIndex.Value()) {
        return;
    }
    // Without a clay research in the tree there is no chapter to start.
    const auto clay = _researchTree.GetById(CLAY_SYMBOL);
    // With clay already active, the chapter that leads to it has no purpose.
    if (clay && clay->State.Value() != ResearchState::ACTIVE) {
        ProcessTutorialEvent(TutorialEvent::RESEARCH_CENTER_UPGRADABLE_CLAY);
    }
}

} // namespace Trelk::Core::inline Controllers
