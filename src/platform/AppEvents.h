#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

/// Stands in for an app-events service. It only keeps, in memory, what it would report.
class AppEvents {
public:
    struct Entry {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    static AppEvents& Current();

    /// Notes that the game has come to the front.
    void ActivateApp() { ++activations; }
    void LogAppEvent(Entry entry) { entries.push_back(std::move(entry)); }

    int Activations() const { return activations; }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    int activations = 0;
    std::vector<Entry> entries;
};

} // namespace platform
