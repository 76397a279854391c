#pragma once

#include "engagement/models/TutorialModel.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

class StorageUIView;

/// Shows its marker while the tutorial is in one of the states it is set for, and every requirement agrees.
class TutorialPointerView : public Component {
public:
    using IsActiveCheck = std::function<bool(TutorialState)>;

    explicit TutorialPointerView(TutorialModel& tutorial);

    void SetActiveStates(std::vector<TutorialState> states);
    void AddActiveRequirementCheck(IsActiveCheck check);
    bool IsActive(TutorialState state) const;

private:
    void Awake() override;
    void Start() override;

    TutorialModel& _tutorial;
    Setting<std::vector<TutorialState>> _activeOnStates{this, "activeOnStates", {}};
    Child<> _tutorialPointer{this, "tutorialPointer"};
    std::vector<IsActiveCheck> _activeRequirements;
};

/// Keeps the marker of a storage to the resource that the current step collects.
class StorageTutorialPointerView : public Component {
private:
    void Awake() override;

    Child<StorageUIView> _storageUIView{this, "storageUIView"};
};

} // namespace Trelk::Core::inline Views
