#pragma once

#include "platform/audio/Mixer.h"
#include "platform/engine/Component.h"

namespace Trelk {

/// Plays one clip for as long as its node exists.
class AudioSource : public Component {
public:
    explicit AudioSource(Mixer& mixer) : _mixer(mixer) {}

    void SetClip(const std::string& name);
    Seconds ClipLength() const { return Seconds(Sound().Clip->LengthInSeconds()); }
    void SetLoop(bool loops) { Sound().Loops = loops; }

    bool IsPlaying() const { return _voice && _voice->IsPlaying; }
    /// Goes on from where it was paused.
    void Play() { Sound().IsPlaying = true; }
    void Pause() { Sound().IsPlaying = false; }
    void Stop();

private:
    void Awake() override;
    void OnDestroy() override { _voice.reset(); }
    Voice& Sound() const;

    Mixer& _mixer;
    Setting<std::string> _clip{this, "clip", ""};
    Setting<float> _volume{this, "volume", 1};
    std::shared_ptr<Voice> _voice;
};

} // namespace Trelk
