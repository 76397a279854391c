#pragma once

#include "backend/clients/AggregatedHalvoraClient.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers {

/// The query that a slice of text belongs to: the configuration, or the state at its top level or inside `account`.
enum class StartupQuery { Configuration, State, Account };

/// The answer that a reader is handed: the configuration's, or the state's.
enum class StartupAnswer { Configuration, State };

/// What one subsystem adds to the start-up queries: its slices of text and the readers of its parts of the answers.
/// Each has its place in its list; the places of a list are unique, and the lists are joined in their order.
struct StartupContribution {
    struct Slice {
        StartupQuery Query;
        int Position;
        std::string Text;
    };

    struct Reader {
        StartupAnswer Answer;
        int Position;
        /// What it reads, as the readers that depend on it name it.
        std::string Name;
        /// Readers whose models it reads: they must run before it. The configuration's readers all run before the
        /// state's, since the state is applied only once the configuration has been.
        std::vector<std::string> After;
        std::function<StartupSlices::Reader(Container&)> Make;
    };

    std::vector<Slice> Slices;
    std::vector<Reader> Readers;
    /// The signed-in player's UID, for the one subsystem that knows it.
    std::function<std::function<std::string()>(Container&)> UserId;
};

/// The contributions in their order: the texts of each query, and the readers of both answers, the configuration's
/// first. Raises when two share a place, or when a reader comes before one that it must follow.
struct StartupPlan {
    std::vector<std::string> Configuration;
    std::vector<std::string> State;
    std::vector<std::string> Account;
    std::vector<const StartupContribution::Reader*> ConfigurationReaders;
    std::vector<const StartupContribution::Reader*> StateReaders;
};
StartupPlan PlanStartupSlices(const std::vector<StartupContribution*>& contributions);

/// Binds a subsystem's contribution.
void AddStartupSlices(Container& container, StartupContribution contribution);

/// A reader of the answer's whole data object, by an operation of a client of the scene.
template <class Client, class Result, class Answer>
std::function<StartupSlices::Reader(Container&)> ReadWhole(Result (Client::*read)(Answer)) {
    return [read](Container& container) -> StartupSlices::Reader {
        return [&client = container.Resolve<Client>(), read](const Json& answer) { (client.*read)(answer); };
    };
}

/// A reader of the answer's `account` member.
template <class Client, class Result, class Answer>
std::function<StartupSlices::Reader(Container&)> ReadAccount(Result (Client::*read)(Answer)) {
    return [whole = ReadWhole(read)](Container& container) -> StartupSlices::Reader {
        return [reader = whole(container)](const Json& answer) {
            if (!answer.Get("account").IsObject()) {
                throw JsonException("The answer holds no account");
            }
            reader(answer.Get("account"));
        };
    };
}

} // namespace Trelk::Core::inline Installers
