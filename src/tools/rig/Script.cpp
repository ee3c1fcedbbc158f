/*
 * Runs a script line by line. Play reads a stream, and PlayLine takes the verb off each line and
 * offers it to the four handlers in turn until one returns true. A handler draws its arguments
 * from one moving cursor, so it has to read them in the order of the line. Verbs that need a game
 * call Start, which launches only if none is running. Errors travel as exceptions, to which Play
 * adds the file and line, and the stack of sources tells an include where to look.
 */
#include "tools/rig/Script.h"

#include "engine/Numbers.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/ui/Window.h"
#include "platform/Localization.h"
#include "tools/rig/AutoPlayer.h"
#include "tools/rig/Widgets.h"

#include <fmt/format.h>

#include <fstream>

namespace drive {
namespace {

constexpr double tapLength = 0.05;
/// Long enough for a window to open and for a call or two to be answered.
constexpr double pauseAfterGesture = 0.25;
constexpr double loadingPatience = 5;
constexpr double untilPatience = 60;
// PlayFile accepts a file while up to 16 are being played, so the first script can have 16 nested
// ones below it.
constexpr size_t deepestInclude = 16;

/// Brings up each window in turn, also one that nothing opens, without a frame in between.
void CaptureEveryWindow(Hands& hands, const std::filesystem::path& folder) {
    // The windows are kept as handles, so that one which is gone by its turn shows as an empty
    // handle and is skipped.
    const auto found = engine::World::Current().Root().FindAll<ui::Window>();
    std::vector<engine::Handle<ui::Window>> windows;
    for (ui::Window* window : found) {
        windows.emplace_back(*window);
    }
    for (const auto& window : windows) {
        if (!window) {
            continue;
        }
        std::vector<engine::Handle<engine::Node>> activated;
        std::vector<engine::Handle<ui::Canvas>> enabled;
        // An inactive ancestor or a disabled canvas would keep the window hidden, so the walk goes
        // up to the root. It notes just what it switches on itself; what was on before stays on
        // afterwards.
        for (engine::Node* at = window.Get(); at; at = at->Parent()) {
            if (!at->IsActiveSelf()) {
                activated.emplace_back(*at);
                at->SetActive(true);
            }
            if (auto* canvas = dynamic_cast<ui::Canvas*>(at); canvas && !canvas->IsEnabled()) {
                enabled.emplace_back(*canvas);
                canvas->SetEnabled(true);
            }
        }
        if (!window->IsShown()) {
            throw Failure(window->Path() + " does not come up");
        }
        std::string name = window->Path();
        std::ranges::replace(name, '/', '.');
        hands.Capture(folder / (name + ".png"));
        for (const auto& canvas : enabled) {
            canvas->SetEnabled(false);
        }
        for (const auto& node : activated) {
            node->SetActive(false);
        }
    }
}

} // namespace

// Also drops leading blanks, which Word and Rest rely on. A carriage return counts as a blank, so
// a file with Windows line ends yields no stray last argument.
bool Script::Arguments::IsEmpty() {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
    return text.empty();
}

std::string Script::Arguments::Word() {
    if (IsEmpty()) {
        throw Failure("an argument is missing");
    }
    const bool quoted = text.starts_with('"');
    // Here quoted also counts as 1 or 0, to search behind the opening quote and to leave it out of
    // the word. For "a b" 3 the end is 4, the word is a b, and the cursor moves on by 5, past the
    // closing quote. A quote that is never closed takes the remaining line.
    const size_t end = std::min(text.find_first_of(quoted ? "\"" : " \t\r", quoted), text.size());
    const std::string word(text.substr(quoted, end - quoted));
    text.remove_prefix(std::min(end + 1, text.size()));
    return word;
}

double Script::Arguments::Number() {
    const std::string word = Word();
    const auto number = engine::ParseDouble(word);
    if (!number) {
        throw Failure(word + " is not a number");
    }
    return *number;
}

double Script::Arguments::Duration() {
    static const std::map<char, double> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = Word();
    // The last character is the unit and the rest the amount: 5m gives 5 * 60 = 300. A bare 10
    // fails, since 0 is no unit.
    const auto amount = engine::ParseDouble(word.substr(0, word.size() - 1));
    if (!amount || !std::isfinite(*amount) || !units.contains(word.back())) {
        throw Failure(word + " is not a length of time, such as 10s, 5m, 8h or 2d");
    }
    return *amount * units.at(word.back());
}

/// Writes "{now}", "{now+2h}" or "{now-1d}" as that time of the server's clock, in the en-US
/// form of the event calendar, so that a script can place a date around its own start.
std::string Script::WithTimes(std::string text) const {
    static const std::map<char, double> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    for (std::size_t at = text.find("{now"); at != std::string::npos; at = text.find("{now", at)) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) {
            throw Failure("a time \"{now...\" is not closed");
        }
        // For {now-1d} the offset is -1d: sign, amount and unit, which make -86400 seconds. A
        // plain {now} has an empty offset and stays at 0.
        const std::string offset = text.substr(at + 4, end - at - 4);
        double seconds = 0;
        if (!offset.empty()) {
            const auto amount = engine::ParseDouble(offset.substr(1, offset.size() - 2));
            if ((offset[0] != '+' && offset[0] != '-') || !amount ||
                !units.contains(offset.back())) {
                throw Failure("{now" + offset + "} is not a time such as {now+2h}");
            }
            seconds = (offset[0] == '-' ? -*amount : *amount) * units.at(offset.back());
        }
        const std::string time = rig.serverClock.UtcNow().AddSeconds(seconds).ToUsText();
        text.replace(at, end - at + 1, time);
        at += time.size();
    }
    return text;
}

