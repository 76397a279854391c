/*
 * Builds services on demand, keeps them and takes them down in reverse. A lookup climbs from a
 * container to its parents until a binding matches, and the container that holds the binding makes
 * the object. A service is recorded once its construction is finished, hence after the services it
 * needed, so walking the record backwards reaches dependents before their dependencies. Starting
 * creates and initializes; stopping disposes and ends lives; destruction releases the objects.
 */
#include "platform/di/Container.h"

#include "platform/async/Frame.h"
#include "platform/log/Log.h"
#include "platform/reactive/ScopeExit.h"

#include <ranges>

namespace Trelk {
namespace {

// One construction in progress. The stack of these is shared by all containers, so an error's path
// can cross from a child into its parent.
struct Site {
    Container* Builder;
    const std::type_info* Type;
};

/// The objects under construction, outermost first.
std::vector<Site>& Sites() {
    static std::vector<Site> sites;
    return sites;
}

std::string NameOf(const std::type_info& key) {
    const std::string name = TypeName(key);
    const auto start = name.find('<') + 1;
    // Keeps what stands between the first "<" and the closing ">", without trailing spaces:
    // "Key<Foo >" gives "Foo".
    return name.substr(start, name.find_last_not_of(' ', name.size() - 2) + 1 - start);
}

std::string PathTo(const std::type_info& key) {
    std::string path;
    for (const auto& site : Sites()) {
        path += NameOf(*site.Type) + " -> ";
    }
    return path + NameOf(key);
}

} // namespace

Container::Construction::Construction(Container& container, const std::type_info& type) {
    Sites().push_back({&container, &type});
}

Container::Construction::~Construction() {
    Sites().pop_back();
}

Container& Container::Constructing() {
    if (Sites().empty()) {
        throw CompositionError("A class with injected members must be made by a container");
    }
    // The innermost site names the container that makes the object, which may be a parent of the
    // one first asked. Its members are then looked up from that parent and do not see the child's
    // bindings.
    return *Sites().back().Builder;
}

Container::Container(Container* parent) : _parent(parent) {
    BindReference(*this);
}

Container::~Container() {
    Stop();
    for (const auto& provider : _providers) {
        // With both cleared, a request made by a destructor below raises an error instead of
        // building something new, and the record holds the container's last references.
        provider->Make = nullptr;
        provider->Instance = nullptr;
    }
    // Popping one by one fixes the order, newest first, which the vector's own destruction does
    // not promise.
    while (!_services.empty()) {
        _services.pop_back();
    }
}

Detail::Provider& Container::Add(Detail::Provider provider) {
    // Each provider has its own allocation, so pointers and references to it stay valid while the
    // list grows.
    return *_providers.emplace_back(std::make_unique<Detail::Provider>(std::move(provider)));
}

std::shared_ptr<void> Container::Find(const std::type_info& type, std::string_view id, Need need) {
    for (Container* scope = this; scope; scope = scope->_parent) {
        const auto found = scope->_contracts.find(type);
        if (found == scope->_contracts.end()) {
            continue;
        }
        for (const Contract contract : found->second) {
            if (contract.Source->Id == id) {
                const auto object = scope->Provide(*contract.Source, need);
                // The result shares ownership of the whole object but points at the requested
                // type, which may lie at another address.
                return {object, contract.Cast(object.get())};
            }
        }
    }
    // Optional covers a missing binding only; an error while making a bound object still goes to
    // the caller.
    if (need == Need::Optional) {
        return nullptr;
    }
    const auto withId = id.empty() ? "" : fmt::format(" with the id \"{}\"", id);
    throw CompositionError(fmt::format("Nothing is bound for {}{}: {}", NameOf(type), withId, PathTo(type)));
}

void Container::ForEach(const std::type_info& type, const std::function<void(void*)>& visit) {
    if (const auto found = _contracts.find(type); found != _contracts.end()) {
        // Works on a copy because making an object or visiting it may add bindings and move the
        // original vector.
        for (const Contract contract : std::vector(found->second)) {
            visit(contract.Cast(Provide(*contract.Source, Need::Reference).get()));
        }
    }
    if (_parent) {
        _parent->ForEach(type, visit);
    }
}

std::shared_ptr<void> Container::Provide(Detail::Provider& provider, Need need) {
    if (provider.Instance) {
        return provider.Instance;
    }
    if (!provider.Make) {
        throw CompositionError(
            fmt::format("{} was asked for while its container is destroyed", NameOf(*provider.Type)));
    }
    // The instance is set only after its maker returns, so a service that needs itself through
    // others arrives here again while still listed.
    if (std::ranges::find(_providing, &provider) != _providing.end()) {
        throw CompositionError("Dependency cycle, to be broken with Lazy<T>: " + PathTo(*provider.Type));
    }
    _providing.push_back(&provider);
    const ScopeExit done([this] { _providing.pop_back(); });

    auto object = provider.Make(*this);
    if (!provider.Transient) {
        provider.Instance = object;
    }
    // A transient handed out as shared belongs to its receiver alone and is neither disposed nor
    // ended here. Other objects are recorded, which also keeps a transient alive for those who
    // hold just a reference.
    if (!provider.Transient || need != Need::Shared) {
        _services.push_back({&provider, object});
    }
    return object;
}

void Container::Start() {
    for (const auto& provider : _providers) {
        if (provider->Eager) {
            Provide(*provider, Need::Reference);
        }
    }
    std::vector<IInitializable*> initializables;
    for (const auto& provider : _providers) {
        // Disposables are made here too, even when nothing has asked for them.
        if (provider->Transient || !(provider->AsInitializable || provider->AsDisposable)) {
            continue;
        }
        void* const object = Provide(*provider, Need::Reference).get();
        if (provider->AsInitializable) {
            initializables.push_back(static_cast<IInitializable*>(provider->AsInitializable(object)));
        }
    }
    // Initializing waits until every object above exists, and runs in the order of the providers.
    for (auto* initializable : initializables) {
        initializable->Initialize();
    }
}

void Container::Stop() {
    if (!_life.IsAlive()) {
        return;
    }
    // Ended first, so that a Dispose that calls Stop again returns at once.
    _life.End();
    // Iterates over a copy, since a Dispose may ask for a service not yet made and so extend the
    // record.
    for (const auto& [source, object] : std::vector(_services.rbegin(), _services.rend())) {
        if (source->AsDisposable) {
            Guarded([&] { static_cast<IDisposable*>(source->AsDisposable(object.get()))->Dispose(); });
        }
    }
    // A second pass, so no owner's life is ended here before all disposing is done. The fresh copy
    // includes services made during the first pass.
    for (const auto& [source, object] : std::vector(_services.rbegin(), _services.rend())) {
        if (source->AsOwner) {
            static_cast<Owner*>(source->AsOwner(object.get()))->EndLife();
        }
    }
}

} // namespace Trelk
