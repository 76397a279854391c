/*
 * Follows the state of each research in the tree, present or added later, and sends an analytics
 * event named after the new state whenever it changes.
 */
#include "progression/controllers/ResearchAnalytics.h"

#include "progression/models/ResearchTreeModel.h"
#include "services/controllers/AnalyticsController.h"

namespace Trelk::Core::inline Controllers {
namespace {

const char* EventOf(ResearchState state) {
    switch (state) {
    case ResearchState::RUNNING:
        return "research_start";
    case ResearchState::ACTIVE:
        return "research_claim";
    // Any state other than RUNNING and ACTIVE counts as a cancel, such as the LOCKED that
    // ResearchClient::CancelResearch sets.
    default:
        return "research_cancel";
    }
}

} // namespace

void ResearchAnalytics::Watch(AnalyticsController& analytics, const LifetimeToken& life) {
    _researchTree.ObserveCurrentAndAdded().Subscribe(
        life, [&analytics, life](const std::shared_ptr<ResearchModel>& research) {
            // The symbol is copied, so the handler does not keep the research alive. The analytics
            // controller is held by reference and must outlast the lifetime token.
            research->State.Changed().Subscribe(life, [&analytics, symbol = research->Symbol](ResearchState state) {
                analytics.TrackEvent(EventOf(state), {{"symbol", symbol}});
            });
        });
}

} // namespace Trelk::Core::inline Controllers
