#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Utils {

/// One blocking request, pending from its construction until it is disposed or destroyed.
class LoaderStatus {
public:
    LoaderStatus();
    ~LoaderStatus() { Dispose(); }
    LoaderStatus(const LoaderStatus&) = delete;
    LoaderStatus& operator=(const LoaderStatus&) = delete;

    void Dispose();
};

/// The process-wide count of blocking requests. The busy overlay is up while there are any.
namespace Loader {

void Register(const LoaderStatus& status);
void Unregister(const LoaderStatus& status);
/// Forgets every pending status.
void Clear();
int PendingCount();
/// Reports the current count at once, then every change.
Subscription SubscribeRequestCountChanged(const LifetimeToken& owner, std::function<void(int)> onNext);

/// Counts the task as pending until it has ended in any way.
void Track(const AnyTask& task);

} // namespace Loader

/// Keeps the busy overlay up while the task runs, and returns the same task.
template <class T>
Task<T> WithLoadingStatus(Task<T> task) {
    Loader::Track(task);
    return task;
}

} // namespace Trelk::Core::inline Utils
