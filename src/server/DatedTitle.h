#pragma once

#include "engine/Json.h"

namespace server {

class Content;

/// A key of the title data that the service writes from a plan around its own clock, so that dated
/// content never runs out. Register one at namespace scope, like a `Function`. A key that the
/// content holds as it stands is served as it stands.
struct DatedTitle {
    /// Writes the key's JSON text.
    using Writer = std::string (*)(const Content& content, engine::DateTime now);

    /// `quoted`, if given, writes the same text as a JSON text, quoted and escaped, as an answer
    /// holds it.
    DatedTitle(const std::string& key, Writer writer, Writer quoted = nullptr);

    /// Adds every registered key that `texts` lacks, as JSON text.
    static void WriteAll(const Content& content, engine::DateTime now,
                         std::map<std::string, std::string>& texts);
    /// The registered keys that the content lacks, as JSON text.
    static std::map<std::string, std::string> WriteLacking(const Content& content,
                                                           engine::DateTime now);
    /// The same, each quoted and escaped as a JSON text.
    static std::map<std::string, std::string> WriteLackingQuoted(const Content& content,
                                                                 engine::DateTime now);
    /// The text of one registered key, or nothing for a key that is not dated.
    static std::optional<std::string> Write(const Content& content, engine::DateTime now,
                                            const std::string& key);
};

} // namespace server
