/*
 * Runs a real Service in-process, on a temporary folder and a hand-driven clock, to check linking
 * an e-mail login to a device account, logging in with it from a second device, and resetting its
 * password by a mailed code. Requests go in as JSON through Ask, and mailed codes come back by
 * reading the outbox folder, so no network or mail server takes part. The recovery page is called
 * directly with hand-made HTTP requests against the same Service, and its effect is then checked
 * through Ask. Each test runs once per database kind.
 */
#include "server/RecoveryPage.h"
#include "server/Service.h"
#include "server/TemporaryFolder.h"
#include "server/TestDatabase.h"
#include "server/social/Passwords.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>

namespace server {
namespace {

using engine::Json;

/// A service on disk, where the recovery mail lands in the outbox, and two devices.
class EmailLogin : public testing::TestWithParam<std::string> {
protected:
    // The members are already built when this runs, so the database can be asked for its address.
    // A skip here keeps the test body from running, so a machine without Postgres reports a
    // skipped test and not a failed one.
    void SetUp() override {
        if (GetParam() == "Postgres" && database.Url().empty()) {
            GTEST_SKIP() << TestDatabase::Missing();
        }
    }

    // Only the body is parsed, so a refusal shows up as a "code" field and not as an exception.
    // The session stays empty for the calls a player makes before logging in.
    Json Ask(const std::string& endpoint, const Json& request, const std::string& session = {}) {
        return Json::parse(service.Handle({endpoint, session, request.dump()}).body);
    }
    // With createAccount set, a device seen for the first time gets an account of its own, so two
    // device names give two separate players.
    std::string LogIn(const std::string& device) {
        return Ask("LoginWithDevice", {{"deviceId", device}, {"createAccount", true}})["session"];
    }
    /// The code of the newest mail in the outbox.
    std::string MailedCode() {
        // Newest means the greatest path in string order, which works as long as the names of the
        // mails sort by time. With an empty outbox the name stays empty, the stream does not open,
        // the text is empty and the result is "".
        std::string newest;
        for (const auto& file : std::filesystem::directory_iterator(folder.path / "outbox")) {
            newest = std::max(newest, file.path().string());
        }
        std::ifstream mail(newest);
        const std::string text{std::istreambuf_iterator<char>(mail), {}};
        std::smatch code;
        // A code is three groups of four characters joined by dashes, such as ABCD-2345-WXYZ. The
        // match points into the text, so the text needs a name that outlives the search, and str()
        // copies the code out before both go.
        return std::regex_search(text, code,
                                 std::regex(R"(\b([2-9A-Z]{4}-[2-9A-Z]{4}-[2-9A-Z]{4})\b)"))
                   ? code[1].str()
                   : "";
    }

