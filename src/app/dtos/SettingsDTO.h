/*
 * Carries the player's settings as a plain described record, which SettingsConverter turns into a
 * SettingsModel and back.
 */
#pragma once

#include <boost/describe.hpp>

namespace Trelk::Core::inline DTOs {

// SettingsConverter fills this by position, so the order of the fields matters: swapping the two
// bools would still compile and exchange their values.
struct SettingsDTO {
    // These initial values are not the player's defaults; with no stored record, SettingsConverter
    // keeps those of a fresh SettingsModel.
    float ScrollSpeedFactor = 0;
    bool SoundEnabled = false;
    bool MusicEnabled = false;
};
BOOST_DESCRIBE_STRUCT(SettingsDTO, (), (ScrollSpeedFactor, SoundEnabled, MusicEnabled))

} // namespace Trelk::Core::inline DTOs
