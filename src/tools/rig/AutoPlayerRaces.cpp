#include "tools/rig/AutoPlayer.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/exportevent/ExportEvent.h"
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
    for (ui::Button* submit : screen.Buttons("NameChange/submitButton")) {
        return Tap(*submit, 5);
    }
    // The answer is on its way.
    return true;
}

/// An ended race's claim shows its tier and place; the claim is tapped once it has been read. An
/// ended season's shows them with the rewards, which the window habits then take.
bool AutoPlayer::WorkRaces(const Screen& screen) {
    NoteSeason(screen);
    const auto claims = screen.Buttons("rewardClaimWindow/claimRewardsButton");
    if (claims.empty()) {
        return false;
    }
    const int number = engine::Find<game::ExportEvent>()->unclaimedRewardsEventNumber;
    if (!racesNoted.contains(number)) {
        const auto tier = ReadBack(ShownIn(screen, "claimRewardsTitleText"),
                                   platform::Translate("ExportClaimTitle", {{"rank", firstBlank}}));
        const auto place =
            ReadBack(ShownIn(screen, "claimDescriptionText"),
                     platform::Translate("ExportClaimPosition",
                                         {{"position", firstBlank}, {"rank", secondBlank}}));
        const std::string statistic = fmt::format("Export Race {}", number);
        // Beyond the first hundred the window names only the tier: the place is in the results.
        int shownPlace = place ? Place(place->first).value_or(0) : 0;
        std::int64_t points = 0;
        rig.WithPlayer([&](server::Player& player) {
            points = player.Statistic(statistic);
            for (const engine::Json& result :
                 player.Read(server::Scope::Player, "TrainEventRewards")) {
                if (shownPlace == 0 && result.value("EventNumber", 0) == number) {
                    shownPlace = result.value("FinalPosition", 0);
                }
            }
        });
        out << fmt::format("race {}: tier {}, place {} of {}\n", number, tier ? tier->first : "?",
                           shownPlace, rig.service->PlayersRanked(statistic))
            << std::flush;
        engine::Log(fmt::format("race {} points {}", number, points));
        racesNoted.insert(number);
    }
    return Tap(*claims.front(), 5);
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
