/*
 * Looks up a text by its key, and raises for an empty key before the texts are asked.
 */
#include "app/utils/Localization.h"

#include "platform/localisation/Texts.h"

namespace Trelk::Core::inline Utils::Localization {

std::string GetLocalizedString(std::string_view key) {
    if (key.empty()) {
        throw std::invalid_argument("entryName can't be empty");
    }
    return Texts::Get(key);
}

} // namespace Trelk::Core::inline Utils::Localization
