#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Trelk {

namespace Detail {

/// Something that ends once, and ends what is attached to it. Lifetimes and subscriptions are ties.
class Tie {
public:
    Tie();
    virtual ~Tie();
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;

    bool IsAlive() const { return _alive; }
    void Attach(std::shared_ptr<Tie> child);
    void End();

    /// How many ties are alive in the process; a figure that must not grow in a long game.
    static int LiveCount();

private:
    virtual void Ended() {}

    std::vector<std::shared_ptr<Tie>> _children;
    bool _alive = true;
};

} // namespace Detail

/// A handle for ending a subscription before its owner ends. Dropping the handle does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Tie> tie) : _tie(std::move(tie)) {}

    bool IsActive() const { return _tie && _tie->IsAlive(); }
    void Dispose() const;
    bool operator==(const Subscription&) const = default;

private:
    std::shared_ptr<Detail::Tie> _tie;
};

/// A copyable view of a lifetime: what subscriptions are tied to, and what cancels waits.
class LifetimeToken {
public:
    explicit LifetimeToken(std::shared_ptr<Detail::Tie> tie) : _tie(std::move(tie)) {}

    bool IsAlive() const { return _tie->IsAlive(); }

    /// Runs `action` when the lifetime ends (at once if it has), unless the subscription is disposed first.
    Subscription OnEnd(std::function<void()> action) const;

    /// Wraps a callback so that it does nothing once the lifetime has ended.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [token = *this, callback = std::move(callback)](auto&&... args) mutable {
            if (token.IsAlive()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

    void Attach(std::shared_ptr<Detail::Tie> child) const { _tie->Attach(std::move(child)); }

protected:
    std::shared_ptr<Detail::Tie> _tie;
};

/// Ends everything tied to it when it is ended, reset or destroyed.
class Lifetime : public LifetimeToken {
public:
    Lifetime();
    /// A lifetime that also ends with its parent.
    explicit Lifetime(const LifetimeToken& parent);
    explicit Lifetime(const Lifetime& parent) : Lifetime(static_cast<const LifetimeToken&>(parent)) {}
    ~Lifetime();
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends it for good: whatever is tied to it later ends at once.
    void End();

    /// Ends what is tied to it and begins anew. Tokens taken before stay ended.
    void Reset();

private:
    std::shared_ptr<Detail::Tie> _parent;
};

/// The lifetime of the running application, for what has no other owner.
Lifetime& Forever();

/// The base of a class that subscribes or runs tasks: both end with the object.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    const Lifetime& Life() const { return _life; }

    /// Ends subscriptions and tasks ahead of destruction, while the object is still whole.
    void EndLife() { _life.End(); }

private:
    Lifetime _life;
};

} // namespace Trelk
