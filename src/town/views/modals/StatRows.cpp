/*
 * Turns a current and a next value into the two texts of a modal's row: the value now and the
 * signed step to the next.
 */
#include "town/views/modals/StatRows.h"

#include "app/utils/Utils.h"
#include "ui/utils/NumberExtensions.h"

namespace Trelk::Core::inline Views {

void RenderAmountRow(const ModalStatRenderer& row, double current, double next, std::string_view symbol, bool isFloor) {
    row.Render(ToGameStringWith3Digits(current, false, isFloor), ToSignedDecimalGameStringWith3Digits(next - current),
               symbol);
}

void RenderRateRow(const ModalStatRenderer& row, double current, double next, std::string_view symbol) {
    // The unit is picked from the current rate and reused for the step, so that the two numbers
    // can be compared.
    const ProductionFormat unit = GetProductionUnit(current);
    row.Render(ToProductionString(current, unit), ToSignedProductionString(next - current, unit), symbol);
}

void RenderDurationRow(const ModalStatRenderer& row, double current, double next) {
    // Bonuses are single-precision, and a hair below 24 minutes must not read "23m 59s".
    row.Render(ToHumanReadableTime(std::round(current)), ToSignedHumanReadableTime(std::round(next - current)));
}

} // namespace Trelk::Core::inline Views
