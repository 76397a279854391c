/*
 * Mixes short clips into a small buffer to pin the sums sample by sample, and loads each sound
 * asset to see that it has a length.
 */
#include "platform/audio/Mixer.h"

#include "platform/storage/Files.h"

namespace Trelk {
namespace {

TEST(Mixer, AddsVoicesLoopsAndSaturates) {
    const auto clip = std::make_shared<AudioClip>(AudioClip{"two samples", {100, 30000}});
    Mixer mixer;
    const auto loop = mixer.Add({.Clip = clip, .Volume = 0.5f, .Loops = true, .IsPlaying = true});
    const auto once = mixer.Add({.Clip = clip, .IsPlaying = true});
    mixer.Add({.Clip = clip, .IsPlaying = true});
    std::array<int16_t, 4> output{};
    mixer.Mix(output);

    // The voice whose handle was dropped adds nothing: 50 + 100 = 150, then 15000 + 30000 is
    // capped at 32767, and after that only the loop sounds.
    EXPECT_THAT(output, testing::ElementsAre(150, 32767, 50, 15000));
    EXPECT_FALSE(once->IsPlaying);
}

TEST(Mixer, CanReadEverySoundOfTheGame) {
    for (const auto& file : ListAssets("audio")) {
        EXPECT_GT(AudioClip::Load(std::filesystem::path(file).stem())->LengthInSeconds(), 0.01) << file;
    }
}

} // namespace
} // namespace Trelk
