#pragma once

#include "platform/reactive/Lifetime.h"
#include "platform/time/DateTime.h"

#include <string>

namespace Trelk::Core::inline Utils {

/// Named one-shot tasks. The names are shared by the whole application: scheduling one again replaces its task.
class ITimer {
public:
    virtual ~ITimer() = default;

    /// The task never runs once `owner` has ended.
    virtual void ScheduleTaskIn(const LifetimeToken& owner, const std::string& taskId, int64_t milliseconds,
                                std::function<void()> callback) = 0;

    template <class T, class Callback>
    void ScheduleTaskIn(const LifetimeToken& owner, const std::string& taskId, int64_t milliseconds, T data,
                        Callback callback) {
        ScheduleTaskIn(owner, taskId, milliseconds, [data = std::move(data), callback] { callback(data); });
    }

    virtual void AbortTask(const std::string& taskId) = 0;
};

/// Runs the due tasks once a frame by the device's clock, and stands still while the application has no focus.
class Timer : public ITimer, public Owner {
public:
    Timer();

    using ITimer::ScheduleTaskIn;
    void ScheduleTaskIn(const LifetimeToken& owner, const std::string& taskId, int64_t milliseconds,
                        std::function<void()> callback) override;
    void AbortTask(const std::string& taskId) override;

    void OnApplicationFocus(bool hasFocus) { _enabled = hasFocus; }

private:
    struct ScheduledTask {
        std::string Id;
        DateTime Time;
        LifetimeToken Holder;
        std::function<void()> Execute;
    };

    void RunDueTasks();
    void Free(std::size_t slot);

    /// A new task takes the slot freed last, so a poll that schedules itself again keeps its place in the order.
    std::vector<std::shared_ptr<ScheduledTask>> _tasks;
    std::vector<std::size_t> _freeSlots;
    bool _enabled = true;
};

} // namespace Trelk::Core::inline Utils
