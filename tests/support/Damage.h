#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <string>

namespace Trelk::Testing {

/// Damages JSON texts as a faulty link, backend or disk would: cut short, a value of the wrong type, a null, a
/// huge, negative or fractional number, an empty text or list, a member gone. Each call picks one way at random,
/// from a seed, so that a run can be repeated. Safe on any thread.
class Damager {
public:
    /// Damages that share of the texts, and passes the others as they are.
    explicit Damager(std::uint32_t seed, double share = 1) : _random(seed), _share(share) {}

    std::string operator()(const std::string& text);
    /// Damages this text whatever the share.
    std::string Always(const std::string& text);

    /// How many texts it has damaged.
    int Count() const;

private:
    mutable std::mutex _mutex;
    std::mt19937 _random;
    double _share;
    int _count = 0;
};

} // namespace Trelk::Testing
