#pragma once

namespace Trelk::Core::inline Controllers {

/// Tells the player, once the app is away, that a started research has cleared its area.
class IAreaClearedNotifier {
public:
    virtual ~IAreaClearedNotifier() = default;

    virtual void ScheduleAreaClearedNotification(int timeIntervalSeconds) = 0;
};

} // namespace Trelk::Core::inline Controllers
