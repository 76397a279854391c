/*
 * Converts text, points and values between Qt's types and the engine's; engine text is UTF-8.
 */
#pragma once

#include "platform/engine/Value.h"

#include <QPointF>
#include <QString>
#include <QVariant>

namespace Trelk {

inline QString ToQt(std::string_view text) {
    // A string_view need not end in a null, so its length goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QPointF ToQt(Vector2 point) {
    return {point.X, point.Y};
}

inline Vector2 FromQt(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

QVariant ToVariant(const Value& value);
Value FromVariant(const QVariant& variant);

} // namespace Trelk
