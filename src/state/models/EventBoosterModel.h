/*
 * Keeps one event's grant under its event id, so that a held entry can be matched with a fresh one
 * and updated in place.
 */
#pragma once

#include "platform/reactive/Property.h"
#include "state/dtos/AccountDTO.h"

namespace Trelk::Core::inline Models {

/// The workers that one event grants the account for its collectible tokens.
class EventBoosterModel {
public:
    explicit EventBoosterModel(const EventBoosterDTO& booster)
        : EventId(booster.EventId), NFTsAmount(booster.NftsAmount), Amount(booster.Amount), Claimed(booster.Claimed) {}

    std::string Id() const { return std::to_string(EventId); }
    // The amounts play no part: two entries of event 7 are equal even if just one is claimed.
    bool operator==(const EventBoosterModel& other) const { return EventId == other.EventId; }

    void UpdateFrom(const EventBoosterModel& other) {
        EventId = other.EventId;
        NFTsAmount = other.NFTsAmount;
        // Setting the value keeps the property object, and with it its subscribers.
        Amount.Set(other.Amount.Value());
        Claimed.Set(other.Claimed.Value());
    }

    int EventId;
    int NFTsAmount;
    Property<int> Amount;
    Property<bool> Claimed;
};

} // namespace Trelk::Core::inline Models
