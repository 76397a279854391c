#pragma once

#include "platform/engine/Node.h"

namespace Trelk {

/// Any item inside the camera, seen as an object of the world: `WorldNode(node).Position()`.
/// An item with a size also serves as a box collider. Templates sort by depth with `z: y`.
class WorldNode : public Widget<WorldNode> {
public:
    using Widget::Widget;
    static bool Fits(const Node&) { return true; }

    /// The ground point under the item's transform origin: its x and y when it has no size, else its centre.
    Vector3 Position() const;
    void SetPosition(Vector3 position) const;

    /// The ground point under a point of the item's own coordinates, and back.
    Vector3 ToWorld(Vector2 local) const;
    Vector2 ToLocal(Vector3 point) const;

    /// The ground that the item's rectangle covers.
    Bounds GroundBounds() const;
    /// The same rectangle as a box that stands upright on its position, without depth.
    Bounds UprightBounds() const;
};

/// A glow: a `Light` of Halvora.World.
class Light2D : public Widget<Light2D> {
public:
    using Widget::Widget;
    static bool Fits(const Node& node) { return node.Has("outerRadius"); }

    void SetColor(Color colour) const { Set("color", colour); }
    void SetLit(bool lit) const { Set("lit", lit); }
    /// In world units: full strength up to the inner radius, and none from the outer one on.
    void SetRadii(float inner, float outer) const;
};

} // namespace Trelk
