/*
 * Converts between an item's own coordinates and points of the world by way of the camera's world
 * root and the World plane functions. Positions and bounds are built on that pair of conversions,
 * and a light's radii are scaled from world units to pixels.
 */
#include "platform/world/WorldNode.h"

#include "platform/world/Camera.h"

namespace Trelk {
namespace {

/// The world's root is the item in the camera that holds this one; the camera need not be awake yet.
Node WorldRootOf(const Node& node) {
    const auto main = Camera::TryMain();
    return (main ? main : node.GetComponentInParent<Camera>())->WorldRoot();
}

} // namespace

Vector3 WorldNode::ToWorld(Vector2 local) const {
    return World::FromPlane(MapTo(WorldRootOf(*this), local));
}

Vector2 WorldNode::ToLocal(Vector3 point) const {
    return WorldRootOf(*this).MapTo(*this, World::ToPlane(point));
}

Vector3 WorldNode::Position() const {
    return ToWorld(Pivot());
}

void WorldNode::SetPosition(Vector3 position) const {
    if (Exists()) {
        // The offset is worked out in the parent's coordinates, less the pivot: a target at (120,
        // 80) there with a pivot of (50, 50) gives (70, 30).
        SetOffset(WorldNode(Parent()).ToLocal(position) - Pivot());
    }
}

Bounds WorldNode::GroundBounds() const {
    Bounds bounds{ToWorld({}), {}};
    bounds.Encapsulate(ToWorld(Size()));
    return bounds;
}

Bounds WorldNode::UprightBounds() const {
    const Bounds ground = GroundBounds();
    // Ground depth turns into height: a ground size of X 4 and Z 3 becomes a box 4 wide, 3 high
    // and 0 deep.
    return {ground.Center, {ground.Size.X, ground.Size.Z, 0}};
}

void Light2D::SetRadii(float inner, float outer) const {
    Set("innerRadius", inner * World::PixelsPerUnit);
    Set("outerRadius", outer * World::PixelsPerUnit);
}

} // namespace Trelk
