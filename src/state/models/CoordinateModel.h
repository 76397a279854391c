/*
 * Holds a point as two integers that is built from numbers, a record or a vector; two points are
 * equal when both numbers match.
 */
#pragma once

#include "platform/numerics/Vector.h"
#include "platform/text/Printable.h"
#include "state/dtos/CoordinateDTO.h"

namespace Trelk::Core::inline Models {

/// A point of the global world map.
class CoordinateModel {
public:
    CoordinateModel(int x, int y) : X(x), Y(y) {}
    explicit CoordinateModel(const CoordinateDTO& record) : CoordinateModel(record.X, record.Y) {}
    explicit CoordinateModel(Vector2Int point) : CoordinateModel(point.X, point.Y) {}

    Vector2Int ToVector2Int() const { return {X, Y}; }
    // X 3 and Y -4 give "(3, -4)".
    std::string ToString() const { return fmt::format("({}, {})", X, Y); }
    bool operator==(const CoordinateModel&) const = default;

    int X;
    int Y;
};

} // namespace Trelk::Core::inline Models