    // The order of these members matters: the service is built from the folder, the clock and the
    // database, so it must come last. It is then destroyed first, while the clock it points to
    // still exists.
    TemporaryFolder folder;
    engine::ManualClock clock;
    /// On the shared database, the folder holds only the outbox.
    TestDatabase database{GetParam() == "Postgres"};
    Service service{{.dataFolder = folder.path,
                     .database = database.Url(),
                     .durable = false,
                     .clock = &clock,
                     .rivals = 0}};
};

// Six rows give the named errors; the seventh sends a number as the e-mail address and gets the
// general InvalidParams.
TEST_P(EmailLogin, TheRegisterErrorsAreTheSixThatTheGameNames) {
    const std::string first = LogIn("first device");
    const std::string second = LogIn("second device");
    const Json good{
        {"email", "vic@example.org"}, {"username", "VerdonaVic"}, {"password", "secret1"}};
    EXPECT_EQ(Ask("AddUsernamePassword", good, first)["username"], "VerdonaVic");
    // Apart from the first, each row has one thing wrong. The two NotAvailable rows differ from
    // the taken address and name only in their case, so both must be compared without regard to
    // it.
    const std::pair<Json, const char*> refused[] = {
        {good, "AccountAlreadyLinked"},
        {{{"email", "nope"}, {"username", "Bea"}, {"password", "secret1"}}, "InvalidEmailAddress"},
        {{{"email", "bea@example.org"}, {"username", "Bea"}, {"password", "short"}},
         "InvalidPassword"},
        {{{"email", "bea@example.org"}, {"username", "B e"}, {"password", "secret1"}},
         "InvalidUsername"},
        {{{"email", "VIC@example.org"}, {"username", "Bea"}, {"password", "secret1"}},
         "EmailAddressNotAvailable"},
        {{{"email", "bea@example.org"}, {"username", "verdonavic"}, {"password", "secret1"}},
         "UsernameNotAvailable"},
        {{{"email", 5}, {"username", "Bea"}, {"password", "secret1"}}, "InvalidParams"}};
    for (const auto& [request, code] : refused) {
        // The good request goes to the first player, who already has a login, and must fail for
        // that reason alone. The others go to the second player, who has none, so that only the
        // fault in the request can decide the code.
        EXPECT_EQ(Ask("AddUsernamePassword", request, request == good ? first : second)["code"],
                  code);
    }
    // After all the refusals the second player still has no address: none of them left a half-made
    // login behind.
    EXPECT_EQ(Ask("GetEmailLogin", Json::object(), second)["email"], "");
}

TEST_P(EmailLogin, ASecondDeviceTakesOverTheAccountAndAForgottenPasswordIsReset) {
    const std::string first = LogIn("first device");
    const std::string owner = Ask("GetAccountInfo", Json::object(), first)["playerId"];
    Ask("AddUsernamePassword",
        {{"email", "vic@example.org"}, {"username", "VerdonaVic"}, {"password", "secret1"}}, first);
    // The device gets its own account first, so the later link has to take it away from another
    // player, which is why that request carries force.
    LogIn("second device");

    EXPECT_EQ(Ask("LoginWithEmailAddress",
                  {{"email", "vic@example.org"}, {"password", "wrong1"}})["code"],
              "InvalidEmailOrPassword");
    const Json login =
        Ask("LoginWithEmailAddress", {{"email", "vic@example.org"}, {"password", "secret1"}});
    // The session comes from the e-mail login, so the device is linked to the first player's
    // account. The next login by device must then answer with that player's id.
    Ask("LinkDevice", {{"deviceId", "second device"}, {"force", true}}, login["session"]);
    EXPECT_EQ(Ask("LoginWithDevice", {{"deviceId", "second device"}})["playerId"], owner);

    EXPECT_EQ(Ask("SendAccountRecoveryEmail", {{"email", "bad"}})["code"], "InvalidEmailAddress");
    EXPECT_EQ(Ask("SendAccountRecoveryEmail", {{"email", "nobody@example.org"}})["code"],
              "EmailNotFound");
    Ask("SendAccountRecoveryEmail", {{"email", "vic@example.org"}});
    const std::string code = MailedCode();
    // An empty result from MailedCode would make the checks below meaningless, so the test stops
    // here. Three groups of four and two dashes make 14 characters.
    ASSERT_EQ(code.size(), 14U);
    // This code has the right form but was not mailed. The mailed one must survive the wrong try,
    // for it is used next.
    EXPECT_EQ(Ask("ResetPassword", {{"code", "2222-2222-2222"}, {"password", "newpass"}})["code"],
              "InvalidCode");
    // Typed in small letters and without its dashes, the code still counts.
    std::string typed = NormalRecoveryCode(code);
    std::ranges::transform(typed, typed.begin(), [](char c) { return std::tolower(c); });
    Ask("ResetPassword", {{"code", typed}, {"password", "newpass"}});
    // A code counts once, whatever its spelling: it was used in small letters, and its mailed form
    // is now refused.
    EXPECT_EQ(Ask("ResetPassword", {{"code", code}, {"password", "again1"}})["code"],
              "InvalidCode");
    EXPECT_TRUE(
        Ask("LoginWithEmailAddress", {{"email", "vic@example.org"}, {"password", "newpass"}})
            .contains("session"));

    Ask("SendAccountRecoveryEmail", {{"email", "vic@example.org"}});
    // One second more than an hour, after which a code that was never used is refused too.
    clock.Advance(3601);
    EXPECT_EQ(Ask("ResetPassword", {{"code", MailedCode()}, {"password", "late12"}})["code"],
              "InvalidCode");
}

TEST_P(EmailLogin, TheRecoveryPageSetsThePasswordInTheBrowsersLanguage) {
    const std::string session = LogIn("first device");
    Ask("AddUsernamePassword",
        {{"email", "vic@example.org"}, {"username", "VerdonaVic"}, {"password", "secret1"}},
        session);
    Ask("SendAccountRecoveryEmail", {{"email", "vic@example.org"}});
    // Fills in what a browser's form would send and calls the page handler without a socket. The
    // new password is the same in each call; only code and language vary.
    const auto post = [this](const std::string& code, const std::string& language) {
        httplib::Request request;
        request.method = "POST";
        request.path = recoveryPath;
        request.set_header("Accept-Language", language);
        request.params.emplace("code", code);
        request.params.emplace("password", "newpass");
        httplib::Response response;
        ServeRecoveryPage(service, request, response);
        return response;
    };
    // The region is dropped in choosing the language: fr-CH gets the page marked "fr". The refused
    // try must leave the mailed code usable for the German request below.
    httplib::Response refused = post("2222-2222-2222", "fr-CH, fr;q=0.9, en;q=0.8");
    EXPECT_EQ(refused.status, 400);
    EXPECT_THAT(refused.body, testing::HasSubstr("<html lang=\"fr\">"));
    EXPECT_THAT(refused.body, testing::HasSubstr("Ça n’a pas marché"));

    httplib::Response done = post(MailedCode(), "de-DE,de;q=0.9");
    EXPECT_EQ(done.status, 200);
    EXPECT_THAT(done.body, testing::HasSubstr("Dein Passwort ist festgelegt."));
    EXPECT_TRUE(
        Ask("LoginWithEmailAddress", {{"email", "vic@example.org"}, {"password", "newpass"}})
            .contains("session"));
    // A language the game does not speak, or none, gets English; a subtag alone is no language.
    for (const std::string language : {"", "ja-JP", "en-DE"}) {
        // In "en-DE" the DE is a region, so a search for "de" anywhere in the header would wrongly
        // give the German page.
        httplib::Request request;
        request.method = "GET";
        request.set_header("Accept-Language", language);
        httplib::Response page;
        ServeRecoveryPage(service, request, page);
        EXPECT_THAT(page.body, testing::HasSubstr("Enter the code of the recovery mail"))
            << language;
    }
}

// The value doubles as the last part of the test's name, so it must be unique and made of letters,
// digits or underscores. The fixture compares it with "Postgres", so the spelling has to agree in
// both places.
INSTANTIATE_TEST_SUITE_P(Databases, EmailLogin, testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace server
