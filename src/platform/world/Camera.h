#pragma once

#include "platform/engine/Component.h"

namespace Trelk {

/// The world has y up and its ground at y = 0, and is always seen from the south, 45 degrees from above. That makes
/// its picture a plane, on which templates lay it out in pixels: x to the right, y down, 100 pixels to the unit.
namespace World {

constexpr float PixelsPerUnit = 100;
constexpr float PitchDegrees = 45;

Vector2 ToPlane(Vector3 point);
/// The point of the ground that is drawn there.
Vector3 FromPlane(Vector2 point);

} // namespace World

/// The orthographic camera. Everything inside its item is the world.
class Camera : public Component {
public:
    /// Raises when the scene has no camera.
    static Camera& Main();
    static Ref<Camera> TryMain();

    /// What the screen shows of the world: where the main camera stands, how far it sees and the size of the screen.
    struct View {
        Vector3 Position;
        float Size = 0;
        Vector2 Screen;

        bool operator==(const View&) const = default;
    };
    View Shown() const;
    /// The main camera's, or an empty one when the scene has none.
    static View MainView();
    /// While the view stands still, what is off the screen is looked at again every this many frames, for what moves
    /// by itself. Finding an item on the screen walks all its ancestors, which is too dear to do every frame for all.
    static constexpr int FramesBetweenLooks = 8;

    /// The parent of whatever stands in the world.
    const Node& WorldRoot() const { return _world; }

    /// The point in the middle of the screen.
    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 position);

    /// Half the height of the view, in world units, on a screen of the design's shape. A taller screen shows more.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size);
    /// Half the width and height that are really in view, in world units.
    Vector2 HalfExtent() const;

    Quaternion Rotation() const { return _rotation; }
    void SetRotation(Quaternion rotation);
    Vector3 Forward() const { return _rotation * Vector3::Forward; }
    Vector3 Up() const { return _rotation * Vector3::Up; }
    Vector3 Right() const { return _rotation * Vector3::Right; }
    /// Negative, because the camera stands on the ground that it looks at.
    static constexpr float NearClipPlane = -200;

    Vector2 WorldToScreenPoint(Vector3 point) const;
    /// The point of the plane through the camera that faces it.
    Vector3 ScreenToWorldPoint(Vector2 point) const;
    Vector3 ScreenToGroundPoint(Vector2 point) const;

    /// Whether any of the node's rectangle, grown by `margin` screen pixels, is on the screen.
    static bool Sees(const Node& node, float margin = 0);

private:
    void Awake() override;
    float PixelsOnScreenPerUnit() const;
    void Project() const;

    Child<> _world{this, "world"};
    Vector3 _position;
    float _size = 4.8f;
    Quaternion _rotation = Quaternion::Euler(World::PitchDegrees, 0, 0);
};

} // namespace Trelk
