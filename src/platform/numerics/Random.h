#pragma once

#include "platform/numerics/Vector.h"

#include <cstdint>
#include <span>

namespace Trelk {

/// Random numbers for play, the same on every machine for one seed. Not for secrets: see `FillSecureRandom`.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(uint64_t seed) : _state(seed) {}

    /// The calling thread's own generator. Assign to it to make a run repeatable.
    static Random& Shared();

    uint64_t NextBits();
    /// From 0 up to, but not including, 1.
    double NextDouble();
    float Value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// A point of the sphere's surface, every part of it as likely as any other.
    Vector3 OnUnitSphere();

private:
    uint64_t _state;
};

/// Fills the bytes from the system's secure source.
void FillSecureRandom(std::span<uint8_t> bytes);

} // namespace Trelk
