/*
 * Keeps one-shot tasks in a vector of slots and scans it every frame for those that are due.
 * Scheduling fills a freed slot or appends a new one; aborting and running both empty a slot
 * through `Free`, which lists it for reuse. An emptied slot holds null, so every scan has to test
 * for that.
 */
#include "app/utils/Timer.h"

#include "platform/async/Frame.h"
#include "platform/time/Clock.h"

namespace Trelk::Core::inline Utils {

Timer::Timer() {
    EveryUpdate(Life(), [this] {
        if (_enabled) {
            RunDueTasks();
        }
    });
}

void Timer::ScheduleTaskIn(const LifetimeToken& owner, const std::string& taskId, int64_t milliseconds,
                           std::function<void()> callback) {
    if (taskId.empty()) {
        throw std::invalid_argument("no taskId provided");
    }
    if (!callback) {
        throw std::invalid_argument("no callback provided");
    }
    if (!owner.IsAlive()) {
        return;
    }
    auto task = std::make_shared<ScheduledTask>(ScheduledTask{
        taskId, Clock::UtcNow().AddMilliseconds(static_cast<double>(milliseconds)), owner, std::move(callback)});
    // Frees the slot of an earlier task with this id. It is then the last one listed, so the new
    // task takes it.
    AbortTask(taskId);
    if (_freeSlots.empty()) {
        _tasks.push_back(std::move(task));
    } else {
        _tasks[_freeSlots.back()] = std::move(task);
        _freeSlots.pop_back();
    }
}

void Timer::AbortTask(const std::string& taskId) {
    if (taskId.empty()) {
        throw std::invalid_argument("taskId");
    }
    const auto found = std::ranges::find_if(_tasks, [&](const auto& task) { return task && task->Id == taskId; });
    if (found != _tasks.end()) {
        Free(found - _tasks.begin());
    }
}

void Timer::RunDueTasks() {
    const DateTime now = Clock::UtcNow();
    std::vector<std::pair<std::size_t, std::shared_ptr<ScheduledTask>>> due;
    for (std::size_t slot = 0; slot < _tasks.size(); ++slot) {
        // An ended owner makes its task due at once, which reclaims the slot early; the callback
        // is skipped below.
        if (const auto& task = _tasks[slot]; task && (task->Time < now || !task->Holder.IsAlive())) {
            due.emplace_back(slot, task);
        }
    }
    // The walk uses a separate list because a callback may schedule or abort tasks and so change
    // `_tasks`.
    for (const auto& [slot, task] : due) {
        // An earlier callback of this frame may have aborted or replaced it.
        if (_tasks[slot] == task) {
            // Freed before the callback runs, so that the callback can schedule the same id again
            // without its new task being removed afterwards.
            Free(slot);
            if (task->Holder.IsAlive()) {
                task->Execute();
            }
        }
    }
}

void Timer::Free(std::size_t slot) {
    const auto released = std::exchange(_tasks[slot], nullptr);
    _freeSlots.push_back(slot);
}

} // namespace Trelk::Core::inline Utils
