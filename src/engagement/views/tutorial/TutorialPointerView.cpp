/*
 * Decides when tutorial markers show. A pointer checks the tutorial's state against its own list
 * and its added requirements, and a storage's pointer adds one about the storage's symbol. Storage
 * pointers also keep a shared count, ClaimsShown, which makes pointers set to yield hide while it
 * is above zero.
 */
#include "engagement/views/tutorial/TutorialPointerView.h"

#include "town/views/overlays/StorageUIView.h"

#include <algorithm>

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TutorialPointerView);
HALVORA_COMPONENT(StorageTutorialPointerView);

namespace {

/// Draws a marker above whatever its parent holds.
constexpr float AboveSiblings = 100;

} // namespace

TutorialPointerView::TutorialPointerView(TutorialModel& tutorial, TutorialHandsModel& hands)
    : _tutorial(tutorial), _hands(hands) {}

void TutorialPointerView::SetActiveStates(std::vector<TutorialState> states) {
    *_activeOnStates = std::move(states);
}

void TutorialPointerView::AddActiveRequirementCheck(IsActiveCheck check) {
    _activeRequirements.push_back(std::move(check));
}

bool TutorialPointerView::IsActive(TutorialState state) const {
    // The state is looked up first, so the requirements run only for a listed state. With no
    // requirements the list alone decides, as all_of is true for an empty range.
    return std::ranges::find(*_activeOnStates, state) != _activeOnStates->end() &&
           std::ranges::all_of(_activeRequirements, [state](const IsActiveCheck& check) { return check(state); });
}

void TutorialPointerView::Awake() {
    if (GetNode().Parent()) {
        GetNode().SetSortingOrder(AboveSiblings);
    }
}

void TutorialPointerView::Start() {
    _tutorial.State.Subscribe(Life(), [this] { Show(); });
    if (*_yieldsToClaims) {
        _hands.ClaimsShown.Subscribe(Life(), [this] { Show(); });
    }
}

void TutorialPointerView::Show() {
    // IsActive leaves this wait out, so a caller of IsActive learns whether the state fits, not
    // whether the marker is visible.
    const bool waits = *_yieldsToClaims && _hands.ClaimsShown.Value() > 0;
    _tutorialPointer.SetActive(IsActive(_tutorial.State.Value()) && !waits);
}

StorageTutorialPointerView::StorageTutorialPointerView(TutorialModel& tutorial, TutorialHandsModel& hands)
    : _tutorial(tutorial), _hands(hands) {}

void StorageTutorialPointerView::OnEnable() {
    // The hand shows while its storage offers a claim, in the states that it is set for.
    _tutorial.State.Subscribe(WhileEnabled(), [this](TutorialState state) { Count(_pointer->IsActive(state)); });
}

void StorageTutorialPointerView::OnDisable() {
    Count(false);
}

void StorageTutorialPointerView::OnDestroy() {
    Count(false);
}

void StorageTutorialPointerView::Count(bool shows) {
    // Only a change moves the shared count. Showing takes it from 0 to 1, OnDisable takes it back
    // to 0, and a following OnDestroy finds _counted already false and leaves it alone.
    if (std::exchange(_counted, shows) != shows) {
        _hands.ClaimsShown.Set(_hands.ClaimsShown.Value() + (shows ? 1 : -1));
    }
}

void StorageTutorialPointerView::Awake() {
    const auto pointer = GetNode().GetComponent<TutorialPointerView>();
    if (!pointer) {
        throw TemplateError(GetNode().Path() + " holds no TutorialPointerView");
    }
    _pointer = pointer.Get();
    // Captures a Ref that can be tested, so the check answers false when the storage is gone. It
    // also answers false while the storage has no symbol.
    pointer->AddActiveRequirementCheck([storage = Ref<StorageUIView>(_storageUIView)](TutorialState state) {
        if (!storage) {
            return false;
        }
        const std::string symbol = storage->Symbol();
        if (symbol.empty()) {
            return false;
        }
        // In CLAIM_MINE a storage of MUD is refused and one of EARTH passes. In states without a
        // case here, a storage with any symbol passes, and the pointer's own list decides.
        switch (state) {
        case TutorialState::CLAIM_FACTORY:
            return symbol == "MUD";
        case TutorialState::CLAIM_MINE:
            return symbol == "EARTH";
        default:
            return true;
        }
    });
}

} // namespace Trelk::Core::inline Views
