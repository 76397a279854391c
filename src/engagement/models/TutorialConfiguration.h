/*
 * Holds the tutorial's state machine as one compile-time table, where each row turns a current
 * state and a seen event into the next state. Rows with ANY catch an event from wherever the
 * player is, so they must stand below the specific rows for the same event. MUD_RESEARCH_CLAIMED
 * shows this: from RESEARCH_MUD it leads to REBUILD_FACTORY, from another state to START_FACTORY,
 * and with the two rows swapped the first would be shadowed. OFF closes a chapter and is also the
 * state from which the clay chapter starts.
 */
#pragma once

#include "engagement/models/TutorialModel.h"

#include <array>

namespace Trelk::Core::inline Models {

/// One move of the tutorial: in this state, on this event, go there.
struct TutorialStep {
    // Being constexpr lets the table below be built at compile time, with its length deduced from
    // the rows.
    constexpr TutorialStep(TutorialState expectedState, TutorialEvent expectedEvent, TutorialState nextState)
        : ExpectedState(expectedState), ExpectedEvent(expectedEvent), NextState(nextState) {}

    // May be ANY, which stands for whatever state the player is in.
    TutorialState ExpectedState;
    TutorialEvent ExpectedEvent;
    // Can point backwards: closing the factory modal in UPGRADE_FACTORY returns to
    // OPEN_FACTORY_MODAL, so the player is asked to open it again.
    TutorialState NextState;
};

namespace TutorialConfiguration {

using enum TutorialState;
using enum TutorialEvent;

/// The whole tutorial. The first step that matches wins, so the order matters.
inline constexpr std::array tutorialSteps{
    TutorialStep(REBUILD_MINE, MINE_REBUILT, START_MINE),
    TutorialStep(START_MINE, MINE_STARTED, CLAIM_MINE),
    TutorialStep(CLAIM_MINE, ENOUGH_EARTH_COLLECTED, RESEARCH_MUD),
    TutorialStep(RESEARCH_MUD, MUD_RESEARCH_CLAIMED, REBUILD_FACTORY),
    TutorialStep(ANY, MUD_RESEARCH_CLAIMED, START_FACTORY),
    TutorialStep(REBUILD_FACTORY, FACTORY_REBUILT, START_FACTORY),
    TutorialStep(START_FACTORY, FACTORY_STARTED, CLAIM_FACTORY),
    TutorialStep(CLAIM_FACTORY, FACTORY_CLAIMED, WAITING_FOR_FACTORY_UPGRADABLE),
    TutorialStep(WAITING_FOR_FACTORY_UPGRADABLE, FACTORY_UPGRADABLE, OPEN_FACTORY_MODAL),
    TutorialStep(OPEN_FACTORY_MODAL, FACTORY_MODAL_OPENED, UPGRADE_FACTORY),
    TutorialStep(UPGRADE_FACTORY, FACTORY_MODAL_CLOSED, OPEN_FACTORY_MODAL),
    TutorialStep(UPGRADE_FACTORY, FACTORY_UPGRADED, CLOSE_FACTORY_MODAL),
    TutorialStep(CLOSE_FACTORY_MODAL, FACTORY_MODAL_CLOSED, OFF),
    TutorialStep(OFF, RESEARCH_CENTER_UPGRADABLE_CLAY, OPEN_UPGRADE_RESEARCH_MODAL),
    TutorialStep(OPEN_UPGRADE_RESEARCH_MODAL, RESEARCH_UPGRADE_OPENED, UPGRADE_RESEARCH_CENTER),
    TutorialStep(UPGRADE_RESEARCH_CENTER, RESEARCH_UPGRADE_CLOSED, OPEN_UPGRADE_RESEARCH_MODAL),
    TutorialStep(UPGRADE_RESEARCH_CENTER, RESEARCH_CENTER_UPGRADED, RESEARCH_CLAY),
    TutorialStep(RESEARCH_CLAY, CLAY_RESEARCH_CLAIMED, RETURN_TO_PLAYER_BASE_CLAY),
    TutorialStep(RETURN_TO_PLAYER_BASE_CLAY, RETURNED_TO_HALVORA, OFF),
    TutorialStep(ANY, WORKER_HUT_UNLOCKED, OPEN_WORKER_HUT),
    TutorialStep(OPEN_WORKER_HUT, WORKER_HUT_OPENED, ASSIGN_WORKER),
    TutorialStep(ASSIGN_WORKER, WORKER_HUT_CLOSED, OPEN_WORKER_HUT),
    TutorialStep(ASSIGN_WORKER, WORKER_HUT_ASSIGNED, CONFIRM_WORKER_ASSIGNMENT),
    TutorialStep(CONFIRM_WORKER_ASSIGNMENT, WORKER_HUT_CLOSED, OPEN_WORKER_HUT),
    TutorialStep(CONFIRM_WORKER_ASSIGNMENT, WORKER_HUT_CONFIRMED, OFF),
    TutorialStep(ANY, MASTERPIECE_UNLOCKED, OPEN_MASTERPIECE_MODAL),
    TutorialStep(OPEN_MASTERPIECE_MODAL, MASTERPIECE_MODAL_OPENED, OFF),
};

} // namespace TutorialConfiguration
} // namespace Trelk::Core::inline Models
