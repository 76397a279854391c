#pragma once

#include "engagement/models/TutorialModel.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

class StorageUIView;

/// Shows its marker while the tutorial is in one of the states it is set for, and every requirement agrees.
class TutorialPointerView : public Component {
public:
    using IsActiveCheck = std::function<bool(TutorialState)>;

    TutorialPointerView(TutorialModel& tutorial, TutorialHandsModel& hands);

    void SetActiveStates(std::vector<TutorialState> states);
    void AddActiveRequirementCheck(IsActiveCheck check);
    bool IsActive(TutorialState state) const;

private:
    void Awake() override;
    void Start() override;
    void Show();

    TutorialModel& _tutorial;
    TutorialHandsModel& _hands;
    Setting<std::vector<TutorialState>> _activeOnStates{this, "activeOnStates", {}};
    // A hand at a start button, which waits while a storage's hand shows.
    Setting<bool> _yieldsToClaims{this, "yieldsToClaims", false};
    Child<> _tutorialPointer{this, "tutorialPointer"};
    std::vector<IsActiveCheck> _activeRequirements;
};

/// Keeps the marker of a storage to the resource that the current step collects, and counts it while it shows.
class StorageTutorialPointerView : public Component {
public:
    StorageTutorialPointerView(TutorialModel& tutorial, TutorialHandsModel& hands);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Count(bool shows);

    TutorialModel& _tutorial;
    TutorialHandsModel& _hands;
    TutorialPointerView* _pointer = nullptr;
    bool _counted = false;
    Child<StorageUIView> _storageUIView{this, "storageUIView"};
};

} // namespace Trelk::Core::inline Views
