/*
 * Shows a recipe's input at the discount of the account's proficiency in its output, and again
 * when that level changes.
 */
#include "progression/utils/ProficiencyInputDiscount.h"

#include "progression/models/ProficiencyModel.h"
#include "progression/utils/ProficiencyExtensions.h"

namespace Trelk::Core::inline Utils {

void ProficiencyInputDiscount::FollowAdjustedInput(const std::shared_ptr<ResourceModel>& input,
                                                   const std::string& outputSymbol, Show show,
                                                   const LifetimeToken& holder) {
    const auto follow = [input, show, holder](const std::shared_ptr<ProficiencyResourceModel>& proficiency) {
        // Tied to the same holder as the outer wait, so both end together. A null level passes the
        // input on undiscounted.
        proficiency->CurrentLevel.Subscribe(holder, [input, show](const ProficiencyExtensions::Level& level) {
            show(ProficiencyExtensions::GetAdjustedInput(level, input));
        });
    };
    WhenItemAvailable(_proficiencyModel, ToUpper(outputSymbol), follow, holder);
}

} // namespace Trelk::Core::inline Utils
