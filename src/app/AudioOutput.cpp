/*
 * Lets a sink from a separately loaded library pull sound from the mixer through a sequential
 * QIODevice. SetPlaying posts each request to the stream's own thread, where the library is loaded
 * and the sink is opened and closed. The sink pointer is the playing state: a repeated request
 * changes nothing, and if no sink can be had it stays null and a stop has nothing to do.
 */
#include "app/AudioOutput.h"

#include "engine/Log.h"
#include "platform/AudioMixer.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLibrary>

#include <algorithm>

namespace app {
namespace {

/// Short enough for a click to feel immediate, long enough not to run dry.
constexpr qint64 bufferMicroseconds = 60'000;
/// 16-bit mono samples.
constexpr qint64 bufferBytes =
    platform::soundSampleRate * qint64(sizeof(std::int16_t)) * bufferMicroseconds / 1'000'000;

/// The library that opens the audio device, found beside the installed program.
class SinkLibrary {
public:
    using Open = QObject* (*)(QIODevice*, int, qint64);
    using Close = void (*)(QObject*);

    SinkLibrary()
        : library(QCoreApplication::applicationDirPath() + "/../lib/verdona/libverdona-sound") {
        open = reinterpret_cast<Open>(library.resolve("VerdonaOpenAudioSink"));
        close = reinterpret_cast<Close>(library.resolve("VerdonaCloseAudioSink"));
        if (!open || !close) {
            engine::LogError("no sound: " + library.errorString().toStdString());
            // OpenSink tests `open` alone, so clearing it when either symbol is missing means that
            // no sink is opened without a `close` to end it.
            open = nullptr;
        }
    }

    Open open = nullptr;
    Close close = nullptr;

private:
    QLibrary library;
};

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
            library->close(std::exchange(sink, nullptr));
        }
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return bufferBytes; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Rounds down to whole samples: a request for 7 bytes renders 3 samples and returns 6.
        samples.resize(static_cast<size_t>(maxSize) / sizeof(std::int16_t));
        mixer.Render(samples);
        const auto bytes = std::as_bytes(std::span(samples));
        std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
        return std::ssize(bytes);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void OpenSink() {
        if (!library) {
            library = std::make_unique<SinkLibrary>();
        }
        // A library that failed to load is kept, so later plays neither load it again nor repeat
        // the log line; a null sink is tried again at the next play.
        if (library->open) {
            sink = library->open(this, platform::soundSampleRate, bufferBytes);
        }
    }

    platform::AudioMixer& mixer;
    std::vector<std::int16_t> samples;
    /// Loaded on the first play, on this thread.
    std::unique_ptr<SinkLibrary> library;
    QObject* sink = nullptr;
};

AudioOutput::AudioOutput(platform::AudioMixer& mixer) : stream(new Stream(mixer)) {
    stream->moveToThread(&thread);
    // The ending thread still carries out deferred deletions after this signal, so the stream's
    // destructor closes the sink on the thread that opened it.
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
