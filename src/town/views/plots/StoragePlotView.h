#pragma once

#include "platform/engine/Component.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk::Core::inline Models {
class AreaModel;
}

namespace Trelk::Core::inline Views {

/// An area's storage: a ruin until the area is cleared, then a barn with its resource on the sign.
class StoragePlotView : public Component {
public:
    explicit StoragePlotView(const ResourceContainer<Sprite>& resourceContainer)
        : _resourceContainer(resourceContainer) {}

    void Initialize(const AreaModel& areaModel);
    void SetRebuild(bool isRebuild) const;

    Node UIHook() const { return _uiHook; }

private:
    const ResourceContainer<Sprite>& _resourceContainer;
    Child<> _uiHook{this, "uiHook"};
    Child<> _ruinObject{this, "ruinObject"};
    Child<> _rebuildObject{this, "rebuildObject"};
    Child<Image> _resourceSprite{this, "resourceSprite"};
};

} // namespace Trelk::Core::inline Views
