#pragma once

#include "platform/json/Json.h"
#include "platform/text/Enum.h"
#include "platform/time/DateTime.h"

#include <boost/describe.hpp>

#include <memory>

// Records: plain structs that declare their fields once and then travel as JSON.
//
//     struct MineDTO {
//         std::string Id;
//         std::optional<DateTime> StartedAt;
//     };
//     BOOST_DESCRIBE_STRUCT(MineDTO, (), (Id, StartedAt))
//
// A field is camelCase on the wire and is matched ignoring case. Unknown members are skipped. A missing member
// leaves the field's default, and so does null unless the field can hold it. Fields may be booleans, numbers,
// strings, `BigInteger`, `Decimal`, `DateTime`, `TimeSpan`, `Json`, described enumerations (by name), records,
// vectors, maps with string keys, `optional` and `shared_ptr` (both written as null when empty) and `Omittable`.
//
// A record whose wire names differ in more than case lists them:
//
//     static constexpr JsonName JsonNames[] = {{"Typename", "__typename"}};
//
// Any other type joins in by declaring `ReadJson(const Json&, T&)` and `Json WriteJson(const T&)` beside itself.
namespace Trelk {

/// An optional that is left out of its record when empty. `Omittable<std::optional<T>>` tells absent from null.
template <class T>
struct Omittable : std::optional<T> {
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
};

struct JsonName {
    std::string_view Field;
    std::string_view Wire;
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Reads over `target`. Raises `JsonException`, naming the path of the value that does not fit.
template <class T>
void ReadInto(const Json& json, T& target);

template <class T>
Json ToJson(const T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadInto(json, value);
    return value;
}

template <class T>
T ParseJson(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

/// Reading is type-erased so that a field costs a call, and its type's code is made only once.
using Reader = void (*)(const Json&, void*);

template <class T>
void ReadErased(const Json& json, void* target) {
    ReadInto(json, *static_cast<T*>(target));
}

void ReadField(const Json& object, std::span<const JsonName> names, const char* field, Reader read, void* target);
void ReadItem(const Json& array, size_t index, Reader read, void* target);
void ReadMember(const Json::Member& member, Reader read, void* target);
void WriteField(Json& object, std::span<const JsonName> names, const char* field, Json value);
int64_t ReadInteger(const Json& json, int64_t min, uint64_t max);
int64_t ReadEnum(const Json& json, std::span<const Enumerator> all);

void ReadValue(const Json& json, bool& target);
void ReadValue(const Json& json, float& target);
void ReadValue(const Json& json, double& target);
void ReadValue(const Json& json, std::string& target);
void ReadValue(const Json& json, BigInteger& target);
void ReadValue(const Json& json, Decimal& target);
void ReadValue(const Json& json, DateTime& target);
void ReadValue(const Json& json, TimeSpan& target);

template <class T>
constexpr std::span<const JsonName> NamesOf() {
    if constexpr (requires { T::JsonNames; }) {
        return T::JsonNames;
    } else {
        return {};
    }
}

template <class T, template <class...> class List, class... Field>
void ReadRecord(const Json& json, [[maybe_unused]] T& record, List<Field...>) {
    json.Members();
    (ReadField(json, NamesOf<T>(), Field::name, &ReadErased<std::remove_reference_t<decltype(record.*Field::pointer)>>,
               &(record.*Field::pointer)),
     ...);
}

template <class T>
void WriteUnlessOmitted(Json& object, std::span<const JsonName> names, const char* field, const T& value) {
    if constexpr (IsA<T, Omittable>) {
        if (!value) {
            return;
        }
    }
    WriteField(object, names, field, ToJson(value));
}

template <class T, template <class...> class List, class... Field>
Json WriteRecord([[maybe_unused]] const T& record, List<Field...>) {
    Json object = Json::Object();
    (WriteUnlessOmitted(object, NamesOf<T>(), Field::name, record.*Field::pointer), ...);
    return object;
}

template <class T>
void ReadPresent(const Json& json, T& target) {
    if constexpr (requires { ReadValue(json, target); }) {
        ReadValue(json, target);
    } else if constexpr (std::integral<T>) {
        target = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (DescribedEnum<T>) {
        target = static_cast<T>(ReadEnum(json, Enumerators<T>()));
    } else if constexpr (Record<T>) {
        ReadRecord(json, target, FieldsOf<T>());
    } else if constexpr (requires { typename T::mapped_type; }) {
        target = {};
        for (const auto& member : json.Members()) {
            ReadMember(member, &ReadErased<typename T::mapped_type>, &target[member.Key]);
        }
    } else {
        static_assert(IsA<T, std::vector>, "Describe this type with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_ENUM");
        target.clear();
        for (size_t index = 0; index < json.Items().size(); ++index) {
            typename T::value_type item{};
            ReadItem(json, index, &ReadErased<typename T::value_type>, &item);
            target.push_back(std::move(item));
        }
    }
}

} // namespace Detail

template <class T>
void ReadInto(const Json& json, T& target) {
    if constexpr (std::same_as<T, Json>) {
        target = json;
    } else if constexpr (requires { ReadJson(json, target); }) {
        ReadJson(json, target);
    } else if constexpr (Detail::IsA<T, Omittable>) {
        using Value = typename T::value_type;
        target.reset();
        if (!json.IsNull() || Detail::IsA<Value, std::optional> || std::same_as<Value, Json>) {
            ReadInto(json, target.emplace());
        }
    } else if constexpr (Detail::IsA<T, std::optional>) {
        target.reset();
        if (!json.IsNull()) {
            ReadInto(json, target.emplace());
        }
    } else if constexpr (Detail::IsA<T, std::shared_ptr>) {
        using Value = std::remove_const_t<typename T::element_type>;
        target = json.IsNull() ? nullptr : std::make_shared<Value>(FromJson<Value>(json));
    } else if (!json.IsNull()) {
        Detail::ReadPresent(json, target);
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (DescribedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::convertible_to<const T&, Json>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
        return value.ToString();
    } else if constexpr (Detail::IsA<T, std::optional> || Detail::IsA<T, Omittable> ||
                         Detail::IsA<T, std::shared_ptr>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Record<T>) {
        return Detail::WriteRecord(value, Detail::FieldsOf<T>());
    } else if constexpr (requires { typename T::mapped_type; }) {
        // The keys of a map are distinct, so no member needs to be looked for.
        Json object = Json::Object();
        object.Members().reserve(value.size());
        for (const auto& [key, item] : value) {
            object.Members().push_back({std::string(key), ToJson(item)});
        }
        return object;
    } else {
        Json array = Json::Array();
        for (const auto& item : value) {
            array.Add(ToJson(item));
        }
        return array;
    }
}

} // namespace Trelk
