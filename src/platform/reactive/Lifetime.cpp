/*
 * Ends trees of ties exactly once, from the parent down. A Lifetime owns a tie, tokens and
 * subscriptions share it, and whatever is attached ends with it. The state has no lock, so a tree
 * must not be used from several threads at once.
 */
#include "platform/reactive/Lifetime.h"

#include "platform/log/Log.h"

#include <ranges>

namespace Trelk {
namespace Detail {
namespace {

int liveTies = 0;

} // namespace

Tie::Tie() {
    ++liveTies;
}

Tie::~Tie() {
    // Takes off one only if still alive, as End has already counted the others.
    liveTies -= _alive;
}

int Tie::LiveCount() {
    return liveTies;
}

void Tie::Attach(std::shared_ptr<Tie> child) {
    if (!_alive) {
        child->End();
        return;
    }
    if (_children.size() == _children.capacity()) {
        std::erase_if(_children, [](const auto& tie) { return !tie->IsAlive(); });
        _children.reserve(2 * _children.size());
    }
    _children.push_back(std::move(child));
}

void Tie::End() {
    // Marked first, so a callback that ends it again returns here, and one that attaches to it has
    // its child ended at once.
    if (!std::exchange(_alive, false)) {
        return;
    }
    --liveTies;
    const auto children = std::move(_children);
    Ended();
    // Newest first, so later ties end before those they may build on.
    for (const auto& child : children | std::views::reverse) {
        child->End();
    }
}

} // namespace Detail

namespace {

/// Runs an action when its parent ends, but not when it is ended by itself.
class EndAction final : public Detail::Tie {
public:
    EndAction(std::weak_ptr<Tie> parent, std::function<void()> action)
        : _parent(std::move(parent)), _action(std::move(action)) {}

private:
    void Ended() override {
        const auto action = std::exchange(_action, nullptr);
        // A living parent means that this tie was disposed by itself. The parent marks itself
        // ended before it ends its children.
        if (const auto parent = _parent.lock(); parent && parent->IsAlive()) {
            return;
        }
        try {
            action();
        } catch (...) {
            // Caught here so that the remaining children still end.
            Log::Exception();
        }
    }

    std::weak_ptr<Tie> _parent;
    std::function<void()> _action;
};

} // namespace

void Subscription::Dispose() const {
    // The copy keeps the tie alive even if ending it destroys this handle.
    if (const auto tie = _tie) {
        tie->End();
    }
}

Subscription LifetimeToken::OnEnd(std::function<void()> action) const {
    auto tie = std::make_shared<EndAction>(_tie, std::move(action));
    Attach(tie);
    return Subscription(std::move(tie));
}

Lifetime::Lifetime() : LifetimeToken(std::make_shared<Detail::Tie>()) {}

Lifetime::Lifetime(const LifetimeToken& parent) : LifetimeToken(parent) {
    _parent = std::exchange(_tie, std::make_shared<Detail::Tie>());
    _parent->Attach(_tie);
}

Lifetime::~Lifetime() {
    End();
}

void Lifetime::End() {
    Subscription(_tie).Dispose();
}

void Lifetime::Reset() {
    // The new tie is in place before the old one ends, so callbacks that subscribe again join the
    // new life.
    const auto previous = std::exchange(_tie, std::make_shared<Detail::Tie>());
    if (_parent) {
        _parent->Attach(_tie);
    }
    previous->End();
}

Lifetime& Forever() {
    static Lifetime forever;
    return forever;
}

} // namespace Trelk
