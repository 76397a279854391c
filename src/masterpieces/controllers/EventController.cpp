/*
 * Picks one eligible event to display, preferring the earliest start, and moves it through its
 * start and end with timer tasks. New events, level changes and scanned codes all lead to
 * TryUpdateDisplayedEvent, which hands a better candidate to SetCurrentDisplayedEvent for
 * scheduling. When the end task fires, the event is removed and the choice is made again among the
 * rest. The displayed and running events are kept in the shared collection model, where other code
 * can observe them.
 */
#include "masterpieces/controllers/EventController.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "app/utils/Timer.h"
#include "backend/models/TimeProvider.h"
#include "masterpieces/clients/EventClient.h"
#include "masterpieces/controllers/UniversalLinkHandler.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "state/models/AccountModel.h"
#include "state/models/EventBoosterModel.h"
#include "state/models/HalvoraConfigurationModel.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "world/factories/LandPlotFactory.h"

namespace Trelk::Core::inline Controllers {

namespace {

std::shared_ptr<EventBoosterModel> BoosterOf(const AccountModel& account, int eventId) {
    return account.EventBoosters.Find([&](const auto& booster) { return booster->EventId == eventId; });
}

} // namespace

EventController::EventController(EventClient& client, EventCollectionModel& events, AccountModel& account,
                                 const TimeProvider& time, ITimer& timer, IUniversalLinkHandler& links,
                                 IDataPersistingClient<ScannedEventCodesDTO>& scannedCodes,
                                 const HalvoraConfigurationModel& configuration, const LandPlotContainer& landPlots)
    : _client(client),
      _events(events),
      _account(account),
      _time(time),
      _timer(timer),
      _links(links),
      _scannedCodes(scannedCodes),
      _configuration(configuration),
      _landPlots(landPlots) {}

void EventController::Initialize() {
    ObserveAll(_events.Events).Subscribe(Life(), [this](const std::shared_ptr<EventModel>& event) {
        TryUpdateDisplayedEvent(event);
    });
    _account.LevelIndex.Subscribe(Life(), [this] {
        // A new level can unlock events, but it does not replace one that is already displayed.
        if (!_events.CurrentDisplayedEvent.Value()) {
            UpdateDisplayedEvent();
        }
    });
    _links.SubscribeToCode(Life(), [this](const std::string& code) { HandleEventCode(code); });
}

std::shared_ptr<EventDefinitionModel> EventController::GetEventDefinitionModelForSymbol(std::string_view symbol) const {
    return _events.GetEventDefinitionModelForSymbol(symbol);
}

// Follows the symbol to its definition, the definition to an event by skin name, and the event to
// the account's booster by id. A gap anywhere in that chain gives 0, and so does a booster that is
// not yet claimed, whatever its amount.
int EventController::AvailableEventBoostersForUser(std::string_view symbol) const {
    const auto definition = GetEventDefinitionModelForSymbol(symbol);
    const auto event =
        _events.Events.Find([&](const auto& each) { return definition && each->SkinName == definition->SkinName; });
    const auto booster = event ? BoosterOf(_account, event->EventId) : nullptr;
    return booster && booster->Claimed.Value() ? booster->Amount.Value() : 0;
}

Task<bool> EventController::ClaimEventBooster(int eventId) {
    const int amount = co_await _client.ClaimEventBooster(eventId);
    if (const auto booster = BoosterOf(_account, eventId)) {
        // The amount goes in before the flag, so an observer of Claimed already reads the new
        // number. A grant of 3 sets 3 and true; a grant of 0 sets 0 and false.
        booster->Amount.Set(amount);
        booster->Claimed.Set(amount > 0);
    }
    co_return amount > 0;
}

// The start time is not checked here, because an event may be displayed before it begins.
bool EventController::CanEventStartForPlayer(const EventModel& event) const {
    if (event.IsEnded(_time.Now()) || _account.LevelIndex.Value() < event.MinLevelIndex) {
        return false;
    }
    if (event.Code && std::ranges::count(ScannedCodes(), *event.Code) == 0) {
        return false;
    }
    const auto plots = _configuration.GetLandPlotDefinitionsByEventName(event.SkinName);
    // The check for empty is needed because all_of is true for an empty range: an event without
    // plot definitions would otherwise pass. Each defined plot must also have its data in the
    // container.
    return !plots.empty() && std::ranges::all_of(plots, [this](const auto& plot) {
        return _landPlots.GetLandPlotData(plot->Name) != nullptr;
    });
}

void EventController::TryUpdateDisplayedEvent(const std::shared_ptr<EventModel>& candidate) {
    const auto& displayed = _events.CurrentDisplayedEvent.Value();
    // The strict comparison keeps the displayed event on a tie. If it starts at 12:00, a candidate
    // for 10:00 replaces it and another for 12:00 does not.
    if (CanEventStartForPlayer(*candidate) && (!displayed || candidate->StartTime < displayed->StartTime)) {
        SetCurrentDisplayedEvent(candidate);
    }
}

void EventController::UpdateDisplayedEvent() {
    auto events = _events.Events.Items();
    // In order of start, the first event to be accepted also beats those after it, so timers are
    // set up at most once per pass.
    std::ranges::stable_sort(events, {}, &EventModel::StartTime);
    for (const auto& event : events) {
        TryUpdateDisplayedEvent(event);
    }
}

void EventController::SetCurrentDisplayedEvent(const std::shared_ptr<EventModel>& event) {
    // Drops the predecessor's timer tasks and its end-time subscription before the new event sets
    // up its own under the same lifetime.
    _displayed.Reset();
    _events.CurrentDisplayedEvent.Set(event);
    // The end may be unknown or change while the event is displayed: a new time schedules the end
    // task again, and an empty one cancels it.
    event->EndTime.Subscribe(_displayed, [this](std::optional<DateTime> end) {
        if (end) {
            Schedule(EventEndTask, *end, [this] { EndRunningEvent(); });
        } else {
            _timer.AbortTask(EventEndTask);
        }
    });
    Schedule(EventStartTask, event->StartTime, [this, event] { StartDisplayedEvent(event); });
}

// Turns a due time into a delay by the TimeProvider's clock: 5 seconds ahead gives 5000, and a
// time already past gives a negative delay.
void EventController::Schedule(const std::string& task, DateTime due, std::function<void()> callback) {
    _timer.ScheduleTaskIn(_displayed, task, static_cast<int64_t>((due - _time.Now()).TotalMilliseconds()),
                          std::move(callback));
}

// A start that was due during a pause may come after its event has gone; it never starts another.
void EventController::StartDisplayedEvent(const std::shared_ptr<EventModel>& event) {
    if (_events.CurrentDisplayedEvent.Value() == event) {
        _events.CurrentRunningEvent.Set(event);
    }
}

void EventController::EndRunningEvent() {
    _displayed.Reset();
    // Copied before the models are cleared, since the event is still needed for its removal. The
    // displayed event must be empty before the new choice, or it would go on blocking events that
    // start later.
    const auto ended = _events.CurrentRunningEvent.Value();
    _events.CurrentRunningEvent.Set(nullptr);
    _events.CurrentDisplayedEvent.Set(nullptr);
    _events.Events.Remove(ended);
    UpdateDisplayedEvent();
}

void EventController::HandleEventCode(const std::string& code) {
    auto codes = ScannedCodes();
    if (std::ranges::count(codes, code) > 0) {
        Log::Info("Event code *** has already been scanned");
        return;
    }
    codes.push_back(code);
    // Saved even if no event has this code yet, so that an event arriving later can start. The
    // save also has to precede UpdateDisplayedEvent, which checks eligibility against the stored
    // codes.
    _scannedCodes.Save({codes});
    if (_events.Events.Find([&](const auto& event) { return event->Code == code; })) {
        UpdateDisplayedEvent();
    }
}

std::vector<std::string> EventController::ScannedCodes() const {
    return _scannedCodes.Load().value_or(ScannedEventCodesDTO()).Codes;
}

} // namespace Trelk::Core::inline Controllers
