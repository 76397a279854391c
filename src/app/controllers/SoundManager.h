#pragma once

#include "platform/engine/Node.h"

namespace Trelk {
class Application;
class AudioSource;
class Container;
class Mixer;
} // namespace Trelk

namespace Trelk::Core::inline Models {
class SettingsModel;
}

namespace Trelk::Core::inline Controllers {

/// Plays the music and the sound effects, as far as the player's settings and the application's focus allow.
class SoundManager : public Owner {
public:
    SoundManager(Container& container, Application& application, Mixer& mixer, SettingsModel& settingsModel);

    /// "claim" plays assets/audio/claim.wav once.
    void PlaySound(const std::string& clip);

    /// Between these two the music follows the player's setting.
    void EnableBackgroundSound();
    void DisableBackgroundSound();

    /// For when something else has used the audio output.
    void ResetAudioAndUpdateBackgroundSound();

private:
    void InitializeSound();
    void UpdateBackgroundSound(bool musicEnabled);
    void StartBackgroundSound();
    void StopBackgroundSound();
    void OnApplicationFocus(bool hasFocus);

    Container& _container;
    Application& _application;
    Mixer& _mixer;
    SettingsModel& _settingsModel;
    Ref<AudioSource> _backgroundSource;
    bool _isBackgroundSoundEnabled = false;
    Subscription _musicEnabledSubscription;
};

} // namespace Trelk::Core::inline Controllers
