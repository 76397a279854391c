#pragma once

#include "platform/time/DateTime.h"

/// The device's clock: process-wide and safe on any thread. Tests freeze it and step it by hand.
namespace Trelk::Clock {

DateTime UtcNow();

/// Stops the clock at that instant until `Release`.
void Freeze(DateTime at);

/// Moves the clock, frozen or running.
void Advance(TimeSpan span);

/// Goes back to the system's time.
void Release();

bool IsFrozen();

} // namespace Trelk::Clock
