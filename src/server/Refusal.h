#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace server {

/// Thrown to turn a call down; all that the call changed is undone. An endpoint's refusal reaches
/// the client as a failure, a server function's as the answer of its `StatusStyle`.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message) : Refusal("Refused", message) {}
    Refusal(std::string code, const std::string& message, int status = 400)
        : std::runtime_error(message), code(std::move(code)), status(status) {}

    std::string code;
    int status;
    std::map<std::string, std::string> details;
};

} // namespace server
