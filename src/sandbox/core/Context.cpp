#include "sandbox/core/Context.h"

#include "sandbox/core/Feature.h"

namespace Trelk::Sandbox {
namespace {

/// Marks that the features have set a player up.
struct Registration {
    static constexpr auto Collection = "registrations";

    DateTime CreatedAt;
};
BOOST_DESCRIBE_STRUCT(Registration, (), (CreatedAt))

/// Kept under the name of a preset once a player has started from it.
struct PresetCopy {
    static constexpr auto Collection = "presetCopies";

    std::string Uid;
};
BOOST_DESCRIBE_STRUCT(PresetCopy, (), (Uid))

constexpr auto FreshPreset = "new";

} // namespace

const std::string& Context::Uid() const {
    if (!IsSignedIn()) {
        throw Refusal::Unauthenticated();
    }
    return _uid;
}

bool Context::HasAccount() const {
    return IsSignedIn() && Documents().Find<Registration>(_uid) != nullptr;
}

void Context::EnsureAccount() const {
    if (HasAccount()) {
        return;
    }
    // A second copy would be a stranger with the same wallet: the first one stays the town that it opens.
    std::string& copy = Documents().Open<PresetCopy>(_world->StartingPreset).Uid;
    if (copy.empty()) {
        copy = _uid;
    }
    EnsureAccount(copy == _uid ? _world->StartingPreset : FreshPreset);
}

void Context::EnsureAccount(const std::string& preset) const {
    if (HasAccount()) {
        return;
    }
    const auto& start = RequireBy(Config<PresetContent>().Presets, &Preset::Name, preset, "ready-made account");
    Own<Registration>().CreatedAt = _now;
    for (const auto& setUp : Features().Hooks().AccountCreated) {
        setUp(*this, start);
    }
}

void Context::Push(std::string type, Json data) const {
    _world->Outbox.push_back({Uid(), std::move(type), std::move(data)});
}

void Context::Broadcast(std::string type, Json data) const {
    _world->Outbox.push_back({{}, std::move(type), std::move(data)});
}

void Context::Irrevocably(const std::function<void(const Context&)>& work) const {
    work(*this);
    _world->UsedUp.emplace_back(
        [work, uid = _uid, now = _now](const Context& context) { work(context.As(uid).At(now)); });
}

void Context::Raise(const GameplayEvent& event) const {
    for (const auto& listen : Features().Hooks().Gameplay) {
        listen(*this, event);
    }
}

} // namespace Trelk::Sandbox
