#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/reactive/Event.h"

#include <span>

namespace Trelk {

/// A clip that is being played, and how far it is.
struct Voice {
    std::shared_ptr<const AudioClip> Clip;
    float Volume = 1;
    bool Loops = false;
    bool IsPlaying = false;
    std::size_t Position = 0;
};

/// Adds up the voices that play. Nothing is heard, and no device is touched, unless `Speakers` draw from it.
class Mixer {
public:
    /// The voice is mixed for as long as the caller keeps it.
    std::shared_ptr<Voice> Add(Voice voice);

    /// Fills the buffer with what comes next.
    void Mix(std::span<int16_t> output);

    /// Stops every voice and has the output opened anew.
    void Reset();
    Event<> WasReset;

    /// The names of the clips that play.
    std::vector<std::string> Playing() const;

private:
    std::vector<std::shared_ptr<Voice>> PlayingVoices() const;

    std::vector<std::weak_ptr<Voice>> _voices;
};

} // namespace Trelk
