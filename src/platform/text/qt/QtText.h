#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace Trelk {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

inline QByteArray ToQByteArray(std::string_view bytes) {
    return {bytes.data(), std::ssize(bytes)};
}

} // namespace Trelk
