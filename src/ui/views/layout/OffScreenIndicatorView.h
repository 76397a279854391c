#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

class IMapCamera;

/// An arrow on the border of its node that points at an object of the map while that is out of view.
/// It goes when the object does.
class OffScreenIndicatorView : public Component {
public:
    explicit OffScreenIndicatorView(IMapCamera& camera) : _camera(camera) {}

    /// The size is in the world's units.
    void Initialize(const Node& target, Vector2 size);
    void OnClick() const;

private:
    void Update() override;
    void PointAtTarget() const;

    IMapCamera& _camera;
    Child<> _indicator{this, "indicator"};
    bool _isTargetSet = false;
    Node _target;
    Vector2 _targetSize;
};

} // namespace Trelk::Core::inline Views
