#pragma once

#include "ui/views/dialogs/ModalStatRenderer.h"

namespace Trelk::Core::inline Views {

// The kinds of row that the modals of factories and mines share. Each shows `current` and the step to `next`.

void RenderAmountRow(const ModalStatRenderer& row, double current, double next, std::string_view symbol,
                     bool isFloor = true);
/// Takes units per hour.
void RenderRateRow(const ModalStatRenderer& row, double current, double next, std::string_view symbol = {});
/// Takes milliseconds.
void RenderDurationRow(const ModalStatRenderer& row, double current, double next);

} // namespace Trelk::Core::inline Views
