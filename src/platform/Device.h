#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Which of the two tutorials a new player meets. Only scripts and tests skip it.
enum class Tutorial { Standard, Alternative, Skipped };

/// A newer version of the game, as an app store describes it.
struct UpdateInfo {
    int availableVersion = 0;
    /// From 0 to 5.
    int priority = 0;
    /// Days since it came out.
    std::optional<int> staleness;
};

/// The machine the game runs on. This base does nothing that leaves the process and records what
/// it was asked; the window overrides what a desktop can really do.
class Device {
public:
    /// Preferences live in `dataDirectory`, or only in memory when that is empty.
    /// Throws when they cannot be read or written, since a lost identifier is a lost account.
    explicit Device(const std::filesystem::path& dataDirectory = {});
    /// Waits for a write of the file that is under way.
    virtual ~Device();

    /// A random secret, made on first start, by which the backend knows this device.
    const std::string& Identifier() const { return preferences.at("deviceId"); }

    /// What the platform layer keeps between runs. The game's own state lives on the backend.
    std::optional<std::string> Preference(const std::string& key) const;
    /// Writes the preferences' file when the value changes; a value that stands as it is, as most
    /// that a start sets do, is not written again.
    void SetPreference(const std::string& key, const std::string& value);
    /// While held, preferences are set in memory alone; once let go, what was set meanwhile is
    /// written on a thread of its own, and the next write waits for it. A start would otherwise
    /// wait on the disk before its main screen shows, for long while other programs write to it.
    void HoldWrites(bool hold);

    virtual void CopyToClipboard(const std::string& text) { clipboard = text; }
    virtual void OpenLink(const std::string& url) { openedLinks.push_back(url); }
    virtual void Vibrate() { ++vibrations; }
    virtual void Quit() { quitRequested = true; }

    /// Where the backend keeps the game, as the player would look for it: a folder or a server.
    std::string saveLocation;
    /// What the player should hear of when the game has started, as (title, text) pairs of
    /// translated terms' names: what opening the save found and mended.
    std::vector<std::pair<std::string, std::string>> notices;
    /// Whether this run made the identifier, for want of a file that holds one.
    bool IsNew() const { return isNew; }

    /// The operating system's language, by its English name.
    std::string systemLanguage = "English";
    /// Whether the game was started with --debug.
    bool debug = false;
    Tutorial tutorial = Tutorial::Standard;
    /// What the stand-in for the app store answers. A desktop has no store, so only tests set them.
    std::optional<UpdateInfo> update;
    bool storeFails = false;

    std::string clipboard;
    std::vector<std::string> openedLinks;
    int vibrations = 0;
    bool quitRequested = false;

private:
    std::filesystem::path file;
    bool isNew = false;
    std::map<std::string, std::string> preferences;
    /// Whether the file may lack what `preferences` holds, as its last write failed or was held.
    bool unwritten = false;
    bool holding = false;
    /// The write of what was held, while it is under way: whether it was written.
    std::future<bool> writing;
    void AwaitWrite();
};

/// `$XDG_DATA_HOME/verdona`.
std::filesystem::path DefaultDataDirectory();

} // namespace platform
