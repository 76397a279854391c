#pragma once

#include "platform/reactive/Property.h"

#include <boost/describe.hpp>

namespace Trelk::Core::inline Models {

/// The step a new player is at. Stored by name; the numbers leave room between the chapters.
enum class TutorialState {
    NONE = -2,
    DISABLED = -1,
    OFF = 0,
    /// Only ever expected by a step: it matches every state.
    ANY = 1,
    REBUILD_MINE = 20,
    CLAIM_MINE = 21,
    REBUILD_FACTORY = 22,
    START_FACTORY = 24,
    CLAIM_FACTORY = 25,
    UPGRADE_FACTORY = 26,
    CLOSE_FACTORY_MODAL = 27,
    OPEN_FACTORY_MODAL = 29,
    RESEARCH_MUD = 30,
    RETURN_TO_PLAYER_BASE_MUD = 32,
    WAITING_FOR_FACTORY_UPGRADABLE = 33,
    START_MINE = 34,
    OPEN_UPGRADE_RESEARCH_MODAL = 38,
    UPGRADE_RESEARCH_CENTER = 39,
    RESEARCH_CLAY = 46,
    RETURN_TO_PLAYER_BASE_CLAY = 47,
    OPEN_WORKER_HUT = 48,
    ASSIGN_WORKER = 49,
    CONFIRM_WORKER_ASSIGNMENT = 50,
    OPEN_MASTERPIECE_MODAL = 51,
};
BOOST_DESCRIBE_ENUM(TutorialState, NONE, DISABLED, OFF, ANY, REBUILD_MINE, CLAIM_MINE, REBUILD_FACTORY, START_FACTORY,
                    CLAIM_FACTORY, UPGRADE_FACTORY, CLOSE_FACTORY_MODAL, OPEN_FACTORY_MODAL, RESEARCH_MUD,
                    RETURN_TO_PLAYER_BASE_MUD, WAITING_FOR_FACTORY_UPGRADABLE, START_MINE, OPEN_UPGRADE_RESEARCH_MODAL,
                    UPGRADE_RESEARCH_CENTER, RESEARCH_CLAY, RETURN_TO_PLAYER_BASE_CLAY, OPEN_WORKER_HUT, ASSIGN_WORKER,
                    CONFIRM_WORKER_ASSIGNMENT, OPEN_MASTERPIECE_MODAL)

/// What the game saw the player do, as far as the tutorial cares.
BOOST_DEFINE_ENUM_CLASS(TutorialEvent, MINE_REBUILT, MINE_STARTED, FACTORY_REBUILT, FACTORY_STARTED, FACTORY_CLAIMED,
                        FACTORY_UPGRADED, FACTORY_UPGRADABLE, FACTORY_MODAL_CLOSED, FACTORY_MODAL_OPENED,
                        ENOUGH_EARTH_COLLECTED, MUD_RESEARCH_CLAIMED, RETURNED_TO_HALVORA,
                        RESEARCH_CENTER_UPGRADABLE_CLAY, RESEARCH_CENTER_UPGRADED, RESEARCH_UPGRADE_OPENED,
                        RESEARCH_UPGRADE_CLOSED, CLAY_RESEARCH_CLAIMED, WORKER_HUT_UNLOCKED, WORKER_HUT_OPENED,
                        WORKER_HUT_ASSIGNED, WORKER_HUT_CONFIRMED, WORKER_HUT_CLOSED, MASTERPIECE_UNLOCKED,
                        MASTERPIECE_MODAL_OPENED)

/// Where the player is in the tutorial; the pointers follow it.
class TutorialModel {
public:
    void UpdateFrom(const TutorialModel& other) { State.Set(other.State.Value()); }

    Property<TutorialState> State{TutorialState::NONE};
};

/// How many storages' hands point at something to collect now. While there is one, the hands at start buttons
/// wait: one thing to do at a time, and what is ready to collect comes first.
class TutorialHandsModel {
public:
    Property<int> ClaimsShown{0};
};

} // namespace Trelk::Core::inline Models
