#include "server/RecoveryPage.h"

#include "server/Service.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

constexpr const char* page = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Verdona Magnor: a new password</title>
<style>body{{font-family:sans-serif;max-width:28em;margin:3em auto;background:#fff6e0;color:#2b1d3a}}
input,button{{font-size:1.1em;margin:.3em 0;width:100%}}</style></head><body>
<h1>A new password</h1><p>{}</p>
<form method="post" action="/recover">
<label>Code from the mail<input name="code" autocapitalize="characters" autocomplete="one-time-code"></label>
<label>New password (6 characters or more)<input name="password" type="password" autocomplete="new-password"></label>
<button type="submit">Set the password</button></form></body></html>
)";

} // namespace

void ServeRecoveryPage(Service& service, const httplib::Request& request,
                       httplib::Response& response) {
    std::string message = "Enter the code of the recovery mail and a new password.";
    if (request.method == "POST") {
        const engine::Json body{{"code", request.get_param_value("code")},
                                {"password", request.get_param_value("password")}};
        const platform::BackendResponse answer = service.Handle({"ResetPassword", "", body.dump()});
        message = answer.status == platform::BackendResponse::okStatus
                      ? "Your password is set. Log in with it in the game."
                      : "That did not work: the code may be wrong, used or older than an hour, "
                        "or the password too short.";
        response.status = answer.status == platform::BackendResponse::okStatus ? 200 : 400;
    }
    response.set_content(fmt::format(page, message), "text/html; charset=utf-8");
}

} // namespace server
