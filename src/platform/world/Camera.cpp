/*
 * Draws the world by scaling and shifting one node, and converts points between world, ground and
 * screen. Awake makes the component the main camera; changes of position, view size and node size
 * all lead to Project, which writes the result to the world node. The picture's pitch is fixed in
 * World, while the rotation enters through the axes used for screen points.
 */
#include "platform/world/Camera.h"

#include "platform/engine/Input.h"

#include <numbers>

namespace Trelk {
namespace {

constexpr float DesignHeight = 960;
/// Both the sine and the cosine of the pitch.
constexpr float Foreshortening = std::numbers::sqrt2_v<float> / 2;

Ref<Camera> mainCamera;

} // namespace

HALVORA_COMPONENT(Camera);

Camera::View Camera::Shown() const {
    return {_position, _size, Screen::Size()};
}

Camera::View Camera::MainView() {
    const Ref<Camera> camera = TryMain();
    return camera ? camera->Shown() : View{{}, 0, Screen::Size()};
}

Vector2 World::ToPlane(Vector3 point) {
    // Height and distance north move a point up the picture by the same share: (2, 0, 1) lands at
    // about (200, -71), and so does (2, 1, 0).
    return Vector2{point.X, -(point.Y + point.Z) * Foreshortening} * PixelsPerUnit;
}

Vector3 World::FromPlane(Vector2 point) {
    return Vector3{point.X, 0, -point.Y / Foreshortening} / PixelsPerUnit;
}

Camera& Camera::Main() {
    return *mainCamera;
}

Ref<Camera> Camera::TryMain() {
    return mainCamera;
}

void Camera::Awake() {
    mainCamera = this;
    GetNode().On("widthChanged", Life(), [this] { Project(); });
    GetNode().On("heightChanged", Life(), [this] { Project(); });
    Project();
}

void Camera::SetPosition(Vector3 position) {
    _position = position;
    Project();
}

void Camera::SetOrthographicSize(float size) {
    _size = size;
    Project();
}

void Camera::SetRotation(Quaternion rotation) {
    _rotation = rotation;
}

float Camera::PixelsOnScreenPerUnit() const {
    return DesignHeight / (2 * _size);
}

Vector2 Camera::HalfExtent() const {
    return Screen::Size() / (2 * PixelsOnScreenPerUnit());
}

void Camera::Project() const {
    if (_world) {
        // At size 4.8 a unit takes 960 / 9.6 = 100 pixels and the zoom is 1; at size 2.4 it is 2.
        // The offset then brings the camera's position to the middle of the node.
        const float zoom = PixelsOnScreenPerUnit() / World::PixelsPerUnit;
        _world.SetScale(zoom);
        _world.SetOffset(GetNode().Size() / 2 - World::ToPlane(_position) * zoom);
    }
}

Vector2 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 offset = point - _position;
    return Screen::Size() / 2 +
           Vector2{Vector3::Dot(offset, Right()), Vector3::Dot(offset, Up())} * PixelsOnScreenPerUnit();
}

Vector3 Camera::ScreenToWorldPoint(Vector2 point) const {
    const Vector2 offset = (point - Screen::Size() / 2) / PixelsOnScreenPerUnit();
    return _position + Right() * offset.X + Up() * offset.Y;
}

Vector3 Camera::ScreenToGroundPoint(Vector2 point) const {
    // At the 45 degree pitch, points on one line of sight share a place on the plane, so going
    // there and back slides the point along that line to y = 0.
    return World::FromPlane(World::ToPlane(ScreenToWorldPoint(point)));
}

bool Camera::Sees(const Node& node, float margin) {
    const Vector2 rim = Vector2::One * margin;
    return node.ScreenRect().Overlaps(Rect::FromCorners(-rim, Screen::Size() + rim));
}

} // namespace Trelk
