/*
 * Ties a voice in the mixer to a component: the component holds the owning pointer, so replacing
 * or dropping it takes the sound out of the mix.
 */
#include "platform/audio/AudioSource.h"

namespace Trelk {

HALVORA_COMPONENT(AudioSource);

void AudioSource::Awake() {
    if (!_clip->empty()) {
        SetClip(*_clip);
    }
}

void AudioSource::SetClip(const std::string& name) {
    // The new voice starts paused, unlooped and at position 0, so looping and playing must be set
    // again after a change of clip.
    _voice = _mixer.Add({.Clip = AudioClip::Load(name), .Volume = *_volume});
}

void AudioSource::Stop() {
    Pause();
    Sound().Position = 0;
}

Voice& AudioSource::Sound() const {
    return _voice ? *_voice : throw MissingReferenceException("The audio source has no clip");
}

} // namespace Trelk
