/*
 * Changes how many normal and event workers an area has, and keeps the area's counts, the
 * account's totals and the time reduction of the factories in step. SetBooster checks the limits,
 * applies the change locally through Assign and then reports it to the server. When workers leave,
 * the factories are stopped before the counts change. AreaController uses the removal without a
 * report as part of clearing an area.
 */
#include "state/controllers/AreaBoosterController.h"

#include "state/clients/HalvoraClient.h"
#include "state/controllers/FactoryController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaBoosterConfigurationModel.h"
#include "state/models/AreaModel.h"
#include "state/models/IEventSchedule.h"

namespace Trelk::Core::inline Controllers {

namespace {

/// Sets an area's count of one kind of worker, and moves the account's total with it.
void SetCount(Property<int>& inArea, Property<int>& inAllAreas, int count) {
    // The area's old count must be read before it is overwritten. With 10 in all areas and 3 here,
    // a count of 5 makes the total 10 - 3 + 5 = 12.
    inAllAreas.Set(inAllAreas.Value() - inArea.Value() + count);
    inArea.Set(count);
}

} // namespace

AreaBoosterController::AreaBoosterController(const AreaBoosterConfigurationModel& workers, AccountModel& account,
                                             HalvoraClient& client, FactoryController& factories,
                                             const TimeProvider& time, const IEventSchedule& events)
    : _workers(workers), _account(account), _client(client), _factories(factories), _time(time), _events(events) {}

void AreaBoosterController::SetBooster(AreaModel& area, int normalBoosterAmount, int eventBoosterAmount) {
    // This raises before anything has changed, so a refused request leaves models and server
    // untouched.
    RequireRoomFor(area, normalBoosterAmount, eventBoosterAmount);

    // The same amounts again leave the area and its factories as they are; the server still hears of them.
    if (normalBoosterAmount != area.BoosterAmount.Value() || eventBoosterAmount != area.EventBoosterAmount.Value()) {
        // Workers leave before others arrive, so that the area is never seen above its limit.
        const int stayingNormal = std::min(normalBoosterAmount, area.BoosterAmount.Value());
        const int stayingEvent = std::min(eventBoosterAmount, area.EventBoosterAmount.Value());
        if (stayingNormal + stayingEvent < area.TotalAssignedBoosters()) {
            // Going from 3 normal and 1 event to 1 and 2 keeps 1 and 1. That is 2 against the
            // present 4, so the factories stop and the area passes through 1 and 1 on its way.
            // Going from 2 and 0 to 2 and 1 loses nobody, and the factories run on.
            StopFactories(area);
            Assign(area, stayingNormal, stayingEvent);
        }
        Assign(area, normalBoosterAmount, eventBoosterAmount);
    }

    _client.TrackUserAction(UserActionType::SET_AREA_BOOSTER,
                            SetAreaBoosterAction{area.Id, normalBoosterAmount, eventBoosterAmount}, _time.Now());
}

void AreaBoosterController::RemoveBoostersAndStopFactoriesOnClient(AreaModel& area) {
    StopFactories(area);
    Assign(area, 0, 0);
}

// Both kinds count towards the area's limit, but only normal workers are held against the unlocked
// amount.
void AreaBoosterController::RequireRoomFor(const AreaModel& area, int normal, int event) const {
    if (normal + event > _workers.LimitPerArea()) {
        throw std::invalid_argument(
            fmt::format("Number of workers {} exceeds the limit {}", normal + event, _workers.LimitPerArea()));
    }
    // The workers already here are taken out first, so they are not counted twice: 10 assigned, 4
    // of them here, and a request for 6 make 12.
    const int used = _account.AssignedNormalWorkers.Value() - area.BoosterAmount.Value() + normal;
    if (used > _workers.UnlockedAmount) {
        throw std::invalid_argument(
            fmt::format("Number of workers {} exceeds the total amount {}", used, _workers.UnlockedAmount));
    }
}

void AreaBoosterController::StopFactories(const AreaModel& area) {
    for (const auto& factory : area.PresentFactories()) {
        _factories.StopFactory(*factory);
    }
}

void AreaBoosterController::Assign(AreaModel& area, int normal, int event) {
    // The reduction depends on both kinds together, so it is worked out from the new sum before
    // either count is set.
    const float reduction = _workers.GetTimeReductionBoosterForAmount(normal + event);
    for (const auto& factory : area.PresentFactories()) {
        factory->SetNextProductionTimeReductionBooster(reduction);
    }
    SetCount(area.BoosterAmount, _account.AssignedNormalWorkers, normal);
    SetCount(area.EventBoosterAmount, _account.AssignedEventWorkers, event);
}

bool AreaBoosterController::IsEventBoosterAvailableForSymbol(std::string_view symbol) const {
    return _events.IsEventBoosterAvailableForSymbol(symbol);
}

int AreaBoosterController::AvailableEventBoostersForUser(std::string_view symbol) const {
    return _events.AvailableEventBoostersForUser(symbol);
}

} // namespace Trelk::Core::inline Controllers
