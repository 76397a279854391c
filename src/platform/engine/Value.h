#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/numerics/Color.h"
#include "platform/numerics/Curve.h"
#include "platform/numerics/Vector.h"
#include "platform/reactive/OrderedMap.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <any>

namespace Trelk {

/// A template that does not fit the code that uses it. The message names the template and what is wrong.
class TemplateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// What passes between game code and a template: nothing, a flag, a number, a text, a colour, a vector, a node,
/// a template, or a list or record of these.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool flag) : _held(flag) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    Value(Number number) : _held(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Color colour);
    Value(Vector2 point);
    Value(Vector3 point);
    Value(const Sprite& sprite);
    Value(List list);
    Value(Record record);

    /// For the engine's own handles: nodes and templates.
    static Value Holding(std::any handle);

    bool IsNull() const { return !_held.has_value(); }

    /// The held value if it is exactly a `T`, else null.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&_held);
    }

    /// The value as a `T`; raises TemplateError when it is something else. Enumerations are read by name, a curve
    /// from a list of [time, value, inSlope, outSlope], and a described struct from a record with camelCase keys.
    template <class T>
    T As() const;

    [[noreturn]] static void Refuse(std::string_view expected);

private:
    template <class T>
    const T& Get(std::string_view expected) const {
        const T* held = TryGet<T>();
        return held ? *held : (Refuse(expected), *held);
    }

    template <class Enum>
    Enum AsEnum() const;
    const Value* Member(std::string_view name) const;

    std::any _held;
};

template <>
bool Value::As<bool>() const;
template <>
double Value::As<double>() const;
template <>
std::string Value::As<std::string>() const;
template <>
Color Value::As<Color>() const;
template <>
Vector2 Value::As<Vector2>() const;
template <>
Vector3 Value::As<Vector3>() const;
template <>
Sprite Value::As<Sprite>() const;
template <>
Curve Value::As<Curve>() const;

template <class Enum>
Enum Value::AsEnum() const {
    const auto* name = TryGet<std::string>();
    if (!name) {
        return static_cast<Enum>(static_cast<int>(As<double>()));
    }
    Enum result{};
    if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
        if (boost::describe::enum_from_string(name->c_str(), result)) {
            return result;
        }
    }
    Refuse("the name of an enumerator, not \"" + *name + "\"");
}

template <class T>
T Value::As() const {
    T result{};
    if constexpr (std::is_same_v<T, Value>) {
        result = *this;
    } else if constexpr (std::is_arithmetic_v<T>) {
        result = static_cast<T>(As<double>());
    } else if constexpr (std::is_enum_v<T>) {
        result = AsEnum<T>();
    } else if constexpr (requires { T::FromValue(*this); }) {
        result = T::FromValue(*this);
    } else if constexpr (requires { result.has_value(); }) {
        if (!IsNull()) {
            result = As<typename T::value_type>();
        }
    } else if constexpr (requires { result.push_back(result.front()); }) {
        for (const Value& element : Get<List>("a list")) {
            result.push_back(element.As<typename T::value_type>());
        }
    } else if constexpr (requires { result.Keys(); }) {
        using Key = typename decltype(result.Keys())::value_type;
        using Mapped = typename decltype(result.Values())::value_type;
        for (const auto& [key, element] : Get<Record>("a record")) {
            result.Add(Value(key).As<Key>(), element.template As<Mapped>());
        }
    } else {
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (const Value* given = Member(member.name)) {
                result.*member.pointer = given->As<std::decay_t<decltype(result.*member.pointer)>>();
            }
        });
    }
    return result;
}

} // namespace Trelk
