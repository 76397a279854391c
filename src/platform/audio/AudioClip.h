#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Trelk {

/// A sound in memory. All of the game's sounds are mono, of 16 bits and at one rate.
struct AudioClip {
    static constexpr int SampleRate = 22050;

    /// "claim" names assets/audio/claim.wav, which is read once. Raises `FileException`.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);

    double LengthInSeconds() const { return static_cast<double>(Samples.size()) / SampleRate; }

    std::string Name;
    std::vector<int16_t> Samples;
};

} // namespace Trelk
