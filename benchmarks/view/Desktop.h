#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace bench {

/// Starts Qt on first use, with the software renderer, offscreen unless a platform is named.
void StartQt();

/// A data folder that holds the late-game save, and is removed with this object.
class LateGameFolder {
public:
    LateGameFolder();
    std::filesystem::path Path() const { return folder.path().toStdString(); }

private:
    QTemporaryDir folder;
};

/// A figure of a process's status, such as "VmRSS", in megabytes.
double StatusMegabytes(const std::string& field, const std::string& process = "self");

} // namespace bench
