/*
 * Records each world page as it is left, and returns by taking the latest one off that history.
 */
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Models {

PageModel::PageModel() {
    CurrentPage.Observe().Pairwise().Subscribe(Life(), [this](const Pair<Page>& change) {
        if (IsWorldPage(change.Previous)) {
            _worldPageHistory.push_back(change.Previous);
        }
    });
}

bool PageModel::IsWorldPage(Page page) {
    return std::ranges::count(WorldPages, page) > 0;
}

void PageModel::GoHome() {
    CurrentPage.Set(HomePage);
}

void PageModel::Return() {
    if (_worldPageHistory.empty()) {
        return;
    }
    const Page page = _worldPageHistory.back();
    // Removed before the set, because that change may itself push the page being left.
    _worldPageHistory.pop_back();
    CurrentPage.Set(page);
}

} // namespace Trelk::Core::inline Models
