// The part of the sound output that needs the system's audio libraries, loaded by the game only
// once it first plays, so that those libraries do not lengthen its start.

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

extern "C" {

/// A sink that plays 16-bit mono samples read from `source` on the default audio device, or null
/// without a device.
Q_DECL_EXPORT QObject* VerdonaOpenAudioSink(QIODevice* source, int sampleRate, qint64 bufferBytes) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* sink = new QAudioSink(device, format);
    sink->setBufferSize(bufferBytes);
    sink->start(source);
    return sink;
}

/// Stops and deletes what `VerdonaOpenAudioSink` gave.
Q_DECL_EXPORT void VerdonaCloseAudioSink(QObject* sink) {
    auto* audio = static_cast<QAudioSink*>(sink);
    audio->stop();
    delete audio;
}
}