// Unquoted text keeps its inner blanks and loses the trailing ones. Quoted text goes through Word,
// so further words behind the closing quote are left over and make PlayLine fail.
std::string Script::Arguments::Rest() {
    if (IsEmpty() || text.starts_with('"')) {
        return IsEmpty() ? "" : Word();
    }
    const std::string_view rest = std::exchange(text, "");
    return std::string(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
}

void Script::PlayFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    // Without the depth check, a script that includes itself would nest until the files or the
    // stack ran out.
    if (!lines || sources.size() > deepestInclude) {
        throw Failure(file.string() + (lines ? " includes itself" : " cannot be opened"));
    }
    Play(lines, file);
}

void Script::Play(std::istream& lines, const std::filesystem::path& source) {
    sources.push_back(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            PlayLine(line);
        } catch (const std::exception& error) {
            sources.pop_back();
            throw Failure(fmt::format("{}:{}: {}: {}", source.filename().string(), number,
                                      Arguments(line).Rest(), error.what()));
        }
    }
    sources.pop_back();
}

void Script::PlayLine(std::string_view line) {
    Arguments arguments(line);
    const std::string verb = arguments.IsEmpty() ? "#" : arguments.Word();
    if (verb.starts_with('#')) {
        return;
    }
    // A handler that does not know the verb returns false before it reads an argument, so the next
    // one finds the cursor where it was.
    if (!PlayGesture(verb, arguments) && !PlayCheck(verb, arguments) &&
        !PlayLifecycle(verb, arguments) && !PlayPreparation(verb, arguments)) {
        throw std::invalid_argument("there is no verb " + verb);
    }
    // Only the handler knows how many words its verb takes, so this comes after the verb has
    // already had its effect.
    if (!arguments.IsEmpty()) {
        throw Failure("too many arguments; a path with a blank needs double quotes");
    }
    // Lines that only prepare may leave the game unstarted. Settling comes before the faults are
    // taken, so that those it brings up count against this line.
    if (rig.IsRunning()) {
        hands.Settle();
    }
    if (const auto faults = rig.TakeFaults(); !faults.empty()) {
        throw Failure(fmt::format(
            "{}",
            fmt::join(faults.begin(), faults.begin() + std::min<size_t>(faults.size(), 10), "\n")));
    }
}

void Script::Start() {
    if (!rig.IsRunning()) {
        rig.Launch();
        AwaitMainScreen();
    }
}

/// Gives up quietly: a script may be about a start that fails.
void Script::AwaitMainScreen() {
    rig.WaitUntil([this] { return rig.IsPlaying(); }, loadingPatience);
    rig.Wait(pauseAfterGesture);
}

// RequireShown throws if the path is missing, hidden or ambiguous. A widget of another type leaves
// a null pointer, but then the obstacle is never empty, so the last line is not reached with null.
template <class Widget> Widget& Script::Reach(const std::string& path, const char* kind) {
    Start();
    auto* widget = dynamic_cast<Widget*>(&RequireShown(path));
    const std::string obstacle = widget ? Obstacle(*widget) : std::string("is not ") + kind;
    if (!obstacle.empty()) {
        throw Failure(path + ' ' + obstacle);
    }
    return *widget;
}

