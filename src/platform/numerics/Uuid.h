#pragma once

#include <string>

/// New identifiers, as 36 characters of small hexadecimal digits and hyphens. Safe on any thread.
namespace Trelk::Uuid {

/// Wholly random.
std::string V4();

/// Starts with the device's time; each sorts after the one before, even when the clock stands or steps back.
std::string V7();

} // namespace Trelk::Uuid
