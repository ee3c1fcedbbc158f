#include "tools/rig/AutoPlayer.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "game/exportevent/ExportEvent.h"
#include "game/exportevent/TierTitles.h"
#include "platform/Localization.h"
#include "tools/rig/Widgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <regex>

namespace drive {
namespace {

/// Stand in for a term's placeholders, so that a shown sentence can be read back.
constexpr const char* firstBlank = "\x01";
constexpr const char* secondBlank = "\x02";

/// What a shown sentence holds where `pattern`, a term filled with the blanks, has them: the first
/// blank's text and the second's, or nothing if the sentence is another one.
std::optional<std::pair<std::string, std::string>> ReadBack(const std::string& shown,
                                                            const std::string& pattern) {
    std::string expression;
    std::vector<char> order;
    for (const char letter : pattern) {
        if (letter == *firstBlank || letter == *secondBlank) {
            expression += "(.+?)";
            order.push_back(letter);
        } else if (std::string_view("\\^$.|?*+()[]{}").find(letter) != std::string_view::npos) {
            expression += std::string("\\") + letter;
        } else {
            expression += letter;
        }
    }
    std::smatch match;
    if (!std::regex_match(shown, match, std::regex(expression))) {
        return std::nullopt;
    }
    std::pair<std::string, std::string> parts;
    for (size_t i = 0; i < order.size(); ++i) {
        (order[i] == *firstBlank ? parts.first : parts.second) = match[i + 1].str();
    }
    return parts;
}

/// "1,234" and "1 234" are 1234.
std::optional<int> Place(const std::string& shown) {
    std::string digits;
    std::ranges::copy_if(shown, std::back_inserter(digits),
                         [](unsigned char letter) { return std::isdigit(letter); });
    return engine::ParseInt(digits);
}

std::string ShownIn(const Screen& screen, std::string_view path) {
    const auto found = screen.Find(path);
    return found.empty() ? std::string() : ShownText(*found.front());
}

} // namespace

/// Two words and a number that follow from the account, and the next number after a refusal.
std::string AutoPlayer::OwnName() const {
    static constexpr const char* colours[] = {"Green", "Sunny",  "Misty",  "Lucky",  "Velvet",
                                              "Amber", "Cosmic", "Golden", "Breezy", "Mellow"};
    static constexpr const char* trades[] = {"Grower",   "Farmer",  "Trader", "Baker",
                                             "Gardener", "Shipper", "Sprout", "Harvester"};
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char letter : rig.PlayerId()) {
        hash = (hash ^ letter) * 0x100000001b3ULL;
    }
    return fmt::format("{}{}{}", colours[hash % std::size(colours)],
                       trades[(hash >> 8) % std::size(trades)],
                       (hash >> 16) % 90 + 10 + namesRefused);
}

/// The name window asks for a name of four letters or more; a refused one empties the field.
bool AutoPlayer::NameSelf(const Screen& screen) {
    const auto fields = screen.Find("NameChange/nameInput");
    if (fields.empty()) {
        return false;
    }
    auto& field = *static_cast<ui::Input*>(fields.front());
    if (field.GetText().empty()) {
        if (!screen.Find("NameChange/takenText").empty()) {
            ++namesRefused;
        }
        hands.Type(field, OwnName());
        return true;
    }
    // The button rests until the answer comes, and the player waits for it.
    for (ui::Button* submit : screen.Buttons("NameChange/submitButton")) {
        Tap(*submit);
    }
    return true;
}

/// An ended race's claim window shows its tier and place; the claim is tapped once they have
/// been read. The live event's claim entry takes a race's claim too, without that window: then
/// the race is told as its granted rewards come up, with the tier and place that the window would
/// have shown. An ended season's claim shows them with its rewards, which the window habits take.
bool AutoPlayer::WorkRaces(const Screen& screen) {
    NoteSeason(screen);
    if (!screen.Find("ExportEvent/grantedRewards").empty() && game::GameHandler::GH) {
        // The save takes a claim in as its granted rewards are put away.
        const auto credited = engine::TryFromJsonText<std::vector<int>>(
                                  game::GameHandler::GH->PlayerSave->RuntimeVariables.value_or(
                                      "ExportRacesCredited", "[]"))
                                  .value_or(std::vector<int>{});
        for (const engine::Json& result : rig.Stored("TrainEventRewards")) {
            if (result.value("Claimed", false) &&
                std::ranges::find(credited, result.value("EventNumber", 0)) == credited.end()) {
                NoteRace(result.value("EventNumber", 0),
                         game::TierTitleText(result.value("FinalRank", "")), 0);
            }
        }
    }
    const auto claims = screen.Buttons("rewardClaimWindow/claimRewardsButton");
    if (claims.empty()) {
        return false;
    }
    const auto tier = ReadBack(ShownIn(screen, "claimRewardsTitleText"),
                               platform::Translate("ExportClaimTitle", {{"rank", firstBlank}}));
    const auto place =
        ReadBack(ShownIn(screen, "claimDescriptionText"),
                 platform::Translate("ExportClaimPosition",
                                     {{"position", firstBlank}, {"rank", secondBlank}}));
    NoteRace(engine::Find<game::ExportEvent>()->unclaimedRewardsEventNumber,
             tier ? tier->first : "?", place ? Place(place->first).value_or(0) : 0);
    return Tap(*claims.front(), 5);
}

/// Beyond the first hundred the claim names only the tier: then the place is the one in the
/// player's results. How many raced is shown nowhere; the board tells.
void AutoPlayer::NoteRace(int number, const std::string& tier, int place) {
    if (number <= 0 || !racesNoted.insert(number).second) {
        return;
    }
    const std::string statistic = fmt::format("Export Race {}", number);
    std::int64_t points = 0;
    rig.WithPlayer([&](server::Player& player) {
        points = player.Statistic(statistic);
        for (const engine::Json& result : player.Read(server::Scope::Player, "TrainEventRewards")) {
            if (place == 0 && result.value("EventNumber", 0) == number) {
                place = result.value("FinalPosition", 0);
            }
        }
    });
    out << fmt::format("race {}: tier {}, place {} of {}\n", number, tier, place,
                       rig.service->PlayersRanked(statistic))
        << std::flush;
    engine::Log(fmt::format("race {} ended with {} points", number, points));
}

void AutoPlayer::NoteSeason(const Screen& screen) {
    const std::string shown = ShownIn(screen, "seasonalRewardClaimWindow/dropsDescription");
    const auto said =
        ReadBack(shown, platform::Translate("ExportClaimPosition",
                                            {{"position", firstBlank}, {"rank", secondBlank}}));
    if (!said) {
        return;
    }
    // The window names no season: the one just claimed is in the player's results.
    std::string season;
    rig.WithPlayer([&](server::Player& player) {
        for (const engine::Json& result :
             player.Read(server::Scope::ReadOnly, "SeasonalExportRewards")) {
            const std::string name = result.value("Season", "");
            if (result.value("Claimed", false) && !seasonsNoted.contains(name)) {
                season = name;
                break;
            }
        }
    });
    if (season.empty() || !seasonsNoted.insert(season).second) {
        return;
    }
    out << fmt::format("season {}: tier {}\n", season.substr(season.find(' ') + 1), said->second)
        << std::flush;
}

} // namespace drive
