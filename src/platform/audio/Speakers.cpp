/*
 * Feeds the mixer's samples to the system's default audio device. At the end of a frame the output
 * asks how much room the device's buffer has and mixes just that much. A change of devices or a
 * reset of the mixer opens the device anew.
 */
#include "platform/audio/Speakers.h"

#include "platform/async/Frame.h"
#include "platform/log/Log.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace Trelk {
namespace {

/// Lasts through a few slow frames, yet keeps a sound close to its tap.
constexpr qint64 BufferMicroseconds = 120'000;

} // namespace

/// The open device, topped up once a frame.
class Speakers::Output {
public:
    Output() {
        QObject::connect(&_devices, &QMediaDevices::audioOutputsChanged, [this] { Open(); });
        Open();
    }

    void Open() {
        // The stream belongs to the sink, so the pointer is cleared before the sink goes; it stays
        // null when no device is found, which turns feeding off.
        _stream = nullptr;
        _sink.reset();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            Log::Info("No audio output: the game is silent");
            return;
        }
        QAudioFormat format;
        format.setSampleRate(AudioClip::SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        _sink = std::make_unique<QAudioSink>(device, format);
        // Must precede the start to take effect. At 22,050 samples a second, 120 ms are 2,646
        // samples or 5,292 bytes.
        _sink->setBufferSize(format.bytesForDuration(BufferMicroseconds));
        _stream = _sink->start();
    }

    void Feed(Mixer& mixer) {
        // While this fails nothing is mixed, so playing voices keep their positions.
        if (_stream && _sink->state() != QAudio::StoppedState) {
            _samples.resize(static_cast<std::size_t>(_sink->bytesFree()) / sizeof(int16_t));
            mixer.Mix(_samples);
            const auto bytes = std::as_bytes(std::span(_samples));
            _stream->write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        }
    }

private:
    QMediaDevices _devices;
    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _stream = nullptr;
    std::vector<int16_t> _samples;
};

Speakers::Speakers(Mixer& mixer) : _output(std::make_unique<Output>()) {
    mixer.WasReset.Subscribe(Life(), [this] { _output->Open(); });
    // The mixer is captured by reference and must outlive this subscription.
    Frame::On(Frame::Phase::End, Life(), [this, &mixer] { _output->Feed(mixer); });
}

Speakers::~Speakers() = default;

} // namespace Trelk
