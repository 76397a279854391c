/*
 * Starting, claiming and cancelling each send a request through the client, wrapped so that a
 * failure is logged and gets its own message. A failed request throws at the co_await, so the
 * steps after it run only on success: a notification after a start, and a plot update followed by
 * a modal after a claim. Skipping time by ad sends no request and changes only the running model
 * it is given.
 */
#include "progression/controllers/ResearchController.h"

#include "app/utils/Utils.h"
#include "backend/utils/ErrorHandlers.h"
#include "progression/clients/ResearchClient.h"
#include "progression/controllers/IAreaClearedNotifier.h"
#include "progression/models/ResearchModel.h"
#include "progression/models/RunningResearchModel.h"
#include "services/models/AdsConfigurationModel.h"
#include "state/controllers/HalvoraController.h"
#include "ui/factories/CommonModals.h"

namespace Trelk::Core::inline Controllers {

// The skip settings are held by reference, so the object that the ads configuration returns must
// outlive this controller.
ResearchController::ResearchController(std::shared_ptr<ErrorHandlerBuilder> errors, ResearchClient& client,
                                       ModalFactory& modals, HalvoraController& halvoraController,
                                       const AdsConfigurationModel& ads, IAreaClearedNotifier& notifications)
    : _errors(std::move(errors)),
      _client(client),
      _modals(modals),
      _halvoraController(halvoraController),
      _notifications(notifications),
      _timeSkip(ads.GetAdConfiguration<ResearchTimeSkipModel>(RewardedAdType::ResearchTimeSkip)) {}

// The pointer is taken by value so that the coroutine keeps the research alive while it waits; the
// duration is read only afterwards.
Task<> ResearchController::StartResearch(std::shared_ptr<ResearchModel> research) {
    co_await WithErrorHandler(LogExceptionIfFaulted(_client.StartResearch(research->Symbol)),
                              _errors->WithMessage("Failed to start research").Create());
    // The notifier gets the duration divided by 1000, so 90,000 is passed on as 90.
    _notifications.ScheduleAreaClearedNotification(research->Duration / 1000);
}

Task<> ResearchController::ClaimResearch(std::string symbol, std::string areaId, std::string landPlotId,
                                         int landPlotPosition) {
    co_await WithErrorHandler(
        LogExceptionIfFaulted(_client.ClaimResearch(symbol, areaId, landPlotId, landPlotPosition)),
        _errors->WithMessage("Failed to claim research").Create());
    // The plots are updated before the modal is awaited, so they do not wait for it to open.
    _halvoraController.UpdateAreaPlots(symbol);
    co_await CreateResourceUnlockedModal(_modals, symbol);
}

Task<> ResearchController::CancelResearch(std::string symbol) {
    co_await WithErrorHandler(LogExceptionIfFaulted(_client.CancelResearch(symbol)),
                              _errors->WithMessage("Failed to cancel research").Create());
}

int ResearchController::GetResearchTimeSkipAmount() const {
    return _timeSkip.SkipAmount;
}

int ResearchController::GetMinResearchDurationToSkip() const {
    return _timeSkip.MinResearchDurationToSkip;
}

// A countdown of 600,000 with a skip amount of 300,000 is left at 300,000.
void ResearchController::SkipResearchTimeByAd(RunningResearchModel& running) const {
    running.Countdown.Set(running.Countdown.Value() - static_cast<float>(_timeSkip.SkipAmount));
}

} // namespace Trelk::Core::inline Controllers
