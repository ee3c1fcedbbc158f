/*
 * Keeps a process-wide table from title data key to the functions that write its JSON text.
 * Constructing a DatedTitle fills the table, and the static functions read it. They differ in what
 * they skip: keys already in a given map, keys the content holds, or nothing.
 */
#include "server/DatedTitle.h"

#include "server/Content.h"

namespace server {
namespace {

struct KeyWriters {
    DatedTitle::Writer text;
    DatedTitle::Writer quoted;
};

// A local static is built on first use, so registrations at namespace scope in other source files
// work whatever order they are initialised in.
std::map<std::string, KeyWriters>& Writers() {
    static std::map<std::string, KeyWriters> writers;
    return writers;
}

} // namespace

DatedTitle::DatedTitle(const std::string& key, Writer writer, Writer quoted) {
    if (!Writers().emplace(key, KeyWriters{writer, quoted}).second) {
        throw std::logic_error("\"" + key + "\" is dated twice");
    }
}

void DatedTitle::WriteAll(const Content& content, engine::DateTime now,
                          std::map<std::string, std::string>& texts) {
    for (const auto& [key, writer] : Writers()) {
        if (!texts.contains(key)) {
            texts.emplace(key, writer.text(content, now));
        }
    }
}

std::map<std::string, std::string> DatedTitle::WriteLacking(const Content& content,
                                                            engine::DateTime now) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, writer] : Writers()) {
        if (!content.TitleTexts().contains(key)) {
            texts.emplace(key, writer.text(content, now));
        }
    }
    return texts;
}

std::map<std::string, std::string> DatedTitle::WriteLackingQuoted(const Content& content,
                                                                  engine::DateTime now) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, writer] : Writers()) {
        if (content.TitleTexts().contains(key)) {
            continue;
        }
        // Without a quoted writer the plain text is escaped here, so both branches must yield the
        // same string for a key.
        if (writer.quoted) {
            texts.emplace(key, writer.quoted(content, now));
        } else {
            std::string quoted;
            engine::detail::AppendQuoted(quoted, writer.text(content, now));
            texts.emplace(key, std::move(quoted));
        }
    }
    return texts;
}

// Does not look at the content's own texts, so a registered key is written afresh even where the
// content holds it.
std::optional<std::string> DatedTitle::Write(const Content& content, engine::DateTime now,
                                             const std::string& key) {
    const auto found = Writers().find(key);
    if (found == Writers().end()) {
        return std::nullopt;
    }
    return found->second.text(content, now);
}

} // namespace server
