/*
 * Turns a WAV asset into samples ready for mixing and shares the result. A load first looks in a
 * cache kept for the whole program; on a miss the file is read, its chunks are searched for format
 * and data, and the samples are converted to the machine's byte order.
 */
#include "platform/audio/AudioClip.h"

#include "platform/storage/Files.h"

#include <QtEndian>

namespace Trelk {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;

/// The content of a WAV file's chunk; empty when it has none of that name.
std::string_view Chunk(std::string_view file, std::string_view name) {
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = qFromLittleEndian<quint32>(file.data() + at + name.size());
        if (file.substr(at).starts_with(name)) {
            return file.substr(at + ChunkHeaderSize, size);
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: size 5 moves on
        // by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

bool IsGameFormat(std::string_view format) {
    const auto field = [&](int offset) { return qFromLittleEndian<quint16>(format.data() + offset); };
    constexpr int Coding = 0, Channels = 2, Rate = 4, Bits = 14, Pcm = 1;
    // The size test must come first, since the field reads do not check bounds.
    return format.size() >= FormatSize && field(Coding) == Pcm && field(Channels) == 1 &&
           field(Rate) == AudioClip::SampleRate && field(Bits) == 16;
}

AudioClip Read(const std::string& name) {
    const std::string file = ReadAsset("audio/" + name + ".wav");
    const std::string_view data = Chunk(file, "data");
    // At least one whole sample is required because the mixer reads a sample before it tests for
    // the end.
    if (!IsGameFormat(Chunk(file, "fmt ")) || data.size() < sizeof(int16_t)) {
        throw FileException(fmt::format("The sound {} is not a mono WAV of 16 bits at 22,050 Hz", name));
    }
    AudioClip clip{name, std::vector<int16_t>(data.size() / sizeof(int16_t))};
    qFromLittleEndian<qint16>(data.data(), std::ssize(clip.Samples), clip.Samples.data());
    return clip;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    auto& clip = clips[name];
    if (!clip) {
        // If reading throws, the entry stays null and the next call tries again.
        clip = std::make_shared<AudioClip>(Read(name));
    }
    return clip;
}

} // namespace Trelk
