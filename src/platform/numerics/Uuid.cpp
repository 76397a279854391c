/*
 * Builds identifiers from 16 octets: random ones for V4, and for V7 a rising stamp over the first
 * half. Write then sets the version and variant bits and formats the text.
 */
#include "platform/numerics/Uuid.h"

#include "platform/numerics/Random.h"
#include "platform/text/Encoding.h"
#include "platform/time/Clock.h"

#include <array>
#include <mutex>

namespace Trelk::Uuid {
namespace {

using Octets = std::array<uint8_t, 16>;

Octets RandomOctets() {
    Octets octets{};
    FillSecureRandom(octets);
    return octets;
}

std::string Write(Octets octets, int version) {
    octets[6] = (octets[6] & 0x0f) | version << 4;
    octets[8] = (octets[8] & 0x3f) | 0x80;
    std::string text = ToHex(octets);
    // Each position counts the hyphens already put in, so the order matters.
    for (const size_t position : {8, 13, 18, 23}) {
        text.insert(position, 1, '-');
    }
    return text;
}

/// The Unix milliseconds above a 12-bit counter, always more than the last time.
uint64_t NextStamp() {
    static std::mutex mutex;
    static uint64_t last = 0;
    const std::lock_guard lock(mutex);
    const auto now = static_cast<uint64_t>(std::max<int64_t>(Clock::UtcNow().ToUnixMilliseconds(), 0));
    // A 4097th identifier in one millisecond carries into the time bits, so the order still holds.
    return last = std::max(last + 1, now << 12);
}

} // namespace

std::string V4() {
    return Write(RandomOctets(), 4);
}

std::string V7() {
    const uint64_t stamp = NextStamp();
    // Leaves four bits free between time and counter, which Write fills with the version.
    const uint64_t head = (stamp >> 12) << 16 | (stamp & 0xfff);
    Octets octets = RandomOctets();
    for (int index = 0; index < 8; ++index) {
        // Highest byte first, so that the text sorts as the stamps do.
        octets[index] = static_cast<uint8_t>(head >> (56 - 8 * index));
    }
    return Write(octets, 7);
}

} // namespace Trelk::Uuid
