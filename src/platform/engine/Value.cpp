/*
 * Keeps a value in a std::any and reads it back by its exact stored type. The As specialisations
 * here cover the basic types, and the general As in the header builds lists, enumerations and
 * structs on top of them. A type that does not match ends in Refuse, which throws.
 */
#include "platform/engine/Value.h"

#include "platform/text/Strings.h"

#include <fmt/format.h>

namespace Trelk {

// Without this overload a string literal would become a flag, because a pointer converts to bool
// before any class conversion is considered.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _held(std::move(text)) {}
Value::Value(Color colour) : _held(colour) {}
Value::Value(Vector2 point) : _held(point) {}
Value::Value(Vector3 point) : _held(point) {}
Value::Value(const Sprite& sprite) : _held(sprite.Source()) {}
Value::Value(List list) : _held(std::move(list)) {}
Value::Value(Record record) : _held(std::move(record)) {}

Value Value::Holding(std::any handle) {
    Value value;
    value._held = std::move(handle);
    return value;
}

void Value::Refuse(std::string_view expected) {
    throw TemplateError(fmt::format("expected {}", expected));
}

const Value* Value::Member(std::string_view name) const {
    for (const auto& [key, value] : Get<Record>("a record")) {
        // Ignoring case lets the key "inSlope" fill a member called InSlope. The first matching
        // key wins, and null tells As to leave the member at its default.
        if (EqualsIgnoreCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

template <>
bool Value::As<bool>() const {
    return Get<bool>("true or false");
}

template <>
double Value::As<double>() const {
    // Numbers of every type are stored as double, so As<int> and the like read through here and
    // cast the result.
    return Get<double>("a number");
}

template <>
std::string Value::As<std::string>() const {
    return Get<std::string>("a text");
}

template <>
Color Value::As<Color>() const {
    const auto* hex = TryGet<std::string>();
    return hex ? Color::FromHex(*hex) : Get<Color>("a colour");
}

template <>
Vector2 Value::As<Vector2>() const {
    return Get<Vector2>("a point");
}

template <>
Vector3 Value::As<Vector3>() const {
    return Get<Vector3>("a vector3d");
}

template <>
Sprite Value::As<Sprite>() const {
    return IsNull() ? Sprite() : Sprite(As<std::string>());
}

template <>
Curve Value::As<Curve>() const {
    std::vector<Keyframe> keys;
    for (auto key : As<std::vector<std::vector<float>>>()) {
        // Pads a short key with zeros and cuts a long one: [0.5, 1] becomes time 0.5, value 1 and
        // both slopes 0.
        key.resize(4);
        keys.push_back({key[0], key[1], key[2], key[3]});
    }
    return Curve(std::move(keys));
}

} // namespace Trelk
