#pragma once

#include "platform/world/Camera.h"
#include "platform/world/WorldNode.h"
#include "ui/views/navigation/IMapCamera.h"

namespace Trelk::Core::inline Views {

/// Where the camera starts for one type of view, how far it may go and which gestures move it.
struct CameraSetup {
    CameraViewType Type = CameraViewType::UI;
    /// The ground that the view must stay inside; none means unbounded.
    WorldNode Bounds;
    Vector3 InitialPosition;
    float InitialOrthographicSize = 4.8f;
    Vector3 Rotation{World::PitchDegrees, 0, 0};
    float MinOrthographicSize = 4.8f;
    float MaxOrthographicSize = 4.8f;
    float BaseUIScale = 1;
    bool IsZoomEnabled = false;
    bool IsHorizontalPanEnabled = false;
    bool IsSwipeEnabled = false;
};
BOOST_DESCRIBE_STRUCT(CameraSetup, (),
                      (Type, Bounds, InitialPosition, InitialOrthographicSize, Rotation, MinOrthographicSize,
                       MaxOrthographicSize, BaseUIScale, IsZoomEnabled, IsHorizontalPanEnabled, IsSwipeEnabled))

/// Drives the one camera that every map looks through: setups by page, panning with a fling, zoom, and swipes
/// between land plots.
class CameraView : public Component, public IMapCamera {
public:
    Event<CameraViewType> OnCameraViewTypeChanged;

    Camera& GetCamera() const override { return *_camera; }

    void SetCameraType(CameraViewType type, bool restorePrevSetup, bool forceUpdate) override;
    void SetOwnTownAside() override;
    void PutBackOwnTown() override;
    const CameraSetup& GetCameraSetupByType(CameraViewType type) const;
    float GetInitialOrthographicSize(CameraViewType type) const override {
        return GetCameraSetupByType(type).InitialOrthographicSize;
    }
    float GetCraftMapUISize() const override;

    void MoveCamera(Vector3 destination, bool animateCamera, bool respectBoundaries, bool updateSwipeIndex) override;
    void MoveCameraToPlayerBase() override;
    void MoveCameraToEventLandPlot() override;

    /// The stops of a swipe, by ascending x.
    void SetWorldCameraAnchors(std::vector<Vector3> anchors);
    int SwipePositionIndex() const { return _swipePositionIndex; }
    void SetSwipePositionIndex(int index);
    void SwipeToDirection(int direction) override;
    bool ProcessSwipe(int direction);
    /// False when there is no such anchor.
    bool MoveToIndex(int index);
    void SwipeToIndex(int index);
    Vector3 GetIndexPosition(int index) const;

    /// -1 without anchors; a tie goes to the left one.
    static int GetClosestCameraAnchorIndexToPosition(float x, const std::vector<Vector3>& anchors);

private:
    /// Where the player left one type of view.
    struct CameraTransformState {
        Vector3 Position;
        float OrthographicSize;
        Quaternion Rotation;
        WorldNode Bounds;
    };

    /// What the camera remembers of the player's own town while another town is shown.
    struct OwnTown {
        CameraViewType Member;
        std::map<CameraViewType, CameraTransformState> States;
    };

    /// One finger, from the frame in which it was first seen.
    struct Touch {
        Vector3 InitialTapPosition;
        Vector2 InitialScreenPosition;
        Vector3 InitialCameraPosition;
        Vector3 LastOffset;
    };

    void Awake() override;
    void Update() override;

    bool CheckSwipe();
    void CheckPan();
    void Pan();
    Vector3 DragOffset() const;
    void CheckZoom();
    void ApplyInertia();

    void MakeCurrent(const CameraSetup& setup);
    void SaveCameraStateForType(const CameraSetup& setup);
    void UpdateHalvoraCameraType(Vector3 destination);
    void Place(Vector3 position, bool respectBoundaries);
    void MoveCameraSafe(Vector3 position);

    Child<Camera> _camera{this, "camera"};
    Setting<std::vector<CameraSetup>> _cameraSetups{this, "cameraSetups"};
    Setting<float> _drag{this, "drag", 0.1f};
    Setting<float> _panLengthToStartTouchFactor{this, "panLengthToStartTouchFactor", 0.01f};
    Setting<float> _focusAnimationDuration{this, "focusAnimationDuration", 0.8f};
    Setting<Ease> _focusAnimationCurve{this, "focusAnimationCurve", Ease::OutCubic};

    std::map<CameraViewType, CameraTransformState> _cameraTransformHistoryByType;
    const CameraSetup* _currentCameraSetup = nullptr;
    /// The ground that moves are held to; none means unbounded.
    WorldNode _boundsCollider;
    /// The member of the town page that was last in view.
    CameraViewType _halvoraCameraType = CameraViewType::CraftMap;
    std::optional<OwnTown> _ownTown;
    /// Set when the view being left is not to be remembered.
    bool _forgetsLeftView = false;
    std::vector<Vector3> _worldCameraAnchors;
    int _swipePositionIndex = 0;

    std::optional<Touch> _touch;
    bool _isDragging = false;
    Vector3 _potentialVelocity;
    Vector3 _velocity;
    float _lastPinchMagnitude = 0;
    Task<> _move;
};

} // namespace Trelk::Core::inline Views
