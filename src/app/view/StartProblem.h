#pragma once

#include "server/OpenError.h"

#include <optional>

namespace app {

/// The term of the heading of the notice that says why the game cannot start, the reason being
/// none for a problem that is not the data folder's. A damaged save is said to have a backup to
/// take its place only when one was found.
inline const char* ProblemTerm(std::optional<server::OpenError::Reason> reason, bool backupFound) {
    using Reason = server::OpenError::Reason;
    if (!reason) {
        return "Start Problem Other";
    }
    switch (*reason) {
    case Reason::InUse:
        return "Start Problem In Use";
    case Reason::Damaged:
        return backupFound ? "Start Problem Damaged" : "Start Problem Damaged No Backup";
    case Reason::NewerVersion:
        return "Start Problem Newer";
    case Reason::Inaccessible:
        break;
    }
    return "Start Problem Inaccessible";
}

} // namespace app
