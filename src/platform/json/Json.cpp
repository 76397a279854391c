/*
 * Holds a JSON value as a variant and converts it only when it is read. Numbers stay as the text
 * of their digits, so writing them back loses nothing, and each reader parses that text into its
 * own type. Readers raise an exception for a wrong kind, while the lookups that return a pointer
 * or a shared null let callers probe without one. Objects are lists searched from the front, which
 * keeps their order and makes the first of repeated keys the one found.
 */
#include "platform/json/Json.h"

#include <charconv>
#include <unordered_map>

namespace Trelk {
namespace {

// Indexed by the kind, so the order must follow Json::Kind, which in turn follows the alternatives
// of the variant.
constexpr std::string_view KindNames[] = {"null", "a boolean", "a number", "a string", "an array", "an object"};

/// Reading digits takes quadratic time, and no amount comes near this many.
constexpr size_t MaxIntegerDigits = 1000;

/// From this many members on, comparing two objects indexes one of them rather than searching it for each key.
constexpr size_t LargeObject = 32;

// Marked as not returning, so that functions with a result may end in this call.
[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
    throw JsonException(fmt::format("Expected {} but found {}", expected, KindNames[static_cast<int>(found.Type())]));
}

template <class T>
const T& Expect(const T* content, std::string_view expected, const Json& found) {
    if (!content) {
        ThrowExpected(expected, found);
    }
    return *content;
}

// A string passes without a look at its content; whether it holds a number is settled by the parse
// that follows.
const std::string& DigitsOf(const Json& json) {
    if (!json.IsNumber() && !json.IsString()) {
        ThrowExpected("a number", json);
    }
    return json.AsString();
}

template <class T>
std::optional<T> TryRead(const std::string& digits) {
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: reading "12.0" as an integer stops at the point and gives
    // nothing.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

template <std::integral T>
T ReadInteger(const Json& json) {
    if (const auto value = TryRead<T>(DigitsOf(json))) {
        return *value;
    }
    // The slower way handles whole numbers in other spellings: "1.5e3" becomes 1500 and is read
    // again. A number too large for the type fails here a second time.
    if (const auto value = TryRead<T>(json.AsBigInteger().ToString())) {
        return *value;
    }
    throw JsonException("The number is out of range");
}

bool SameNumber(const std::string& a, const std::string& b) {
    // Different spellings such as 1 and 1.0 must agree both as decimals and as doubles. When
    // neither text fits a decimal, both parses give nothing and the doubles decide.
    return a == b || (Decimal::TryParse(a) == Decimal::TryParse(b) && TryRead<double>(a) == TryRead<double>(b));
}

bool SameLetters(std::string_view a, std::string_view b) {
    // Only ASCII letters are folded; other bytes must match exactly.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter + 'a' - 'A' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Writes JSON text, compact or indented.
class Writer {
public:
    explicit Writer(bool indented) : _indented(indented) {}

    // Moves the text out, hence callable only on a temporary: one writer serves one value.
    std::string Write(const Json& json) && {
        WriteValue(json);
        return std::move(_text);
    }

private:
    void WriteValue(const Json& json) {
        switch (json.Type()) {
        case Json::Kind::Null:
            _text += "null";
            break;
        case Json::Kind::Bool:
            _text += json.AsBool() ? "true" : "false";
            break;
        case Json::Kind::Number:
            // The digits go out as they were stored, so 1.50 stays 1.50.
            _text += json.AsString();
            break;
        case Json::Kind::String:
            WriteString(json.AsString());
            break;
        case Json::Kind::Array:
            WriteList('[', json.Items(), ']');
            break;
        case Json::Kind::Object:
            WriteList('{', json.Members(), '}');
            break;
        }
    }

    // This overload lets WriteList treat members and array items alike.
    void WriteValue(const Json::Member& member) {
        WriteString(member.Key);
        _text += _indented ? ": " : ":";
        WriteValue(member.Value);
    }

    void WriteList(char open, const auto& entries, char close) {
        _text += open;
        ++_depth;
        for (const auto& entry : entries) {
            // The first entry is known by its address, so entries must be a reference into
            // contiguous storage.
            _text += &entry == entries.data() ? "" : ",";
            BreakLine();
            WriteValue(entry);
        }
        // The depth drops before the break, so that the closing bracket lines up with the line
        // that opened it. An empty list gets no break and stays "[]".
        --_depth;
        if (!entries.empty()) {
            BreakLine();
        }
        _text += close;
    }

    void WriteString(std::string_view text) {
        // The two strings run in parallel: a line feed is at index 4 here, and index 4 below is
        // the letter n.
        constexpr std::string_view special = "\"\\\b\f\n\r\t";
        constexpr std::string_view escapes = "\"\\bfnrt";
        _text += '"';
        for (const char character : text) {
            // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and
            // would be escaped as control characters.
            if (static_cast<unsigned char>(character) >= ' ' && character != '"' && character != '\\') {
                _text += character;
            } else if (const size_t index = special.find(character); index != std::string_view::npos) {
                _text += {'\\', escapes[index]};
            } else {
                _text += fmt::format("\\u{:04x}", static_cast<int>(character));
            }
        }
        _text += '"';
    }

    void BreakLine() {
        if (_indented) {
            _text.append(1, '\n').append(2 * _depth, ' ');
        }
    }

    bool _indented;
    size_t _depth = 0;
    std::string _text;
};

} // namespace

JsonException::JsonException(std::string reason, std::string path)
    : runtime_error(path.empty() ? reason : fmt::format("{} at {}", reason, path.substr(path.starts_with('.')))),
      _reason(std::move(reason)),
      _path(std::move(path)) {}

JsonException JsonException::Within(std::string_view key) const {
    // Paths grow at the front as the failure passes outwards: ".count" becomes "[2].count" within
    // item 2, then ".data[2].count" within the member "data".
    return JsonException(_reason, fmt::format(".{}{}", key, _path));
}

JsonException JsonException::Within(size_t index) const {
    return JsonException(_reason, fmt::format("[{}]{}", index, _path));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Digits number) : _value(std::move(number)) {}
// A separate overload from double, so that 0.1f is written as 0.1 and not with the extra digits it
// has as a double.
Json::Json(float value) : Json(std::isfinite(value) ? Json(Digits{fmt::to_string(value)}) : Json()) {}
Json::Json(double value) : Json(std::isfinite(value) ? Json(Digits{fmt::to_string(value)}) : Json()) {}
Json::Json(const BigInteger& value) : Json(Digits{value.ToString()}) {}
Json::Json(const Decimal& value) : Json(Digits{value.ToString()}) {}
// Without this, a literal would convert equally well to a string and to a string view, and the
// call would be ambiguous.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is a complete value before the old content goes, so a value can be replaced by a
// copy of one of its own parts.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json Json::Array(ItemList items) {
    Json json;
    json._value = std::move(items);
    return json;
}

Json Json::Object() {
    return Object({});
}

// Repeated keys are kept as given.
Json Json::Object(MemberList members) {
    Json json;
    json._value = std::move(members);
    return json;
}

bool Json::AsBool() const {
    return Expect(std::get_if<bool>(&_value), "a boolean", *this);
}

int Json::AsInt() const {
    return ReadInteger<int>(*this);
}

int64_t Json::AsInt64() const {
    return ReadInteger<int64_t>(*this);
}

float Json::AsFloat() const {
    const auto value = TryRead<float>(DigitsOf(*this));
    // A value too small for a float goes through double and is rounded: 1e-50 becomes 0. Text that
    // is no number raises the exception in AsDouble.
    return value ? *value : static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (const auto value = TryRead<double>(DigitsOf(*this))) {
        return *value;
    }
    ThrowExpected("a number in range", *this);
}

// Tries plain digits first, then a decimal for forms such as 12.0, and last a double for numbers
// that a decimal cannot hold, with only a double's precision. A decimal with a fraction, such as
// 1.5, skips the last step and is refused.
BigInteger Json::AsBigInteger() const {
    const std::string& digits = DigitsOf(*this);
    if (const auto value = digits.size() <= MaxIntegerDigits ? BigInteger::TryParse(digits) : std::nullopt) {
        return *value;
    }
    const auto exact = Decimal::TryParse(digits);
    if (exact && *exact == exact->Truncate()) {
        return exact->ToBigInteger();
    }
    // Parsing a double also accepts the word "inf" in a string, which has no whole value.
    if (!exact && std::isfinite(AsDouble())) {
        return BigInteger::FromDouble(AsDouble());
    }
    throw JsonException("Expected a whole number");
}

Decimal Json::AsDecimal() const {
    if (const auto value = Decimal::TryParse(DigitsOf(*this))) {
        return *value;
    }
    ThrowExpected("a decimal number in range", *this);
}

// The reference points into this value and lasts only until it is changed or destroyed.
const std::string& Json::AsString() const {
    const auto* number = std::get_if<Digits>(&_value);
    return number ? number->Text : Expect(std::get_if<std::string>(&_value), "a string", *this);
}

const Json::ItemList& Json::Items() const {
    return Expect(std::get_if<ItemList>(&_value), "an array", *this);
}

Json::ItemList& Json::Items() {
    // Casting const away is allowed because this overload runs only on a value that is not const.
    return const_cast<ItemList&>(std::as_const(*this).Items());
}

const Json::MemberList& Json::Members() const {
    return Expect(std::get_if<MemberList>(&_value), "an object", *this);
}

Json::MemberList& Json::Members() {
    return const_cast<MemberList&>(std::as_const(*this).Members());
}

size_t Json::Size() const {
    return IsArray() ? Items().size() : (IsObject() ? Members().size() : 0);
}

// The pointer leads into the member list, so adding or removing members can leave it dangling.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(Members(), key, &Member::Key);
    return found == Members().end() ? nullptr : &found->Value;
}

const Json* Json::FindIgnoreCase(std::string_view key) const {
    // An exact match wins even if another spelling comes earlier: with members "ID" and "id",
    // looking for "id" finds the second.
    if (const Json* exact = Find(key); exact || !IsObject()) {
        return exact;
    }
    const auto found =
        std::ranges::find_if(Members(), [&](const Member& member) { return SameLetters(member.Key, key); });
    return found == Members().end() ? nullptr : &found->Value;
}

const Json& Json::Get(std::string_view key) const {
    // One null shared by all misses, so the returned reference stays valid and lookups can be
    // chained.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

// Another kind of value also reports a missing member, whereas the overload for an index reports
// the wrong kind.
const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) {
        return *member;
    }
    throw JsonException(fmt::format("Missing member \"{}\"", key));
}

