/*
 * Answers a browser with the page on which a player sets a new password by means of a recovery
 * code. A GET shows the empty form; a POST hands its two fields to the service as a
 * "ResetPassword" call and shows the same form again with the outcome above it. Texts come in the
 * language picked from the request's header and are escaped before they enter the page.
 */
#include "server/RecoveryPage.h"

#include "platform/Localization.h"
#include "server/Service.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {
namespace {

// A format string: its slots are filled in order by the call at the end of `ServeRecoveryPage`, so
// the two must change together. Braces meant for the style sheet are doubled. The input names are
// the ones the POST reads back.
constexpr const char* page = R"(<!DOCTYPE html>
<html lang="{}"><head><meta charset="utf-8"><title>{}</title>
<style>body{{font-family:sans-serif;max-width:28em;margin:3em auto;background:#fff6e0;color:#2b1d3a}}
input,button{{font-size:1.1em;margin:.3em 0;width:100%}}</style></head><body>
<h1>{}</h1><p>{}</p>
<form method="post" action="/recover">
<label>{}<input name="code" autocapitalize="characters" autocomplete="one-time-code"></label>
<label>{}<input name="password" type="password" autocomplete="new-password"></label>
<button type="submit">{}</button></form></body></html>
)";

/// The first of the game's languages that the browser asks for, else English.
const platform::Language& LanguageOf(const httplib::Request& request) {
    const std::string wanted = request.get_header_value("Accept-Language");
    // Lies past any possible match, so the first one found wins over the default.
    size_t best = wanted.size();
    const platform::Language* chosen = &platform::languages[0];
    for (const platform::Language& language : platform::languages) {
        // A code stands at the start or after a comma or blank, and ends a tag or a subtag.
        for (size_t at = wanted.find(language.code); at != std::string::npos;
             at = wanted.find(language.code, at + 1)) {
            // Position alone decides; weights are not read. In "de-CH,fr;q=0.9", "de" matches at
            // 0, ended by the hyphen, and beats "fr" at 6. In "nl-de", "de" follows a hyphen and
            // does not count.
            const size_t end = at + language.code.size();
            const bool starts = at == 0 || wanted[at - 1] == ',' || wanted[at - 1] == ' ';
            const bool ends = end == wanted.size() ||
                              std::string_view(",;-").find(wanted[end]) != std::string_view::npos;
            if (starts && ends && at < best) {
                best = at;
                chosen = &language;
            }
        }
    }
    return *chosen;
}

// Fits element text and attributes in double quotes; a single quote passes unchanged. Escaping
// twice would show the entities themselves, so texts go through here once.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

void ServeRecoveryPage(Service& service, const httplib::Request& request,
                       httplib::Response& response) {
    const platform::Language& language = LanguageOf(request);
    const auto term = [&language](std::string_view key) {
        return Escaped(platform::TranslateFor(language.name, key));
    };
    std::string message = term("Recover Intro");
    if (request.method == "POST") {
        // Building the body as JSON escapes quotes and backslashes in what was typed. A missing
        // field arrives as an empty text.
        const engine::Json body{{"code", request.get_param_value("code")},
                                {"password", request.get_param_value("password")}};
        const platform::BackendResponse answer = service.Handle({"ResetPassword", "", body.dump()});
        const bool done = answer.status == platform::BackendResponse::okStatus;
        // Whatever the service's reason for refusing, the page shows one and the same text with
        // status 400. Neither the code nor the password is written back into the form.
        message = term(done ? "Recover Done" : "Recover Failed");
        response.status = done ? 200 : 400;
    }
    response.set_content(fmt::format(page, language.code, term("Recover Page Title"),
                                     term("Recover Heading"), message, term("Recover Code"),
                                     term("Recover Password"), term("Recover Submit")),
                         "text/html; charset=utf-8");
}

} // namespace server
