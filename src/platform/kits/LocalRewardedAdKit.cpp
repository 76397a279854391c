/*
 * Journals each call at once but posts its outcome to a later frame, so no event is raised inside
 * the call that caused it. Loading puts a unit into the ready set and showing takes it out again.
 */
#include "platform/kits/LocalRewardedAdKit.h"

#include "platform/async/Frame.h"
#include "platform/json/Records.h"

namespace Trelk {

void LocalRewardedAdKit::SetUserId(const std::string& userId) {
    _journal.Write(Json::Object({{"call", "setUserId"}, {"userId", userId}}));
}

void LocalRewardedAdKit::Initialize() {
    _journal.Write(Json::Object({{"call", "initialize"}}));
    Frame::Post(Life(), [this] { Initialized.Raise(); });
}

void LocalRewardedAdKit::Load(const std::string& unit) {
    _journal.Write(Json::Object({{"call", "load"}, {"unit", unit}}));
    Frame::Post(Life(), [this, unit] { FinishLoad(unit); });
}

void LocalRewardedAdKit::Show(const std::string& unit, const std::optional<std::string>& placement,
                              const std::optional<std::string>& customData) {
    _journal.Write(Json::Object(
        {{"call", "show"}, {"unit", unit}, {"placement", ToJson(placement)}, {"customData", ToJson(customData)}}));
    // Each load pays for one showing; a unit that is not ready fails to display. The script is
    // read now, so changing NextViewing before the posted step runs does not affect this ad.
    const Viewing viewing = _ready.erase(unit) > 0 ? NextViewing : Viewing::FailsToDisplay;
    Frame::Post(Life(), [this, unit, placement, viewing] { FinishViewing(unit, placement.value_or(""), viewing); });
}

void LocalRewardedAdKit::FinishLoad(const std::string& unit) {
    // Counted when a load finishes: with 2, the next two finishing loads fail and the third
    // succeeds.
    if (FailingLoads > 0) {
        --FailingLoads;
        LoadFailed.Raise(unit);
    } else {
        // Inserted before the event, so that a handler of Loaded can show the ad straight away.
        _ready.insert(unit);
        Loaded.Raise(unit);
    }
}

void LocalRewardedAdKit::FinishViewing(const std::string& unit, const std::string& placement, Viewing viewing) {
    if (viewing == Viewing::FailsToDisplay) {
        DisplayFailed.Raise(unit);
        return;
    }
    // The reward comes before Hidden; an ad closed early raises Hidden alone.
    if (viewing == Viewing::Watched) {
        RewardReceived.Raise(unit, placement);
    }
    Hidden.Raise(unit);
}

} // namespace Trelk