const Json& Json::At(size_t index) const {
    // A negative index given to the bracket operator arrives as a huge number and fails this
    // check.
    if (index >= Items().size()) {
        throw JsonException(fmt::format("Missing item {}", index));
    }
    return Items()[index];
}

Json& Json::operator[](std::string_view key) {
    if (const Json* member = Find(key)) {
        return const_cast<Json&>(*member);
    }
    if (IsNull()) {
        *this = Object();
    }
    // A new member starts as null, which lets a second pair of brackets turn it into an object.
    // Kinds other than null and object raise the exception here. Growing the list can move the
    // members, so references from earlier calls may no longer hold.
    Members().push_back({std::string(key), nullptr});
    return Members().back().Value;
}

void Json::Add(Json item) {
    if (IsNull()) {
        *this = Array();
    }
    Items().push_back(std::move(item));
}

bool Json::Remove(std::string_view key) {
    // Takes out every member with the key, and answers false when there was none or this is no
    // object.
    return IsObject() && std::erase_if(Members(), [&](const Member& member) { return member.Key == key; }) > 0;
}

std::string Json::ToString() const {
    return Writer(false).Write(*this);
}

std::string Json::ToIndentedString() const {
    return Writer(true).Write(*this);
}

bool Json::operator==(const Json& other) const {
    // The kind counts, so the number 1 differs from the string "1". With equal sizes and no
    // repeated keys, checking the members in one direction is enough.
    if (Type() != other.Type() || Size() != other.Size()) {
        return false;
    }
    switch (Type()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return AsBool() == other.AsBool();
    case Kind::Number:
        return SameNumber(AsString(), other.AsString());
    case Kind::String:
        return AsString() == other.AsString();
    case Kind::Array:
        // Items are compared in order, each through this same operator.
        return Items() == other.Items();
    case Kind::Object:
        break;
    }
    if (Size() < LargeObject) {
        return std::ranges::all_of(Members(), [&](const Member& member) {
            const Json* twin = other.Find(member.Key);
            return twin && *twin == member.Value;
        });
    }
    // Of repeated keys, `Find` sees the first.
    std::unordered_map<std::string_view, const Json*> twins;
    for (const auto& member : other.Members()) {
        // An existing entry is left alone, so both ways of comparing pick the same twin. The keys
        // are views into the other object, which outlives the index.
        twins.emplace(member.Key, &member.Value);
    }
    return std::ranges::all_of(Members(), [&](const Member& member) {
        const auto twin = twins.find(member.Key);
        return twin != twins.end() && *twin->second == member.Value;
    });
}

} // namespace Trelk
