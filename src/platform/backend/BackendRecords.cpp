/*
 * Turns backend errors into text for the log and answers small questions about catalog items and
 * server function results.
 */
#include "platform/backend/BackendRecords.h"

#include <fmt/format.h>

namespace platform {

std::string BackendError::DetailsText() const {
    std::string text;
    for (const auto& [key, value] : details) {
        // The separator depends on what is already there, so two details read "a: 1, b: 2" and
        // none gives an empty text.
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", key, value);
    }
    return text;
}

std::string BackendError::Report() const {
    return fmt::format("{}: {} ({}, {}){}{}", endpoint, message, code, status,
                       details.empty() ? "" : " ", DetailsText());
}

std::optional<int> CatalogItem::Price(const std::string& currency) const {
    return prices.contains(currency) ? std::optional(prices.at(currency)) : std::nullopt;
}

bool FunctionResult::Succeeded() const {
    const auto status = result.find("Status");
    // The status may be text or a number; any other value, such as 2, counts as not succeeded,
    // like a missing key.
    return status != result.end() && (*status == "Success" || *status == 1);
}

std::string FunctionResult::Message() const {
    const auto message = result.find("Message");
    return message != result.end() && message->is_string() ? message->get<std::string>()
                                                           : std::string();
}

} // namespace platform
