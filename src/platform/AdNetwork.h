#pragma once

#include "engine/Event.h"

#include <set>
#include <string>

namespace platform {

enum class AdCompletion { Skipped, Completed, Unknown };

struct AdError {
    std::string kind;
    std::string message;
};

/// Stands in for a network of rewarded videos; reached through `engine::Shared`. Nothing leaves the
/// machine: whoever listens to `ShowingChanged` shows a house advertisement and calls `Finish`.
/// Every answer comes in a later frame.
class AdNetwork {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const AdError&)>;

    struct ShowListener {
        engine::Owner owner;
        Done started;
        std::function<void(AdCompletion)> completed;
        Failed failed;
    };

    void Initialize(engine::Owner owner, Done done, Failed failed);
    bool IsInitialized() const { return initialized; }
    void Load(engine::Owner owner, const std::string& placement, Done done, Failed failed);
    /// Uses up the loaded video.
    void Show(const std::string& placement, ShowListener listener);
    bool IsShowing() const { return showing.owner.IsAlive(); }

    engine::Event ShowingChanged;
    void Finish(AdCompletion completion);

    // For tests: how many of the next requests fail.
    int initializeFailures = 0;
    int loadFailures = 0;
    int showFailures = 0;

private:
    bool initialized = false;
    std::set<std::string> loaded;
    ShowListener showing;
};

} // namespace platform
