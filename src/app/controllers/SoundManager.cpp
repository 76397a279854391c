/*
 * Music is one looping source, created at the first start and kept for later ones, while a sound
 * effect gets a source of its own for each call. The player's MusicEnabled setting reaches
 * UpdateBackgroundSound through a subscription that EnableBackgroundSound opens and
 * DisableBackgroundSound disposes of. The flag _isBackgroundSoundEnabled tells the focus handler
 * whether it may touch the music at all.
 */
#include "app/controllers/SoundManager.h"

#include "app/models/SettingsModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"

namespace Trelk::Core::inline Controllers {

SoundManager::SoundManager(Container& container, Application& application, Mixer& mixer, SettingsModel& settingsModel)
    : _container(container), _application(application), _mixer(mixer), _settingsModel(settingsModel) {
    // The callback captures this, so the subscription is tied to Life() and must not outlast the
    // object.
    application.HasFocus.Changed().Subscribe(Life(), [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void SoundManager::PlaySound(const std::string& clip) {
    // The setting is read once, at the call: switching sounds off keeps the next effect from
    // starting but does nothing here to one already begun.
    if (_settingsModel.SoundEnabled.Value()) {
        Template("app/SoundEffect").Instantiate<AudioSource>(_container, _application.Persistent())->SetClip(clip);
    }
}

void SoundManager::EnableBackgroundSound() {
    _isBackgroundSoundEnabled = true;
    InitializeSound();
}

void SoundManager::DisableBackgroundSound() {
    StopBackgroundSound();
    // With the flag down, a return of focus leaves the stopped source silent; otherwise
    // OnApplicationFocus would find it not playing and start it.
    _isBackgroundSoundEnabled = false;
    // Ends the reaction to the setting, and lets InitializeSound subscribe again at the next
    // EnableBackgroundSound.
    _musicEnabledSubscription.Dispose();
}

void SoundManager::ResetAudioAndUpdateBackgroundSound() {
    _mixer.Reset();
    UpdateBackgroundSound(_settingsModel.MusicEnabled.Value());
}

void SoundManager::InitializeSound() {
    // A second EnableBackgroundSound with no disable between keeps the first subscription, so one
    // change of the setting is handled once.
    if (_musicEnabledSubscription.IsActive()) {
        Log::Warning("Music enabled subscription already exists, ignoring");
        return;
    }
    _musicEnabledSubscription =
        _settingsModel.MusicEnabled.Subscribe(Life(), [this](bool enabled) { UpdateBackgroundSound(enabled); });
}

void SoundManager::UpdateBackgroundSound(bool musicEnabled) {
    if (musicEnabled) {
        StartBackgroundSound();
    } else {
        StopBackgroundSound();
    }
}

void SoundManager::StartBackgroundSound() {
    if (!_backgroundSource) {
        _backgroundSource =
            Template("app/BackgroundMusic").Instantiate<AudioSource>(_container, _application.Persistent());
        _backgroundSource->SetLoop(true);
    }
    _isBackgroundSoundEnabled = true;
    if (!_backgroundSource->IsPlaying()) {
        _backgroundSource->Play();
    }
}

// Keeps both the source and the flag, so that turning the setting on again reuses the source.
void SoundManager::StopBackgroundSound() {
    if (_backgroundSource) {
        _backgroundSource->Stop();
    }
}

void SoundManager::OnApplicationFocus(bool hasFocus) {
    if (!_isBackgroundSoundEnabled || !_backgroundSource) {
        return;
    }
    // The flag alone cannot decide the resume, because turning the setting off stops the music but
    // leaves the flag true. For example, with music switched off, losing focus pauses the source,
    // and on return MusicEnabled is false, so Play is skipped.
    if (!hasFocus) {
        _backgroundSource->Pause();
    } else if (_settingsModel.MusicEnabled.Value() && !_backgroundSource->IsPlaying()) {
        _backgroundSource->Play();
    }
}

} // namespace Trelk::Core::inline Controllers
