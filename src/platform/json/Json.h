#pragma once

#include "platform/numerics/Decimal.h"

#include <initializer_list>
#include <stdexcept>
#include <variant>

namespace Trelk {

/// Text that is not JSON, or a value that is not of the expected kind.
class JsonException : public std::runtime_error {
public:
    explicit JsonException(std::string reason, std::string path = {});

    /// The same failure as seen from the array or object that holds the value.
    JsonException Within(std::string_view key) const;
    JsonException Within(size_t index) const;

private:
    std::string _reason;
    std::string _path;
};

/// A JSON value. Objects keep the order of their members, and numbers their exact digits.
///
///     Json variables = Json::Object({{"id", id}, {"amounts", Json::Array({1, 2})}});
///     variables["input"]["symbol"] = "MUD";
///     reply.Get("data").Get("count").AsInt();
class Json {
public:
    struct Member;
    using ItemList = std::vector<Json>;
    using MemberList = std::vector<Member>;
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json() {
        _value = value;
    }
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : Json(Digits{std::to_string(value)}) {}
    /// NaN and infinity become null.
    Json(float value);
    Json(double value);
    Json(const BigInteger& value);
    Json(const Decimal& value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(ItemList items = {});
    static Json Object();
    static Json Object(MemberList members);

    /// Raises `JsonException`. Of two members with one key the last holds.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    Kind Type() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return Type() == Kind::Null; }
    bool IsBool() const { return Type() == Kind::Bool; }
    bool IsNumber() const { return Type() == Kind::Number; }
    bool IsString() const { return Type() == Kind::String; }
    bool IsArray() const { return Type() == Kind::Array; }
    bool IsObject() const { return Type() == Kind::Object; }

    /// These raise `JsonException` for another kind or a number out of range. A number may come as a string,
    /// and a whole number may have a fraction of zeros or an exponent.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    BigInteger AsBigInteger() const;
    Decimal AsDecimal() const;
    /// A string, or the digits of a number.
    const std::string& AsString() const;
    const ItemList& Items() const;
    ItemList& Items();
    const MemberList& Members() const;
    MemberList& Members();

    /// How many items or members; 0 for any other kind.
    size_t Size() const;

    /// The member with exactly that key; a null pointer when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// As `Find`, falling back on a key that differs only in case.
    const Json* FindIgnoreCase(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member, or null: safe to chain.
    const Json& Get(std::string_view key) const;
    /// The member or item; raises `JsonException` when there is none.
    const Json& At(std::string_view key) const;
    const Json& At(size_t index) const;

    const Json& operator[](std::string_view key) const { return Get(key); }
    /// Adds the member when it is missing; null first becomes an object.
    Json& operator[](std::string_view key);
    const Json& operator[](std::integral auto index) const { return At(static_cast<size_t>(index)); }
    Json& operator[](std::integral auto index) { return const_cast<Json&>(At(static_cast<size_t>(index))); }
    /// Appends an item; null first becomes an array.
    void Add(Json item);
    bool Remove(std::string_view key);

    /// Compact.
    std::string ToString() const;
    /// One member or item a line, indented by two spaces.
    std::string ToIndentedString() const;

    /// Numbers compare by value, and objects whatever the order of their members.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    struct Digits {
        std::string Text;
    };

    explicit Json(Digits number);

    std::variant<std::monostate, bool, Digits, std::string, ItemList, MemberList> _value;
};

struct Json::Member {
    std::string Key;
    Json Value;
};

} // namespace Trelk
