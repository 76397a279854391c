/*
 * Keeps an event's subscribers and calls them in order, while callbacks may subscribe, unsubscribe
 * or destroy the event. Each subscriber is a Slot, a tie shared by the list, its owner's lifetime
 * and the Subscription handle. Ending a slot only marks it and frees its callback; the list drops
 * it later, when no raise is under way.
 */
#include "platform/reactive/Event.h"

#include "platform/reactive/ScopeExit.h"

#include <algorithm>

namespace Trelk::Detail {
namespace {

/// One subscriber of an event. Its callback is released when it ends, but never while it runs.
class Slot final : public Tie {
public:
    explicit Slot(Receiver receiver) : _receiver(receiver) {}
    ~Slot() override { Release(); }

    void Call(const void* const* arguments) {
        ++_running;
        // Runs on a throw too. A callback may raise its own event again, so only the outermost
        // call releases it.
        const ScopeExit leave([this] {
            if (--_running == 0 && !IsAlive()) {
                Release();
            }
        });
        _receiver.Invoke(_receiver.Callback, arguments);
    }

private:
    void Ended() override {
        if (_running == 0) {
            Release();
        }
    }

    // Cleared before it is destroyed, so the destructor's second release passes null, and deleting
    // null does nothing.
    void Release() { _receiver.Destroy(std::exchange(_receiver.Callback, nullptr)); }

    Receiver _receiver;
    int _running = 0;
};

} // namespace

struct Slots::List {
    std::vector<std::shared_ptr<Slot>> Items;
    int Raising = 0;

    void DropEnded() {
        // Erasing during a raise would shift the slots that its index walks over.
        if (Raising == 0) {
            std::erase_if(Items, [](const auto& slot) { return !slot->IsAlive(); });
        }
    }
};

Slots::~Slots() {
    Clear();
}

Slots::List& Slots::Items() {
    if (!_list) {
        _list = std::make_shared<List>();
    }
    return *_list;
}

Subscription Slots::Add(const LifetimeToken& owner, Receiver receiver) {
    auto slot = std::make_shared<Slot>(receiver);
    auto& list = Items();
    // Sweeping only when full keeps adding cheap: four live slots of four make room for eight.
    if (list.Items.size() == list.Items.capacity()) {
        list.DropEnded();
        list.Items.reserve(2 * list.Items.size());
    }
    list.Items.push_back(slot);
    // An owner that has already ended ends the slot at once.
    owner.Attach(slot);
    return Subscription(std::move(slot));
}

void Slots::Call(const void* const* arguments) {
    // This copy keeps the list alive if a callback destroys the event.
    const auto list = _list;
    if (!list) {
        return;
    }
    bool sawEnded = false;
    ++list->Raising;
    const ScopeExit leave([&] {
        --list->Raising;
        if (sawEnded) {
            list->DropEnded();
        }
    });
    // By index and up to today's count: whoever subscribes meanwhile hears only the next call.
    for (std::size_t index = 0, count = list->Items.size(); index < count; ++index) { // NOLINT(modernize-loop-convert)
        Slot& slot = *list->Items[index];
        if (slot.IsAlive()) {
            slot.Call(arguments);
        } else {
            sawEnded = true;
        }
    }
}

bool Slots::Any() const {
    return _list && std::ranges::any_of(_list->Items, &Slot::IsAlive);
}

int Slots::Count() const {
    return _list ? static_cast<int>(std::ranges::count_if(_list->Items, &Slot::IsAlive)) : 0;
}

void Slots::Clear() {
    if (_list) {
        // Walks a copy, as ending a slot destroys its callback, which may run code that changes
        // the list.
        for (const auto& slot : std::vector(_list->Items)) {
            slot->End();
        }
    }
}

std::weak_ptr<const void> Slots::Presence() {
    // Makes the list first, or the result would already be expired.
    Items();
    return _list;
}

} // namespace Trelk::Detail