void Script::Hold(const std::string& path, double seconds) {
    hands.Press(Reach<ui::Button>(path, "a button"));
    rig.Wait(seconds);
    hands.Release();
    rig.Wait(pauseAfterGesture);
}

bool Script::PlayGesture(const std::string& verb, Arguments& arguments) {
    if (verb == "tap") {
        const std::string path = arguments.Word();
        // Hold looks the button up anew for each tap, so a second tap fails if the first one
        // closed or covered it. A count of 0 or less does nothing.
        for (int times = arguments.IsEmpty() ? 1 : engine::ToInt(arguments.Number()); times > 0;
             --times) {
            Hold(path, tapLength);
        }
    } else if (verb == "hold") {
        const std::string path = arguments.Word();
        Hold(path, arguments.Duration());
    } else if (verb == "type") {
        // Reached in a statement of its own, because the path must be read before Rest takes what
        // remains, and function arguments have no fixed order.
        auto& input = Reach<ui::Input>(arguments.Word(), "a text field");
        hands.Type(input, arguments.Rest());
    } else if (verb == "drag") {
        auto& slider = Reach<ui::Slider>(arguments.Word(), "a slider");
        hands.Drag(slider, static_cast<float>(arguments.Number()));
    } else if (verb == "autoplay") {
        const std::string goal = arguments.Word();
        Start();
        if (goal == "level") {
            AutoPlayer(rig, hands, out).PlayToLevel(engine::ToInt(arguments.Number()));
        } else if (goal == "days") {
            AutoPlayer(rig, hands, out).PlayForDays(arguments.Number());
        } else if (goal == "until") {
            AutoPlayer(rig, hands, out).PlayUntilShown(arguments.Word());
        } else {
            throw Failure("write: autoplay level N, autoplay days N, or autoplay until PATH");
        }
    } else if (verb == "escape") {
        Start();
        hands.Escape();
        rig.Wait(pauseAfterGesture);
    } else {
        return false;
    }
    return true;
}

// One matching node with the text is enough, so several shown nodes are no error. An empty text is
// found in each of them, which leaves a check that something is shown. A patience of 0 tests once;
// a patience of 60 tests again after each 0.1 seconds of waiting.
void Script::Expect(const std::string& path, const std::string& text, double patience) {
    Start();
    const auto holds = [&] {
        return std::ranges::any_of(FindShown(path), [&text](engine::Node* node) {
            return ShownText(*node).find(text) != std::string::npos;
        });
    };
    for (double waited = 0; !holds(); waited += 0.1) {
        if (waited >= patience) {
            throw Failure(fmt::format("{} reads \"{}\"", path, ShownText(RequireShown(path))));
        }
        rig.Wait(0.1);
    }
}

void Script::ShowStored(Arguments& arguments) {
    const std::string path = arguments.Word();
    // The part before the first slash is the document's key, and the rest, with its slash, a JSON
    // pointer: PlayerSave/a/0 looks up /a/0 in PlayerSave. Without a slash the pointer is empty
    // and means the whole document.
    const size_t slash = std::min(path.find('/'), path.size());
    const engine::Json document = rig.Stored(path.substr(0, slash));
    const std::string text =
        engine::DumpJson(document.at(engine::Json::json_pointer(path.substr(slash))));
    // Without a value the text is printed, otherwise compared. Strings are dumped in quotes, so
    // the plain word abc matches a stored "abc" too.
    if (arguments.IsEmpty()) {
        out << text << '\n';
    } else if (const std::string wanted = arguments.Rest();
               text != wanted && text != '"' + wanted + '"') {
        throw Failure("it is " + text);
    }
}

bool Script::PlayCheck(const std::string& verb, Arguments& arguments) {
    if (verb == "expect" || verb == "until") {
        const std::string path = arguments.Word();
        Expect(path, arguments.Rest(), verb == "until" ? untilPatience : 0);
    } else if (verb == "absent") {
        Start();
        if (const auto shown = FindShown(arguments.Word()); !shown.empty()) {
            throw Failure(shown.front()->Path() + " is shown");
        }
    } else if (verb == "look") {
        Start();
        out << Look();
    } else if (verb == "stored") {
        ShowStored(arguments);
    } else if (verb == "shot") {
        Start();
        hands.Capture(arguments.Rest());
    } else if (verb == "windows") {
        Start();
        CaptureEveryWindow(hands, arguments.Rest());
    } else {
        return false;
    }
    return true;
}

