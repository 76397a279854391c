#include "app/controllers/SoundManager.h"
#include "app/models/SettingsModel.h"
#include "platform/audio/AudioSource.h"

namespace Trelk::Core::inline Views {

/// Plays its node's audio source once, if sound is on, and then destroys the node.
class DestroyAfterSound : public Component {
public:
    explicit DestroyAfterSound(SettingsModel& settingsModel) : _settingsModel(settingsModel) {}

private:
    void Start() override {
        const auto audioSource = GetNode().GetComponent<AudioSource>();
        if (!audioSource) {
            Log::Warning("AudioSource not found on {}; it will not be destroyed", GetNode().Path());
        } else if (_settingsModel.SoundEnabled.Value()) {
            audioSource->Play();
            After(audioSource->ClipLength(), Life(), [this] { Destroy(); });
        } else {
            Destroy();
        }
    }

    SettingsModel& _settingsModel;
};

/// Plays a sound when its button is tapped, in the scenes that have sound.
class InstantiateSound : public Component {
public:
    explicit InstantiateSound(IfBound<SoundManager> soundManager) : _soundManager(soundManager) {}

private:
    void Awake() override {
        _taps = GetNode().On("clicked", Life(), [this] { OnTap(); });
    }

    void OnTap() {
        if (_sound->empty()) {
            Log::Warning("The sound of {} is not assigned; nothing can be instantiated", GetNode().Path());
            _taps.Dispose();
        } else if (_soundManager) {
            _soundManager->PlaySound(*_sound);
        }
    }

    IfBound<SoundManager> _soundManager;
    Setting<std::string> _sound{this, "sound", ""};
    Subscription _taps;
};

HALVORA_COMPONENT(DestroyAfterSound);
HALVORA_COMPONENT(InstantiateSound);

} // namespace Trelk::Core::inline Views
