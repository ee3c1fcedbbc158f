#pragma once

#include "app/Host.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/backend/BackendClient.h"

#include <QQuickWindow>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace drive {
class Rig;
}

namespace bench {

/// Starts Qt on first use, with the software renderer, offscreen unless a platform is named.
void StartQt();

/// A data folder that holds the late-game save, changed by `alter` if given, and is removed with
/// this object.
class LateGameFolder {
public:
    explicit LateGameFolder(const std::function<void(drive::Rig&)>& alter = {});
    std::filesystem::path Path() const { return folder.path().toStdString(); }

private:
    QTemporaryDir folder;
};

/// The late game in its window and in real time, as the program hosts it, but without sound; with
/// a live event that began a day ago and runs for a month, if asked.
struct WindowedGame {
    explicit WindowedGame(bool event = false, const std::function<void(drive::Rig&)>& alter = {});

    LateGameFolder folder;
    platform::Device device{folder.Path()};
    platform::BackendClient backend;
    platform::Audio audio;
    app::Host host{backend, audio, device};
    QQuickWindow& window;
};

/// Lets real time pass until `done` holds, for at most `most`.
bool RunUntil(const std::function<bool()>& done,
              std::chrono::milliseconds most = std::chrono::seconds(30));

/// A figure of a process's status, such as "VmRSS", in megabytes.
double StatusMegabytes(const std::string& field, const std::string& process = "self");

} // namespace bench
