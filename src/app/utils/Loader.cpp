/*
 * Keeps the set of requests still pending and publishes its size after each change. A LoaderStatus
 * enters by its address on construction and leaves on disposal, and Track ties such a status to a
 * task.
 */
#include "app/utils/Loader.h"

#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Utils {
namespace {

std::set<const LoaderStatus*> pending;
Property<int> pendingCount;

void Publish() {
    pendingCount.Set(static_cast<int>(pending.size()));
}

} // namespace

LoaderStatus::LoaderStatus() {
    Loader::Register(*this);
}

void LoaderStatus::Dispose() {
    Loader::Unregister(*this);
}

void Loader::Register(const LoaderStatus& status) {
    if (!pending.insert(&status).second) {
        throw std::logic_error("Request already registered");
    }
    Publish();
}

void Loader::Unregister(const LoaderStatus& status) {
    // Erasing an absent address does nothing, so the destructor may follow an earlier Dispose or
    // Clear.
    pending.erase(&status);
    Publish();
}

void Loader::Clear() {
    pending.clear();
    Publish();
}

int Loader::PendingCount() {
    return pendingCount.Value();
}

Subscription Loader::SubscribeRequestCountChanged(const LifetimeToken& owner, std::function<void(int)> onNext) {
    return pendingCount.Subscribe(owner, std::move(onNext));
}

void Loader::Track(const AnyTask& task) {
    if (!task.IsCompleted()) {
        // The callback owns the status, which keeps it pending until the task ends.
        task.OnCompleted(Forever(), [status = std::make_shared<LoaderStatus>()] { status->Dispose(); });
    }
}

} // namespace Trelk::Core::inline Utils
