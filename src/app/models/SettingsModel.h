/*
 * Holds the scroll speed and the sound and music switches as observable properties, with ways to
 * restore the defaults.
 */
#pragma once

#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

/// The player's settings on this device.
class SettingsModel {
public:
    static constexpr float DEFAULT_SCROLL_SPEED = 1;

    Property<float> ScrollSpeedFactor{DEFAULT_SCROLL_SPEED};
    Property<bool> SoundEnabled{true};
    Property<bool> MusicEnabled{true};

    void ResetScrollSpeed() { ScrollSpeedFactor.Set(DEFAULT_SCROLL_SPEED); }
    void Reset() { UpdateFrom(SettingsModel()); }

    // Copies value by value through Set, so the Property objects themselves, and whatever is
    // subscribed to them, stay in place.
    void UpdateFrom(const SettingsModel& other) {
        SoundEnabled.Set(other.SoundEnabled.Value());
        MusicEnabled.Set(other.MusicEnabled.Value());
        ScrollSpeedFactor.Set(other.ScrollSpeedFactor.Value());
    }
};

} // namespace Trelk::Core::inline Models
