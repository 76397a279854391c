#include "platform/wallet/Abi.h"

#include "platform/crypto/Address.h"
#include "platform/crypto/Hashing.h"
#include "platform/json/Json.h"
#include "platform/text/Strings.h"

namespace Trelk::Wallets {
namespace {

using Crypto::ByteView;
using Types = std::vector<std::string>;

constexpr std::size_t WordSize = 32;
constexpr std::size_t SelectorSize = 4;

template <class T>
const T& Expect(const AbiValue& value, const std::string& type) {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    throw std::invalid_argument("The value is no " + type);
}

/// The first number that a one-word type cannot hold.
BigInteger Limit(const std::string& type) {
    if (type == "bool") {
        return 2;
    }
    if (type == "address") {
        return BigInteger::Pow(2, 160);
    }
    const auto bits = type.starts_with("uint") ? BigInteger::TryParse(type.substr(4)) : std::nullopt;
    if (!bits || *bits < 8 || *bits > 256) {
        throw std::invalid_argument("Unsupported ABI type " + type);
    }
    return BigInteger::Pow(2, static_cast<unsigned>(bits->ToInt()));
}

BigInteger Checked(const std::string& type, BigInteger number) {
    if (number.Sign() < 0 || number >= Limit(type)) {
        throw std::invalid_argument(fmt::format("{} does not fit {}", number, type));
    }
    return number;
}

BigInteger ToWord(const std::string& type, const AbiValue& value) {
    if (type == "address") {
        return BigInteger::FromBytes(Crypto::Address::Parse(Expect<std::string>(value, type)).Value);
    }
    return type == "bool" ? BigInteger(Expect<bool>(value, type) ? 1 : 0)
                          : Checked(type, Expect<BigInteger>(value, type));
}

AbiValue FromWord(const std::string& type, ByteView word) {
    const BigInteger number = Checked(type, BigInteger::FromBytes(word));
    if (type == "address") {
        return Crypto::Address::FromTail(word).ToString();
    }
    return type == "bool" ? AbiValue(!number.IsZero()) : AbiValue(number);
}

Bytes Encode(const Types& types, const AbiValues& values) {
    if (types.size() != values.size()) {
        throw std::invalid_argument(fmt::format("Expected {} values, not {}", types.size(), values.size()));
    }
    Bytes head;
    Bytes tail;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] != "string") {
            Crypto::Append(head, ToWord(types[i], values[i]).ToBytes(WordSize));
            continue;
        }
        const auto& text = Expect<std::string>(values[i], types[i]);
        Crypto::Append(head, BigInteger(types.size() * WordSize + tail.size()).ToBytes(WordSize));
        Crypto::Append(tail, BigInteger(text.size()).ToBytes(WordSize));
        Crypto::Append(tail, AsBytes(text));
        tail.resize((tail.size() + WordSize - 1) / WordSize * WordSize);
    }
    Crypto::Append(head, tail);
    return head;
}

ByteView Slice(ByteView data, const BigInteger& offset, const BigInteger& size) {
    if (offset + size > data.size()) {
        throw std::invalid_argument("The ABI data is too short");
    }
    return data.subspan(static_cast<std::size_t>(offset.ToInt64()), static_cast<std::size_t>(size.ToInt64()));
}

std::string StringAt(ByteView data, const BigInteger& offset) {
    const BigInteger length = BigInteger::FromBytes(Slice(data, offset, WordSize));
    return std::string(AsText(Slice(data, offset + WordSize, length)));
}

AbiValues Decode(const Types& types, ByteView data) {
    AbiValues values;
    for (const std::string& type : types) {
        const ByteView word = Slice(data, values.size() * WordSize, WordSize);
        values.push_back(type == "string" ? StringAt(data, BigInteger::FromBytes(word)) : FromWord(type, word));
    }
    return values;
}

Bytes Selector(const AbiFunction& function) {
    const auto hash = Crypto::Keccak256(AsBytes(fmt::format("{}({})", function.Name, Join(function.Inputs, ","))));
    return {hash.begin(), hash.begin() + SelectorSize};
}

Types TypesOf(const Json& parameters) {
    Types types;
    for (std::size_t i = 0; i < parameters.Size(); ++i) {
        types.push_back(parameters.At(i).At("type").AsString());
    }
    return types;
}

} // namespace

std::vector<AbiFunction> AbiFunction::ParseAll(std::string_view json) {
    const Json entries = Json::Parse(json);
    std::vector<AbiFunction> functions;
    for (const Json& entry : entries.Items()) {
        if (entry.Get("type") == "function") {
            functions.push_back(
                {entry.At("name").AsString(), TypesOf(entry.Get("inputs")), TypesOf(entry.Get("outputs"))});
        }
    }
    return functions;
}

Bytes AbiFunction::EncodeCall(const AbiValues& arguments) const {
    Bytes data = Selector(*this);
    Crypto::Append(data, Encode(Inputs, arguments));
    return data;
}

std::optional<AbiValues> AbiFunction::DecodeCall(ByteView data) const {
    if (data.size() < SelectorSize || !std::ranges::equal(data.first(SelectorSize), Selector(*this))) {
        return std::nullopt;
    }
    return Decode(Inputs, data.subspan(SelectorSize));
}

Bytes AbiFunction::EncodeResult(const AbiValues& results) const {
    return Encode(Outputs, results);
}

AbiValues AbiFunction::DecodeResult(ByteView data) const {
    return Decode(Outputs, data);
}

} // namespace Trelk::Wallets
