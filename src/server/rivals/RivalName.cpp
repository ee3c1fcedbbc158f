#include "server/rivals/RivalField.h"

#include <fmt/format.h>

#include <array>

namespace server {
namespace {

constexpr std::array firsts{"Green",  "Leafy",  "Sticky", "Happy",  "Misty",  "Golden", "Sunny",
                            "Lucky",  "Frosty", "Hazy",   "Purple", "Mellow", "Silver", "Wild",
                            "Cosmic", "Crispy", "Dusty",  "Jolly",  "Velvet", "Cozy"};
constexpr std::array seconds{"Thumb",  "Sprout", "Grower", "Baron",  "Farmer", "Bud",    "Leaf",
                             "Garden", "Tycoon", "Roots",  "Kush",   "Pickle", "Magnet", "Otter",
                             "Fox",    "Panda",  "Badger", "Miller", "Baker",  "Trader"};

} // namespace

std::string RivalName(int number) {
    constexpr int pairs = static_cast<int>(firsts.size() * seconds.size());
    // A step that shares no factor with the number of pairs visits each pair once, in a mixed
    // order, so that neighbours on a board do not share a first word.
    constexpr int step = 151;
    const int pair = number % pairs * step % pairs;
    const char* first = firsts[pair / seconds.size()];
    const char* second = seconds[pair % seconds.size()];
    // The first few hundred read as words; a number tells the rest apart.
    const int round = number / pairs;
    return round == 0 ? fmt::format("{}{}", first, second)
                      : fmt::format("{}{}{}", first, second, round + 1);
}

} // namespace server
