#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

/// What the whole process knows of the network. Main thread only.
namespace Trelk::Network {

/// False only when the system says that it has no network and the game's servers are not on this machine.
bool IsReachable();

/// Names a server that the game needs. One on loopback stays reachable without any network.
void UseServer(std::string_view url);

/// Makes `IsReachable` give this answer; an empty one asks the system again.
void OverrideReachable(std::optional<bool> reachable);

/// How many requests and socket handshakes have not ended yet.
int InFlight();

/// Delivers network events until the condition holds, waking on each event; false when `patience` runs out.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = std::chrono::seconds(20));

/// Delivers network events until nothing is in flight, requests that their completions start included.
inline bool Settle() {
    return PumpUntil([] { return InFlight() == 0; });
}

/// Counts as in flight for as long as it lives.
class Flight {
public:
    Flight();
    ~Flight();
    Flight(const Flight&) = delete;
    Flight& operator=(const Flight&) = delete;
};

} // namespace Trelk::Network
