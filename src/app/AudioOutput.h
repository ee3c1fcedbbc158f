#pragma once

#include <QThread>

namespace platform {
class AudioMixer;
}

namespace app {

/// Feeds the default audio device from the mixer, on a thread of its own so that neither opening
/// the device nor a slow frame holds up the other. Without a device it does nothing.
class AudioOutput {
public:
    /// The mixer must outlive the output. Starts suspended.
    explicit AudioOutput(platform::AudioMixer& mixer);
    ~AudioOutput();

    /// Opens the device, or lets go of it; the mixer keeps its place meanwhile.
    void SetPlaying(bool playing);

private:
    class Stream;

    QThread thread;
    /// Lives on `thread`, which deletes it when it ends.
    Stream* stream;
};

} // namespace app
