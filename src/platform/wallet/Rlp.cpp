/*
 * Writes and reads a flat list of byte strings, each behind a tag that carries its length.
 * Encoding joins the tagged items and then tags the whole. Decoding cuts views off the front of
 * the input, copies the items out, and encodes them again to prove that the input had the one
 * accepted form.
 */
#include "platform/wallet/Rlp.h"

#include "platform/numerics/BigInteger.h"

namespace Trelk::Wallets::Rlp {
namespace {

using Crypto::ByteView;

constexpr std::uint8_t StringTag = 0x80;
constexpr std::uint8_t ListTag = 0xc0;
/// A length up to this fits in the tag; a longer one follows it.
constexpr std::size_t LongestShortForm = 55;

// Three bytes as a string get the tag 0x83. Sixty bytes are too long for the short form: the
// length 0x3c takes one byte, so the tag is 0x80 + 55 + 1 = 0xb8, followed by 0x3c and the
// content.
void AppendTagged(Bytes& output, std::uint8_t tag, ByteView content) {
    if (content.size() <= LongestShortForm) {
        output.push_back(static_cast<std::uint8_t>(tag + content.size()));
    } else {
        const Bytes length = BigInteger(content.size()).ToBytes();
        output.push_back(static_cast<std::uint8_t>(tag + LongestShortForm + length.size()));
        Crypto::Append(output, length);
    }
    Crypto::Append(output, content);
}

[[noreturn]] void ThrowMalformed() {
    throw std::invalid_argument("Malformed RLP");
}

ByteView Take(ByteView& input, const BigInteger& count) {
    // Compares as big integers before narrowing, so an enormous length in the input cannot wrap
    // into a small one.
    if (count > input.size()) {
        ThrowMalformed();
    }
    const ByteView taken = input.first(static_cast<std::size_t>(count.ToInt64()));
    input = input.subspan(taken.size());
    return taken;
}

ByteView TakeTagged(ByteView& input, std::uint8_t tag) {
    // A byte below the tag wraps around to a large length instead of failing here; the comparison
    // in `DecodeList` catches what still gets through. An empty input raises in `Take`, before
    // `front` is reached.
    const std::size_t length = static_cast<std::uint8_t>(Take(input, 1).front() - tag);
    // `input` is a reference, so the inner `Take` has already moved it past the length bytes when
    // the outer one cuts off the content.
    return Take(input,
                length <= LongestShortForm ? length : BigInteger::FromBytes(Take(input, length - LongestShortForm)));
}

} // namespace

Bytes EncodeList(const std::vector<Bytes>& items) {
    Bytes content;
    for (const Bytes& item : items) {
        // A single byte below 0x80 stands for itself. An empty item goes the other way and becomes
        // the lone tag 0x80.
        if (item.size() == 1 && item.front() < StringTag) {
            content.push_back(item.front());
        } else {
            AppendTagged(content, StringTag, item);
        }
    }
    Bytes output;
    AppendTagged(output, ListTag, content);
    return output;
}

std::vector<Bytes> DecodeList(ByteView encoded) {
    ByteView input = encoded;
    ByteView content = TakeTagged(input, ListTag);
    std::vector<Bytes> items;
    while (!content.empty()) {
        const ByteView item = content.front() < StringTag ? Take(content, 1) : TakeTagged(content, StringTag);
        items.emplace_back(item.begin(), item.end());
    }
    // Rejects trailing bytes, nested lists and lengths written longer than needed. For example, c2
    // 81 05 decodes to the single byte 05, which encodes as c1 05 and so does not match.
    if (!std::ranges::equal(EncodeList(items), encoded)) {
        ThrowMalformed();
    }
    return items;
}

} // namespace Trelk::Wallets::Rlp
