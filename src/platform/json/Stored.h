#pragma once

#include "platform/json/Json.h"

namespace Trelk {

/// Parses text that this program wrote and kept itself, such as a stored document: as its data grows, an object
/// may come to have more members than `Json::Parse` takes from outside.
Json ParseStored(std::string_view text);

} // namespace Trelk
