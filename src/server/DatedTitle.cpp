#include "server/DatedTitle.h"

#include "server/Content.h"

namespace server {
namespace {

std::map<std::string, DatedTitle::Writer>& Writers() {
    static std::map<std::string, DatedTitle::Writer> writers;
    return writers;
}

} // namespace

DatedTitle::DatedTitle(const std::string& key, Writer writer) {
    if (!Writers().emplace(key, writer).second) {
        throw std::logic_error("\"" + key + "\" is dated twice");
    }
}

void DatedTitle::WriteAll(const Content& content, engine::DateTime now,
                          std::map<std::string, std::string>& texts) {
    for (const auto& [key, writer] : Writers()) {
        if (!texts.contains(key)) {
            texts.emplace(key, writer(content, now));
        }
    }
}

std::map<std::string, std::string> DatedTitle::WriteLacking(const Content& content,
                                                            engine::DateTime now) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, writer] : Writers()) {
        if (!content.TitleTexts().contains(key)) {
            texts.emplace(key, writer(content, now));
        }
    }
    return texts;
}

std::optional<std::string> DatedTitle::Write(const Content& content, engine::DateTime now,
                                             const std::string& key) {
    const auto found = Writers().find(key);
    if (found == Writers().end()) {
        return std::nullopt;
    }
    return found->second(content, now);
}

} // namespace server
