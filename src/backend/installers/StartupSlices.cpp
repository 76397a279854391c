/*
 * Joins what the subsystems add to the start-up queries into one checked plan and builds the
 * readers from it. AddStartupSlices binds each contribution; MakeStartupSlices later gathers them
 * all, has PlanStartupSlices order and check them, and then makes the readers with the container.
 * A clash of places, a wrong order or a missing player id raises CompositionError. The plan points
 * into the contributions, so these must outlive it.
 */
#include "backend/installers/StartupSlices.h"

#include "backend/installers/BackendInstaller.h"

#include <set>

namespace Trelk::Core::inline Installers {
namespace {

/// The entries of one list, in their places.
template <class Entry>
std::vector<const Entry*> InPlace(std::vector<const Entry*> entries, std::string_view list) {
    // Sorting puts equal places side by side, so comparing neighbours finds every clash: 1, 13, 4,
    // 13 becomes 1, 4, 13, 13, and place 13 is reported. Gaps between places are allowed.
    std::ranges::stable_sort(entries, {}, &Entry::Position);
    const auto tie = std::ranges::adjacent_find(entries, {}, &Entry::Position);
    if (tie != entries.end()) {
        throw CompositionError(fmt::format("Two start-up slices share place {} of the {}", (*tie)->Position, list));
    }
    return entries;
}

std::vector<std::string> Texts(const std::vector<StartupContribution*>& contributions, StartupQuery query,
                               std::string_view list) {
    std::vector<const StartupContribution::Slice*> slices;
    for (const auto* contribution : contributions) {
        // Taken by reference because the address is kept: a pointer to a loop copy would dangle.
        for (const auto& slice : contribution->Slices) {
            if (slice.Query == query) {
                slices.push_back(&slice);
            }
        }
    }
    // Texts are copied out only after sorting, since a bare text no longer knows its place. A
    // query without slices gives an empty list.
    std::vector<std::string> texts;
    for (const auto* slice : InPlace(slices, list)) {
        texts.push_back(slice->Text);
    }
    return texts;
}

std::vector<const StartupContribution::Reader*> Readers(const std::vector<StartupContribution*>& contributions,
                                                        StartupAnswer answer, std::string_view list) {
    std::vector<const StartupContribution::Reader*> readers;
    for (const auto* contribution : contributions) {
        for (const auto& reader : contribution->Readers) {
            if (reader.Answer == answer) {
                readers.push_back(&reader);
            }
        }
    }
    return InPlace(readers, list);
}

/// Raises when a reader would run before one whose models it reads.
void CheckDependencies(const StartupPlan& plan) {
    // One set serves both lists, so a state reader may name a configuration reader in its After.
    std::set<std::string, std::less<>> done;
    for (const auto& readers : {plan.ConfigurationReaders, plan.StateReaders}) {
        for (const auto* reader : readers) {
            for (const auto& before : reader->After) {
                // Only readers already passed are in the set. A name that no reader carries
                // therefore fails here too, as does a reader that names itself.
                if (!done.contains(before)) {
                    throw CompositionError(
                        fmt::format("The start-up reader of {} must run after that of {}", reader->Name, before));
                }
            }
            done.insert(reader->Name);
        }
    }
}

std::vector<StartupSlices::Reader> Make(const std::vector<const StartupContribution::Reader*>& readers,
                                        Container& container) {
    std::vector<StartupSlices::Reader> made;
    made.reserve(readers.size());
    for (const auto* reader : readers) {
        made.push_back(reader->Make(container));
    }
    return made;
}

std::shared_ptr<StartupSlices> MakeStartupSlices(Container& container) {
    const auto contributions = container.ResolveAll<StartupContribution>();
    // The plan is checked before any reader is made, so a bad composition fails before the
    // readers' clients are resolved.
    const StartupPlan plan = PlanStartupSlices(contributions);
    // The first contribution with a UserId is used and later ones are ignored. Calling it with the
    // container gives another function, which yields the UID when asked.
    const auto withUser = std::ranges::find_if(contributions, [](const auto* each) { return bool(each->UserId); });
    if (withUser == contributions.end()) {
        throw CompositionError("No start-up contribution knows the signed-in player");
    }
    auto configurationReaders = Make(plan.ConfigurationReaders, container);
    auto stateReaders = Make(plan.StateReaders, container);
    return std::make_shared<StartupSlices>(StartupSlices{
        .Configuration = plan.Configuration,
        .ConfigurationReaders = std::move(configurationReaders),
        .State = plan.State,
        .Account = plan.Account,
        .StateReaders = std::move(stateReaders),
        .UserId = (*withUser)->UserId(container),
    });
}

} // namespace

// Works on the contributions alone, without a container. The readers in the result are pointers
// into them, while the texts are copies.
StartupPlan PlanStartupSlices(const std::vector<StartupContribution*>& contributions) {
    StartupPlan plan{
        .Configuration = Texts(contributions, StartupQuery::Configuration, "configuration query"),
        .State = Texts(contributions, StartupQuery::State, "state query"),
        .Account = Texts(contributions, StartupQuery::Account, "account selection"),
        .ConfigurationReaders = Readers(contributions, StartupAnswer::Configuration, "configuration's readers"),
        .StateReaders = Readers(contributions, StartupAnswer::State, "state's readers"),
    };
    CheckDependencies(plan);
    return plan;
}

void AddStartupSlices(Container& container, StartupContribution contribution) {
    // Every subsystem binds an instance of this same type, and ResolveAll collects them. Their
    // order of binding does not matter to the lists, which go by place.
    container.BindInstance(std::make_shared<StartupContribution>(std::move(contribution)));
}

void StartupSyncInstaller::InstallBindings(Container& container) {
    // Binds the function, not its result, so the contributions are gathered when StartupSlices is
    // made.
    container.BindFactory<StartupSlices>(MakeStartupSlices);
    container.Bind<AggregatedHalvoraClient>();
}

} // namespace Trelk::Core::inline Installers
