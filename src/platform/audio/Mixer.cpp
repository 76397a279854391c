/*
 * Mixes voices that others own: the list holds weak pointers, and a voice counts only while its
 * owner keeps it and it is playing. Mixing moves each voice's position on, so the output buffers
 * asked for are what makes time pass for a sound.
 */
#include "platform/audio/Mixer.h"

#include "platform/numerics/Math.h"

namespace Trelk {
namespace {

float NextSample(Voice& voice) {
    const float sample = voice.Volume * voice.Clip->Samples[voice.Position];
    // Wrapping at once keeps the position a valid index for the next call, also for a voice that
    // has just ended and is played again.
    if (++voice.Position == voice.Clip->Samples.size()) {
        voice.Position = 0;
        voice.IsPlaying = voice.Loops;
    }
    return sample;
}

} // namespace

std::shared_ptr<Voice> Mixer::Add(Voice voice) {
    std::erase_if(_voices, [](const auto& held) { return held.expired(); });
    auto added = std::make_shared<Voice>(std::move(voice));
    _voices.push_back(added);
    return added;
}

void Mixer::Mix(std::span<int16_t> output) {
    const auto voices = PlayingVoices();
    for (int16_t& sample : output) {
        float sum = 0;
        for (const auto& voice : voices) {
            // The flag is tested for each sample because a clip may end in the middle of the
            // buffer.
            sum += voice->IsPlaying ? NextSample(*voice) : 0;
        }
        // Two voices at 30,000 sum to 60,000, beyond the 32,767 of an int16_t, so the sum stays a
        // float until this cast.
        sample = Math::SaturatingCast<int16_t>(sum);
    }
}

void Mixer::Reset() {
    for (const auto& voice : PlayingVoices()) {
        voice->IsPlaying = false;
        voice->Position = 0;
    }
    WasReset.Raise();
}

std::vector<std::string> Mixer::Playing() const {
    std::vector<std::string> names;
    for (const auto& voice : PlayingVoices()) {
        names.push_back(voice->Clip->Name);
    }
    return names;
}

std::vector<std::shared_ptr<Voice>> Mixer::PlayingVoices() const {
    std::vector<std::shared_ptr<Voice>> playing;
    for (const auto& held : _voices) {
        if (auto voice = held.lock(); voice && voice->IsPlaying) {
            playing.push_back(std::move(voice));
        }
    }
    return playing;
}

} // namespace Trelk
