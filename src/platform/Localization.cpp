#include "platform/Localization.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <set>

namespace platform {
namespace {

constexpr const char* preferenceKey = "language";

size_t IndexOf(std::string_view name) {
    return std::ranges::find(languages, name, &Language::name) - languages.begin();
}

size_t CurrentIndex() {
    Services* services = Services::Current();
    if (!services) {
        return 0;
    }
    if (!services->language) {
        const size_t stored = IndexOf(services->device.Preference(preferenceKey).value_or(""));
        services->language = stored < languages.size() ? stored : 0;
    }
    return *services->language;
}

} // namespace

TermTable LoadTerms(const std::filesystem::path& folder) {
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    TermTable table;
    for (const auto& file : files) {
        using Entries = std::map<std::string, std::map<std::string, std::string>>;
        for (auto& [term, texts] : engine::FromJson<Entries>(engine::ReadJsonFile(file))) {
            for (size_t i = 0; i < languages.size(); ++i) {
                const std::string code(languages[i].code);
                if (texts[code].empty()) {
                    throw engine::JsonError("no text in " + code, file.string() + ": " + term);
                }
                table[term][i] = std::move(texts[code]);
            }
        }
    }
    return table;
}

const std::string& Translate(std::string_view term) {
    static const TermTable table = LoadTerms(engine::ContentDirectory() / "terms");
    if (const auto found = table.find(term); found != table.end()) {
        return found->second[CurrentIndex()];
    }
    static std::set<std::string> unknown;
    engine::Log(engine::LogLevel::Fault, "unknown term \"" + std::string(term) + '"');
    return *unknown.emplace(term).first;
}

bool HasLanguage(std::string_view name) {
    return IndexOf(name) < languages.size();
}

std::string_view CurrentLanguage() {
    return languages[CurrentIndex()].name;
}

void SetCurrentLanguage(std::string_view name) {
    if (HasLanguage(name)) {
        ThisDevice().SetPreference(preferenceKey, std::string(name));
        Services::Current()->language = IndexOf(name);
    }
}

} // namespace platform
