#include "app/AudioOutput.h"

#include "platform/AudioMixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>
#include <memory>

namespace app {
namespace {

/// Short enough for a click to feel immediate, long enough not to run dry.
constexpr qint64 bufferMicroseconds = 60'000;

QAudioFormat MixerFormat() {
    QAudioFormat format;
    format.setSampleRate(platform::soundSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

/// The mixer as an endless file, and the sink that reads it.
class AudioOutput::Stream : public QIODevice {
public:
    explicit Stream(platform::AudioMixer& mixer) : mixer(mixer) { open(ReadOnly | Unbuffered); }
    ~Stream() override { SetPlaying(false); }

    void SetPlaying(bool playing) {
        if (playing && !sink) {
            OpenSink();
        } else if (!playing && sink) {
            sink->stop();
            sink.reset();
        }
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return MixerFormat().bytesForDuration(bufferMicroseconds);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        samples.resize(static_cast<size_t>(maxSize) / sizeof(std::int16_t));
        mixer.Render(samples);
        const auto bytes = std::as_bytes(std::span(samples));
        std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
        return std::ssize(bytes);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void OpenSink() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return;
        }
        sink = std::make_unique<QAudioSink>(device, MixerFormat());
        sink->setBufferSize(MixerFormat().bytesForDuration(bufferMicroseconds));
        sink->start(this);
    }

    platform::AudioMixer& mixer;
    std::vector<std::int16_t> samples;
    std::unique_ptr<QAudioSink> sink;
};

AudioOutput::AudioOutput(platform::AudioMixer& mixer) : stream(new Stream(mixer)) {
    stream->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, stream, &QObject::deleteLater);
    thread.start();
}

AudioOutput::~AudioOutput() {
    thread.quit();
    thread.wait();
}

void AudioOutput::SetPlaying(bool playing) {
    QMetaObject::invokeMethod(stream, [target = stream, playing] { target->SetPlaying(playing); });
}

} // namespace app