bool Script::PlayLifecycle(const std::string& verb, Arguments& arguments) {
    if (verb == "wait") {
        Start();
        rig.Wait(arguments.Duration());
    } else if (verb == "away") {
        Start();
        rig.Away(arguments.Duration());
        rig.Wait(pauseAfterGesture);
        AwaitMainScreen();
    } else if (verb == "restart") {
        rig.Close();
        Start();
    } else if (verb == "close") {
        Start();
        rig.Close();
        rig.PassTime(arguments.IsEmpty() ? 0 : arguments.Duration());
    } else if (verb == "offline" || verb == "online") {
        rig.Line().Heal();
        rig.Line().SetOffline(verb == "offline");
    } else if (verb == "reset") {
        rig.ChangePlayer();
    } else if (verb == "device") {
        rig.SwitchDevice(arguments.Word());
    } else if (verb == "scene") {
        rig.Launch(arguments.Word());
    } else if (verb == "include") {
        // Relative to the file that holds this line, also in nested includes. Play pushes its
        // source before it plays a line, so there is one at the back.
        PlayFile(sources.back().parent_path() / arguments.Rest());
    } else {
        return false;
    }
    return true;
}

bool Script::PlayPreparation(const std::string& verb, Arguments& arguments) {
    if (verb == "store") {
        const std::string path = arguments.Word();
        const size_t slash = std::min(path.find('/'), path.size());
        const std::string key = path.substr(0, slash);
        // A player without a save gets one from a short session, and a running game is closed. The
        // document is read only afterwards, so that it holds what the session stored.
        if (rig.IsRunning() || rig.Stored("PlayerSave").is_null()) {
            Start();
            rig.Close();
        }
        engine::Json document = rig.Stored(key);
        // Text that parses as JSON is stored as such, other text as a string. Rest has taken off
        // outer quotes, so both 5 and "5" become a number.
        const std::string value = arguments.Rest();
        document[engine::Json::json_pointer(path.substr(slash))] =
            engine::Json::accept(value) ? engine::ParseJson(value) : engine::Json(value);
        rig.WithPlayer(
            [&](server::Player& player) { player.Write(server::Scope::Player, key, document); });
    } else if (verb == "grant") {
        const std::string type = arguments.Word();
        const int quantity = engine::ToInt(arguments.Number());
        rig.WithPlayer([&](server::Player& player) {
            type == "networth" ? player.AddNetworth(quantity) : player.GrantReward(type, quantity);
        });
    } else if (verb == "title") {
        const std::string key = arguments.Word();
        // A table that the service writes, such as the event calendar, starts from nothing.
        const auto file = engine::ContentDirectory() / "title-data" / (key + ".json");
        engine::Json table =
            std::filesystem::exists(file) ? engine::ReadJsonFile(file) : engine::Json::object();
        // The times are filled in while the patch is still text. It replaces the members it names,
        // removes those set to null and keeps the others. The base is the file, not an earlier
        // title line's result.
        table.merge_patch(engine::ParseJson(WithTimes(arguments.Rest())));
        rig.service->OverrideTitleData(key, engine::DumpJson(table));
    } else if (verb == "rivals") {
        rig.service->SetRivals(engine::ToInt(arguments.Number()));
    } else if (verb == "lose") {
        const std::string call = arguments.Word();
        rig.Line().DropAnswer(call, arguments.IsEmpty() ? platform::FaultyTransport::always
                                                        : engine::ToInt(arguments.Number()));
    } else if (verb == "fail") {
        const std::string call = arguments.Word();
        rig.Line().Fail(call, arguments.IsEmpty() ? platform::FaultyTransport::always
                                                  : engine::ToInt(arguments.Number()));
    } else if (verb == "newcomer") {
        // Checked before the game is closed, so that a wrong variant changes nothing. The next
        // verb that needs the game starts it with the new setting.
        const std::string variant = arguments.IsEmpty() ? "A" : arguments.Word();
        if (variant != "A" && variant != "B") {
            throw Failure("the tutorial's variants are A and B");
        }
        rig.Close();
        rig.device.tutorial =
            variant == "A" ? platform::Tutorial::Standard : platform::Tutorial::Alternative;
    } else if (verb == "ban") {
        rig.service->SetBanned(rig.PlayerId(), true);
    } else if (verb == "language") {
        const std::string language = arguments.Word();
        if (!platform::HasLanguage(language)) {
            throw Failure("there is no language " + language);
        }
        rig.Close();
        rig.device.SetPreference("language", language);
    } else {
        return false;
    }
    return true;
}

} // namespace drive
