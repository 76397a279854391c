/*
 * Makes repeatable random numbers from one 64-bit state, and secure bytes from the system. Every
 * draw goes through NextBits, which moves the state on, so the order of calls decides the values.
 * The secure source is used for seeding the default generator and by callers directly.
 */
#include "platform/numerics/Random.h"

#include <array>
#include <bit>
#include <random>

namespace Trelk {
namespace {

uint64_t SystemSeed() {
    std::array<uint8_t, 8> bytes{};
    FillSecureRandom(bytes);
    return std::bit_cast<uint64_t>(bytes);
}

} // namespace

Random::Random() : Random(SystemSeed()) {}

Random& Random::Shared() {
    thread_local Random shared;
    return shared;
}

// SplitMix64.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

double Random::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result can't round up to 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Value() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    // In 64 bits, as the span from the least to the greatest int overflows an int.
    const int64_t count = int64_t{max} - min;
    return count <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) {
    return Math::Lerp(min, max, Value());
}

Vector3 Random::OnUnitSphere() {
    // The height is even over the sphere's surface, as slices of equal thickness have equal area.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Math::Pi);
    // Rounding could take the difference just below zero, where the root is not a number.
    const float radius = std::sqrt(std::max(0.f, 1 - height * height));
    return {radius * std::cos(angle), radius * std::sin(angle), height};
}

void FillSecureRandom(std::span<uint8_t> bytes) {
    thread_local std::random_device source("/dev/urandom");
    std::ranges::generate(bytes, [] { return static_cast<uint8_t>(source()); });
}

} // namespace Trelk
