#pragma once

#include "engine/Record.h"

namespace game::MagnorClasses {

/// The answer of the server functions that report with a number.
struct ExecuteCloudscriptResult {
    /// 1 is success; any other value is a failure that `Message` explains.
    int Status = 0;
    std::string Message;

    bool Succeeded() const { return Status == 1; }
    ENGINE_RECORD(ExecuteCloudscriptResult, Status, Message);
};

} // namespace game::MagnorClasses
