#include "platform/text/Encoding.h"

#include "platform/text/qt/QtText.h"

namespace Trelk {
namespace {

Bytes ToBytes(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

std::string ToHex(std::span<const uint8_t> bytes) {
    return ToQByteArray(AsText(bytes)).toHex().toStdString();
}

std::optional<Bytes> TryParseHex(std::string_view text) {
    text.remove_prefix(text.starts_with("0x") ? 2 : 0);
    if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        return std::nullopt;
    }
    return ToBytes(QByteArray::fromHex(ToQByteArray(text)));
}

std::string ToBase64(std::span<const uint8_t> bytes) {
    return ToQByteArray(AsText(bytes)).toBase64().toStdString();
}

std::string ToBase64Url(std::span<const uint8_t> bytes) {
    return ToQByteArray(AsText(bytes))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

std::optional<Bytes> TryParseBase64(std::string_view text) {
    const auto decoded = QByteArray::fromBase64Encoding(ToQByteArray(text).replace('-', '+').replace('_', '/'),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional(ToBytes(*decoded)) : std::nullopt;
}

} // namespace Trelk
