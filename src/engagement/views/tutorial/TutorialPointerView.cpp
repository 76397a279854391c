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

TutorialPointerView::TutorialPointerView(TutorialModel& tutorial) : _tutorial(tutorial) {}

void TutorialPointerView::SetActiveStates(std::vector<TutorialState> states) {
    *_activeOnStates = std::move(states);
}

void TutorialPointerView::AddActiveRequirementCheck(IsActiveCheck check) {
    _activeRequirements.push_back(std::move(check));
}

bool TutorialPointerView::IsActive(TutorialState state) const {
    return std::ranges::find(*_activeOnStates, state) != _activeOnStates->end() &&
           std::ranges::all_of(_activeRequirements, [state](const IsActiveCheck& check) { return check(state); });
}

void TutorialPointerView::Awake() {
    if (GetNode().Parent()) {
        GetNode().SetSortingOrder(AboveSiblings);
    }
}

void TutorialPointerView::Start() {
    _tutorial.State.Subscribe(Life(), [this](TutorialState state) { _tutorialPointer.SetActive(IsActive(state)); });
}

void StorageTutorialPointerView::Awake() {
    const auto pointer = GetNode().GetComponent<TutorialPointerView>();
    if (!pointer) {
        throw TemplateError(GetNode().Path() + " holds no TutorialPointerView");
    }
    pointer->AddActiveRequirementCheck([storage = Ref<StorageUIView>(_storageUIView)](TutorialState state) {
        if (!storage) {
            return false;
        }
        const std::string symbol = storage->Symbol();
        if (symbol.empty()) {
            return false;
        }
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
