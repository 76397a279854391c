#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Models {
class AdsConfigurationModel;
class ResearchModel;
class RunningResearchModel;
struct ResearchTimeSkipModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class ResearchClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Factories {
class ModalFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
} // namespace Trelk::Core::inline Utils

namespace Trelk::Core::inline Controllers {

class IAreaClearedNotifier;

class HalvoraController;

/// The player's research actions. A failure is shown to the player, and fails the task too.
class ResearchController : public Owner {
public:
    ResearchController(std::shared_ptr<ErrorHandlerBuilder> errors, ResearchClient& client, ModalFactory& modals,
                       HalvoraController& halvoraController, const AdsConfigurationModel& ads,
                       IAreaClearedNotifier& notifications);

    Task<> StartResearch(std::shared_ptr<ResearchModel> research);
    /// Ends when the celebration is open.
    Task<> ClaimResearch(std::string symbol, std::string areaId, std::string landPlotId, int landPlotPosition);
    Task<> CancelResearch(std::string symbol);

    /// The milliseconds that one ad takes off.
    int GetResearchTimeSkipAmount() const;
    /// In milliseconds.
    int GetMinResearchDurationToSkip() const;
    /// Lowers the countdown alone; the research's ready time follows with the server's next answer.
    void SkipResearchTimeByAd(RunningResearchModel& running) const;

private:
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    ResearchClient& _client;
    ModalFactory& _modals;
    HalvoraController& _halvoraController;
    IAreaClearedNotifier& _notifications;
    const ResearchTimeSkipModel& _timeSkip;
};

} // namespace Trelk::Core::inline Controllers
