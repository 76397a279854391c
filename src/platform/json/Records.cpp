/*
 * Holds the part of record reading and writing that needs no templates: the header passes in a
 * type-erased reader and the address of its target. Fields, items and map members are read through
 * `ReadAt`, which adds a step of the path to an exception on its way out, while the `ReadValue`
 * overloads each convert a single value.
 */
#include "platform/json/Records.h"

namespace Trelk::Detail {
namespace {

std::string WireName(std::span<const JsonName> names, std::string_view field) {
    // A listed wire name is used exactly as written; other fields go through `ToCamelCase`.
    const auto renamed = std::ranges::find(names, field, &JsonName::Field);
    return renamed == names.end() ? ToCamelCase(field) : std::string(renamed->Wire);
}

void ReadAt(const auto& place, const Json& json, Reader read, void* target) {
    try {
        read(json, target);
    } catch (const JsonException& error) {
        // Nested reads add their steps from the inside out, so a bad third item in `tags` gains
        // index 2 first and `tags` after it.
        throw error.Within(place);
    }
}

template <class T>
T Required(const std::optional<T>& value, std::string_view expected, const Json& found) {
    if (!value) {
        throw JsonException(fmt::format("Expected {} but found {}", expected, found));
    }
    return *value;
}

} // namespace

void ReadField(const Json& object, std::span<const JsonName> names, const char* field, Reader read, void* target) {
    const std::string key = WireName(names, field);
    if (const Json* member = object.FindIgnoreCase(key)) {
        ReadAt(key, *member, read, target);
    }
}

void ReadItem(const Json& array, size_t index, Reader read, void* target) {
    ReadAt(index, array.At(index), read, target);
}

void ReadMember(const Json::Member& member, Reader read, void* target) {
    ReadAt(member.Key, member.Value, read, target);
}

void WriteField(Json& object, std::span<const JsonName> names, const char* field, Json value) {
    // Appends without looking for an equal key, so the fields of a record need distinct wire
    // names.
    object.Members().push_back({WireName(names, field), std::move(value)});
}

int64_t ReadInteger(const Json& json, int64_t min, uint64_t max) {
    const int64_t value = json.AsInt64();
    // A plain comparison would convert a negative value to a huge unsigned one; `cmp_greater`
    // compares the true values. For `uint8_t`, 255 passes while 256 and -1 raise.
    if (value < min || std::cmp_greater(value, max)) {
        throw JsonException("The number is out of range");
    }
    return value;
}

int64_t ReadEnum(const Json& json, std::span<const Enumerator> all) {
    return Required(TryParseEnum(all, json.AsString(), Casing::Ignore), "a known name", json);
}

void ReadValue(const Json& json, bool& target) {
    target = json.AsBool();
}

void ReadValue(const Json& json, float& target) {
    target = json.AsFloat();
}

void ReadValue(const Json& json, double& target) {
    target = json.AsDouble();
}

void ReadValue(const Json& json, std::string& target) {
    target = json.AsString();
}

void ReadValue(const Json& json, BigInteger& target) {
    target = json.AsBigInteger();
}

void ReadValue(const Json& json, Decimal& target) {
    target = json.AsDecimal();
}

void ReadValue(const Json& json, DateTime& target) {
    target = Required(DateTime::TryParse(json.AsString()), "a date", json);
}

void ReadValue(const Json& json, TimeSpan& target) {
    target = Required(TimeSpan::TryParse(json.AsString()), "a length of time", json);
}

} // namespace Trelk::Detail
