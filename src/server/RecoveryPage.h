#pragma once

namespace httplib {
class Request;
class Response;
} // namespace httplib

namespace server {

class Service;

/// The page at /recover where the code of a recovery mail sets a new password. It shows only its
/// own texts, never what was typed.
inline constexpr const char* recoveryPath = "/recover";
void ServeRecoveryPage(Service& service, const httplib::Request& request,
                       httplib::Response& response);

} // namespace server
