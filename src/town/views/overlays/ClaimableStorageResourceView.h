/*
 * Declares the claim bubble, a component that joins a polled storage count to a reactive property
 * and a tap handler. Initialize supplies the area and the target, Update then feeds
 * ClaimableAmount, and ShowAmount turns its changes into visuals and sound.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/reactive/Property.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk::Core::inline Models {
class AreaModel;
}

namespace Trelk::Core::inline Clients {
class INetworkMonitor;
}

namespace Trelk::Core::inline Controllers {
class SoundManager;
class StorageController;
}

namespace Trelk::Core::inline Views {

class ResourceRenderer;
class UIElementSpawner;
class XpRenderer;

/// The bubble over a storage that holds something. A tap claims it.
class ClaimableStorageResourceView : public Component {
public:
    ClaimableStorageResourceView(SoundManager& soundManager, StorageController& storageController,
                                 UIElementSpawner& spawner, ResourceContainer<Sprite>& iconContainer,
                                 INetworkMonitor& networkMonitor);

    /// The claimed icons fly to `target`.
    void Initialize(std::shared_ptr<AreaModel> areaModel, const Node& target);
    void ClaimClicked();

    // Update overwrites this each frame with the storage's delivered units, so a value set from
    // elsewhere lasts until the next Update at most.
    Property<int> ClaimableAmount;

private:
    void Update() override;
    void ShowAmount(int amount) const;

    SoundManager& _soundManager;
    StorageController& _storageController;
    UIElementSpawner& _spawner;
    ResourceContainer<Sprite>& _iconContainer;
    INetworkMonitor& _networkMonitor;

    Child<> _visualParent{this, "visualParent"};
    Child<XpRenderer> _xpRenderer{this, "xpRenderer"};
    // Left empty, the bubble appears without a sound.
    Setting<std::string> _claimableSound{this, "claimableSound", ""};

    // Sits on this component's own node and is looked up in Initialize, unlike the children above,
    // which are bound by name.
    Ref<ResourceRenderer> _resourceRenderer;
    std::shared_ptr<AreaModel> _areaModel;
    Node _resourcesTarget;
};

} // namespace Trelk::Core::inline Views
