#pragma once

#include "services/controllers/IAnalyticsWatcher.h"

namespace Trelk::Core::inline Models {
class ResearchTreeModel;
}

namespace Trelk::Core::inline Controllers {

/// Reports each research that starts, is claimed or is cancelled.
class ResearchAnalytics : public IAnalyticsWatcher {
public:
    explicit ResearchAnalytics(ResearchTreeModel& researchTree) : _researchTree(researchTree) {}

    void Watch(AnalyticsController& analytics, const LifetimeToken& life) override;

private:
    ResearchTreeModel& _researchTree;
};

} // namespace Trelk::Core::inline Controllers
