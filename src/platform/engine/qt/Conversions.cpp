/*
 * Carries values between the engine's Value and Qt's QVariant, going into lists and maps by
 * recursion. ToVariant tries the types a Value may hold in turn; FromVariant unwraps script values
 * and objects first, then chooses by type id. A round trip may change the type: an int comes back
 * as a double and a URL as text.
 */
#include "platform/engine/qt/Conversions.h"

#include "platform/engine/qt/Assembly.h"
#include "platform/engine/qt/Script.h"

#include <QColor>
#include <QJSValue>
#include <QQmlListReference>
#include <QVector2D>
#include <QVector3D>

namespace Trelk {
namespace {

Value FromObject(QObject* object) {
    if (auto* component = qobject_cast<QQmlComponent*>(object)) {
        return Value::Holding(std::make_shared<InlineTemplate>(component));
    }
    const auto* script = qobject_cast<Script*>(object);
    // A script stands for the item that hosts it. Null, or an object that is no item, gives a Node
    // of a null item.
    return Node::Of(script ? script->Host() : qobject_cast<QQuickItem*>(object));
}

Value FromObjects(const QQmlListReference& objects) {
    Value::List list;
    for (qsizetype index = 0; index < objects.count(); ++index) {
        list.push_back(FromObject(objects.at(index)));
    }
    return list;
}

Value FromList(const QVariantList& variants) {
    Value::List list;
    std::ranges::transform(variants, std::back_inserter(list), FromVariant);
    return list;
}

Value FromMap(const QVariantMap& variants) {
    // QVariantMap is sorted by key, so {b: 1, a: 2} gives a record with a before b.
    Value::Record record;
    for (const auto& [key, variant] : variants.asKeyValueRange()) {
        record.emplace_back(key.toStdString(), FromVariant(variant));
    }
    return record;
}

} // namespace

QVariant ToVariant(const Value& value) {
    if (const auto* flag = value.TryGet<bool>()) {
        return *flag;
    }
    if (const auto* number = value.TryGet<double>()) {
        return *number;
    }
    if (const auto* text = value.TryGet<std::string>()) {
        return ToQt(*text);
    }
    if (const auto* colour = value.TryGet<Color>()) {
        return QColor::fromRgbF(colour->R, colour->G, colour->B, colour->A);
    }
    if (const auto* point = value.TryGet<Vector2>()) {
        return ToQt(*point);
    }
    if (const auto* point = value.TryGet<Vector3>()) {
        return QVector3D(point->X, point->Y, point->Z);
    }
    // An empty node fails this test and the ones below, and ends as null.
    if (const auto* node = value.TryGet<Node>(); node && *node) {
        return QVariant::fromValue(&node->Item());
    }
    if (const auto* list = value.TryGet<Value::List>()) {
        QVariantList variants;
        std::ranges::transform(*list, std::back_inserter(variants), ToVariant);
        return variants;
    }
    if (const auto* record = value.TryGet<Value::Record>()) {
        QVariantMap variants;
        for (const auto& [key, member] : *record) {
            // When a key occurs twice in the record, the later member replaces the earlier.
            variants.insert(ToQt(key), ToVariant(member));
        }
        return variants;
    }
    // QML reads this as null; an invalid QVariant would be undefined.
    return QVariant::fromValue(nullptr);
}

Value FromVariant(const QVariant& variant) {
    const QMetaType type = variant.metaType();
    if (type == QMetaType::fromType<QJSValue>()) {
        return FromVariant(variant.value<QJSValue>().toVariant());
    }
    if (type == QMetaType::fromType<QQmlListReference>()) {
        return FromObjects(variant.value<QQmlListReference>());
    }
    // Item and script pointers have ids given out at run time, which cannot be cases below, so the
    // flag is tested instead.
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        return FromObject(variant.value<QObject*>());
    }
    switch (type.id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return variant.toBool();
    case QMetaType::QString:
    case QMetaType::QUrl:
        return variant.toString().toStdString();
    case QMetaType::QColor: {
        const auto colour = variant.value<QColor>();
        return Color{colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
    }
    case QMetaType::QPointF:
        return FromQt(variant.toPointF());
    case QMetaType::QSizeF:
        return FromQt({variant.toSizeF().width(), variant.toSizeF().height()});
    case QMetaType::QVector2D:
        return FromQt(variant.value<QVector2D>().toPointF());
    case QMetaType::QVector3D: {
        const auto point = variant.value<QVector3D>();
        return Vector3{point.x(), point.y(), point.z()};
    }
    case QMetaType::QVariantMap:
        return FromMap(variant.toMap());
    default:
        // Lists arrive here, as does a QStringList, which converts to one. The rest is read as a
        // number: an int 7 becomes 7.0, whole numbers beyond 2^53 may be rounded, and a type with
        // no numeric form gives 0.
        return variant.canConvert<QVariantList>() ? FromList(variant.toList()) : Value(variant.toDouble());
    }
}

} // namespace Trelk
